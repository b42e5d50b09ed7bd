// The pet draw's prize card: the grant of every row, what the card shows, its turn,
// its buttons and the tutorial's prize step.
#include "Scenes/Rewards/ShowGiftLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "Data/GuideStep.h"
#include "Data/ItemGrant.h"
#include "Scenes/Team/DrawPrizeLook.h"
#include "engine/render/Label.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/WidgetSearch.h"
#include "tests/support/DrawFixture.h"
#include "tests/support/Labels.h"

namespace {

using engine::ui::WidgetSearch;

/// What the profile holds of everything a prize can add.
struct Holdings {
    // Sweets are left out, as the tests here compare coins and diamonds alone.
    int coins = 0, diamonds = 0;
    int props[DBManager::kPropCount] = {};
    // True means owned, in spite of the word lock in the getter's name: the grant of a pet turns
    // its entry from false to true.
    bool pets[DBManager::kPetCount] = {};

    static Holdings now() {
        // Everything is copied into plain values, so a snapshot taken before restart() can still
        // be compared with the profile loaded after it.
        Holdings h;
        int sweets = 0;
        DBManager::getInstance()->getMoney(sweets, h.coins, h.diamonds);
        for (int i = 0; i < DBManager::kPropCount; ++i) DBManager::getInstance()->getPropNumByIndex(i, h.props[i]);
        for (int i = 0; i < DBManager::kPetCount; ++i) h.pets[i] = DBManager::getInstance()->getPetLockByIndex(i);
        return h;
    }
};

// Adds ways to put up a card for a chosen table row and to search its faces. The grant is already
// made when show() returns, with no frame stepped, so tests that need only the grant can skip the
// entrance.
class PrizeCard : public DrawFixture {
protected:
    ShowGiftLayer* show(int drawIndex) {
        ShowGiftLayer* card = ShowGiftLayer::create(drawIndex);
        // A failed create() is handed back as null for the test to assert on, and nothing is added
        // to the stage.
        if (card) stage->addChild(card, 255);
        return card;
    }
    /// Steps through the entrance.
    void enter() { stepFrames(40); }
    static engine::ui::Widget* seek(engine::Node* root, const char* name) {
        return WidgetSearch::seekWidgetByName(root, name);
    }
    /// The labels somewhere under `root`.
    static std::vector<engine::Label*> labelsUnder(engine::Node* root) {
        std::vector<engine::Label*> found;
        // A std::function, because a lambda has no name by which to call itself. Parents come
        // before their children, and the root itself is tested too.
        std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
            if (auto* label = dynamic_cast<engine::Label*>(node)) found.push_back(label);
            for (engine::Node* child : node->getChildren()) walk(child);
        };
        walk(root);
        return found;
    }
    // Returns the first label in walk order whose whole text matches, or null. An empty text would
    // match an empty label, so callers must make sure that they look for a real one.
    static engine::Label* labelShowing(engine::Node* root, const std::string& text) {
        for (engine::Label* label : labelsUnder(root)) {
            if (label->getString() == text) return label;
        }
        return nullptr;
    }
};

// Rows are numbered from 1. The profile is not reset between them, so each row is measured against
// a snapshot taken just before its own card.
TEST_F(PrizeCard, EveryRowOfTheTableIsGrantedSavedAndShown) {
    constexpr float kPlateMargin = 10;  // points from a name to each end of its plate
    for (int row = 1; row <= Scoller::kTableRows; ++row) {
        SCOPED_TRACE(row);
        GiftData gift;
        db()->getDrawGiftByIndex(row, gift);
        const Holdings before = Holdings::now();
        int moneyPosts = 0;
        // Registered before the card exists, because the grant posts its notification while show()
        // runs.
        countPosts("notification_update_money", moneyPosts);
        ShowGiftLayer* card = show(row);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(moneyPosts, 1);
        // The counter is a local of this pass of the loop, so the observer writing to it has to go
        // before the pass ends.
        engine::NotificationCenter::getInstance()->removeAllObservers(this);

        // Reloading the profile drops whatever was changed in memory alone, so the second snapshot
        // proves the grant and the save together.
        restart();  // what was saved
        const Holdings after = Holdings::now();
        const bool pet = DrawPrizeLook::isPetItem(gift.item);
        // Negative for an item that is no prop; no index in the loop below equals it then, and all
        // props are expected unchanged.
        const int prop = ItemGrant::propIndexOf(gift.item);
        // Without this, an item of an unknown kind would pass the comparisons below, as they would
        // all expect no change.
        ASSERT_TRUE(pet || prop >= 0 || gift.item == ItemGrant::kCoins || gift.item == ItemGrant::kDiamonds)
            << "item " << gift.item << " is no prize the card grants";
        // A row of 100 coins, for example, must raise the coins by 100 and leave the diamonds as
        // they were.
        EXPECT_EQ(after.coins, before.coins + (gift.item == ItemGrant::kCoins ? gift.number : 0));
        EXPECT_EQ(after.diamonds, before.diamonds + (gift.item == ItemGrant::kDiamonds ? gift.number : 0));
        for (int i = 0; i < DBManager::kPropCount; ++i)
            EXPECT_EQ(after.props[i], before.props[i] + (i == prop ? gift.number : 0)) << "prop " << i;
        // A pet already owned stays owned, which matters because earlier rows may have granted the
        // same one.
        for (int i = 0; i < DBManager::kPetCount; ++i)
            EXPECT_EQ(after.pets[i], before.pets[i] || (pet && i == DrawPrizeLook::petIndexOf(gift.item)))
                << "pet " << i;

        const DrawPrizeLook* look = DrawPrizeLook::find(gift.item);
        ASSERT_NE(look, nullptr);
        auto* picture = dynamic_cast<engine::ui::ImageView*>(seek(card->getCardFront(), "petgetContent_dw"));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getPicture(), look->picture);
        std::string name;
        // A pet's record holds its name as such, while the other prizes, coins and diamonds
        // included, have a text key to look up. The count is checked for the latter alone.
        if (pet) {
            PetOtherInfo info;
            db()->getPetInforById(gift.item, &info);
            name = info.name;
            EXPECT_FLOAT_EQ(picture->getScale(), 0.5f);
        } else {
            PropsItemConfig config;
            db()->getPropsItemConfigByID(gift.item, &config);
            name = text(config.nameKey.c_str());
            EXPECT_NE(labelShowing(card->getCardFront(), "x" + std::to_string(gift.number)), nullptr) << "the count";
        }
        // Keeps the search below honest: an empty name could be found in any empty label.
        EXPECT_FALSE(name.empty());
        engine::Label* nameLabel = labelShowing(card->getCardFront(), name);
        ASSERT_NE(nameLabel, nullptr) << "the name " << name;
        EXPECT_TRUE(standsOnPlate(nameLabel, seek(card->getCardFront(), "petgetContent_mz"), kPlateMargin));
        card->removeFromParent();
        stepFrames(1);
    }
}

TEST_F(PrizeCard, AnItemThatIsNoPrizeGrantsNothingAndIsStillSaved) {
    // Replaces the draw table by a single row, which show(1) then reads.
    useDrawData(drawTable({{150001, 1, 250}}));
    // These amounts exist in memory alone, so they survive the restart below only if the card
    // saves the profile even when it grants nothing.
    db()->setMoney(0, 5, 5);  // not saved yet
    const Holdings before = Holdings::now();
    ASSERT_NE(show(1), nullptr);
    restart();
    const Holdings after = Holdings::now();
    EXPECT_EQ(after.coins, before.coins);
    EXPECT_EQ(after.diamonds, before.diamonds);
    EXPECT_TRUE(std::equal(std::begin(after.props), std::end(after.props), std::begin(before.props)));
}

TEST_F(PrizeCard, ItsButtonsWaitForTheEntrance) {
    DrawPetLayer* screen = openDraw();
    ShowGiftLayer* card = show(1);
    ASSERT_NE(card, nullptr);
    engine::ui::Widget* continueButton = seek(card->getLayoutRoot(), "rebornScene_continue");
    // No frame has been stepped yet, so the entrance is still running.
    tapOn(continueButton);
    EXPECT_EQ(onScene<ShowGiftLayer>().size(), 1u) << "inert during the entrance";
    enter();
    EXPECT_TRUE(card->areButtonsEnabled());
    tapOn(continueButton);
    EXPECT_TRUE(onScene<ShowGiftLayer>().empty());
    // Comparing pointers shows that it is the same draw screen, not one opened anew.
    EXPECT_EQ(stage->getChildByTag(DrawPetLayer::kTag), screen) << "the draw screen stays for another pull";
}

TEST_F(PrizeCard, ReturnAlsoClosesTheDrawScreenWhoeverOpenedIt) {
    for (int opener : {DrawPetLayer::kFromLobby, DrawPetLayer::kFromTeamScreen}) {
        SCOPED_TRACE(opener);
        DrawPetLayer::open(opener);
        ShowGiftLayer* card = show(2);
        enter();
        // Counting starts after the card is up, because its grant posts the same notification; the
        // one expected below comes from the return button.
        int moneyPosts = 0;
        countPosts("notification_update_money", moneyPosts);
        tapOn(seek(card->getLayoutRoot(), "rebornScene_back"));
        EXPECT_TRUE(onScene<ShowGiftLayer>().empty());
        EXPECT_EQ(stage->getChildByTag(DrawPetLayer::kTag), nullptr);
        EXPECT_EQ(moneyPosts, 1);
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        stepFrames(1);
    }
}

TEST_F(PrizeCard, APetsCardTurnsToItsBackAndAgainButACoinCardDoesNot) {
    ShowGiftLayer* card = show(14);  // pet 140002
    ASSERT_NE(card, nullptr);
    engine::ui::Widget* turnFront = seek(card->getCardFront(), "xuanzhuan");
    engine::ui::Widget* turnBack = seek(card->getCardBack(), "xuanzhuan_0");
    engine::ui::Widget* hint = seek(card->getLayoutRoot(), "petget_dianw");
    EXPECT_TRUE(turnFront->isVisible() && turnFront->isTouchEnabled());
    EXPECT_TRUE(hint->isVisible() && hint->isTouchEnabled());
    EXPECT_FALSE(card->getCardBack()->isVisible());
    tapOn(turnFront);  // already during the entrance
    stepFrames(10);
    EXPECT_TRUE(card->isFrontShowing()) << "the front turns away first";
    // Forty frames after the tap the turn is over. At ten the front was still the face showing, so
    // the faces change places somewhere in between.
    stepFrames(30);
    EXPECT_FALSE(card->isFrontShowing());
    EXPECT_TRUE(card->getCardBack()->isVisible());
    EXPECT_FALSE(card->getCardFront()->isVisible());
    tapOn(turnBack);
    stepFrames(40);
    EXPECT_TRUE(card->isFrontShowing());
    EXPECT_TRUE(card->getCardFront()->isVisible());
    card->removeFromParent();

    // Row 1 holds coins, which have no back to show: the turn buttons must take no touches, and
    // the front's button and the hint must be hidden.
    card = show(1);  // coins
    EXPECT_FALSE(seek(card->getCardFront(), "xuanzhuan")->isTouchEnabled());
    EXPECT_FALSE(seek(card->getCardFront(), "xuanzhuan")->isVisible());
    EXPECT_FALSE(seek(card->getLayoutRoot(), "petget_dianw")->isVisible());
    EXPECT_FALSE(seek(card->getCardBack(), "xuanzhuan_0")->isTouchEnabled());
}

TEST_F(PrizeCard, APetsBackShowsItsDescriptionAndTheBonusesItHas) {
    struct Case {
        int score, coin;
        int quality;
        std::string bonuses;
        engine::Color4B colour;
    };
    const std::string score = text("integral_add_1"), money = text("money_add_1");
    // A bonus of 0 leaves out its whole line, and the score comes before the money: 4 and 6 give
    // two lines, 0 and 7 just the money line, 0 and 0 an empty text. Qualities 3 and 4 share a
    // colour.
    const Case cases[] = {
        {10, 0, 1, score + "  10%\n", {79, 214, 108, 255}},
        {0, 7, 2, money + "  7%\n", {79, 212, 197, 255}},
        {4, 6, 3, score + "  4%\n" + money + "  6%\n", {227, 80, 100, 255}},
        {0, 0, 4, "", {227, 80, 100, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bonuses);
        // Overrides the record of pet 140002, the prize of row 14, and so must come before the
        // card is created. The second case, for example, writes quality 2, add_coin 7 and
        // add_score 0.
        usePackagedDataWith({{"PetNatureTable.json",
                              "{\"140002\":{\"name_key\":\"pet_egg_1\",\"description_key\":\"pet_egg_des_1\","
                              "\"quality\":" +
                                  std::to_string(c.quality) + ",\"add_coin\":" + std::to_string(c.coin) +
                                  ",\"add_score\":" + std::to_string(c.score) + ",\"skill1\":130001}}"}});
        ShowGiftLayer* card = show(14);
        ASSERT_NE(card, nullptr);
        engine::Label* description = labelShowing(card->getCardBack(), text("pet_egg_des_1"));
        ASSERT_NE(description, nullptr);
        EXPECT_EQ(description->getParent(), card->getCardBack());
        EXPECT_EQ(description->getTextColor(), c.colour);
        EXPECT_EQ(description->getWrapWidth(), 174);
        engine::ui::Widget* up = seek(card->getCardBack(), "Label_up");
        EXPECT_EQ(description->getPosition(), up->getPosition() + engine::Vec2(10, 0));
        // The bonuses are found by their place, 30 points right of "Label_down", because the last
        // case expects an empty text, which would not single out a label.
        const engine::Vec2 bonusesAt = seek(card->getCardBack(), "Label_down")->getPosition() + engine::Vec2(30, 0);
        engine::Label* bonuses = nullptr;
        for (engine::Node* child : card->getCardBack()->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            if (label && label->getPosition() == bonusesAt) bonuses = label;
        }
        ASSERT_NE(bonuses, nullptr);
        EXPECT_EQ(bonuses->getString(), c.bonuses);
        EXPECT_EQ(bonuses->getOutlineColor(), c.colour);
        EXPECT_NE(labelShowing(card->getCardBack(), text("pet_info_1")), nullptr) << "the back's title";
        card->removeFromParent();
        stepFrames(1);
    }
}

TEST_F(PrizeCard, TheTutorialsPrizeIsStoredWithTheStepAfterIt) {
    struct Case {
        int step;
        int stored;  // "GUIDE_KEY" afterwards
        bool guideEvent;
    };
    // At the prize step the card must store the step after it; with the tutorial finished, the
    // DrawIntro written below must stay untouched.
    for (const Case& c : {Case{GuideStep::DrawPrize, GuideStep::TeamAgain, true},
                          Case{GuideStep::Finished, GuideStep::DrawIntro, false}}) {
        SCOPED_TRACE(c.step);
        settings()->setIntegerForKey(GlobalData::kGuideStepSetting, GuideStep::DrawIntro);
        state()->guideStep = c.step;
        // Drops the events of the previous case, which would otherwise be counted in this one.
        bridge().events.clear();
        ShowGiftLayer* card = show(15);
        EXPECT_EQ(settings()->getIntegerForKey(GlobalData::kGuideStepSetting), c.stored);
        // The index is 140009 minus the pet's id, so it falls as ids rise: 140001 gives 8, and
        // 140003 in the next test gives 6.
        EXPECT_TRUE(db()->getPetLockByIndex(140009 - 140001));
        EXPECT_EQ(state()->guideStep, c.step) << "the tutorial's overlay moves the step on";
        EXPECT_TRUE(bridge().events.empty()) << "nothing before the entrance ends";
        enter();
        // The event must be sent exactly once, and not at all outside the tutorial's prize step.
        EXPECT_EQ(std::count(bridge().events.begin(), bridge().events.end(), "guide_step9"), c.guideEvent ? 1 : 0);
        card->removeFromParent();
        stepFrames(1);
    }
}

TEST_F(PrizeCard, WithoutItsLayoutThePrizeIsStillGrantedAndTheCardCloses) {
    engine::FileUtils::getInstance()->setResourceRoot(
        resourcesWithout(folder_.file("no-card"), {ShowGiftLayer::kLayoutFile}));
    // Creation must succeed even with no layout to load; the card then closes by itself within the
    // next frame.
    ASSERT_NE(show(16), nullptr);  // pet 140003
    stepFrames(1);
    EXPECT_TRUE(onScene<ShowGiftLayer>().empty());
    // Shows that the pet was saved and not just granted in memory before the card closed.
    restart();
    EXPECT_TRUE(db()->getPetLockByIndex(140009 - 140003));
}

}  // namespace
