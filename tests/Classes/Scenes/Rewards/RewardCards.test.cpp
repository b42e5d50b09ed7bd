// The tutorial reward card and the daily reward card: what each face shows for an item,
// and what the button does. Neither card grants anything.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/GuideStep.h"
#include "Scenes/Lobby/ReadyScene.h"
#include "Scenes/Rewards/GuideGiftLayer.h"
#include "Scenes/Rewards/ShowDailyGiftLayer.h"
#include "engine/render/Label.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/WidgetSearch.h"
#include "tests/support/MenuFixture.h"
#include "tests/support/ResourcesWithout.h"

namespace {

using engine::ui::TouchEventType;
using engine::ui::Widget;

// Tutorial and daily cards share one fixture. A plain layer on the stage plays the login gift, so
// that a daily card has a parent it can close, while the button tests for the tutorial card put it
// straight on the stage.
class RewardCards : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        loginGift = engine::Layer::create();
        stage->addChild(loginGift, 300);
        // The tutorial test reads this key back with the same -1 as its default, so a missing key
        // and this start value look alike there.
        settings()->setIntegerForKey("GUIDE_KEY", -1);
    }

    // Looks at direct children and passes a null parent through, so lookups can be chained: a
    // missing "petgetContent_di" makes the plate null too, and the failure shows up at an
    // expectation.
    static Widget* child(engine::Node* parent, const char* name) {
        return parent ? dynamic_cast<Widget*>(parent->getChildByName(name)) : nullptr;
    }
    static Widget* button(RewardCardLayer* card) {
        return engine::ui::WidgetSearch::seekWidgetByName(card->getLayoutRoot(), "rebornScene_continue");
    }
    // A null widget or one that is no image view gives an empty string, so a missing picture fails
    // the comparison with its file name instead of crashing.
    static std::string pictureOf(Widget* widget) {
        auto* image = dynamic_cast<engine::ui::ImageView*>(widget);
        return image ? image->getPicture() : "";
    }
    /// The labels among the children of `parent`.
    static std::vector<engine::Label*> labelsIn(engine::Node* parent) {
        // Labels deeper in the tree are left out. The counts below rely on that: a name belongs to
        // the back and a count to the inner frame, and neither may be taken for the other.
        std::vector<engine::Label*> found;
        for (engine::Node* node : parent->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(node)) found.push_back(label);
        }
        return found;
    }
    std::vector<int> money() {
        int sweets = 0, coins = 0, diamonds = 0;
        db()->getMoney(sweets, coins, diamonds);
        return {sweets, coins, diamonds};
    }
    // The lobby counts as running when it is the first child of the running scene; the test for an
    // empty list has to come before the [0].
    bool lobbyIsRunning() {
        engine::Scene* now = director().getRunningScene();
        return !now->getChildren().empty() && dynamic_cast<ReadyScene*>(now->getChildren()[0]);
    }

    // A plain pointer: the stage keeps the layer alive. A test that lets a card close it must hold
    // its own reference before reading it again.
    engine::Layer* loginGift = nullptr;  ///< where the login gift puts its daily card
};

TEST_F(RewardCards, EachCardShowsTheItemsPictureNameAndCountOnItsFace) {
    struct Case {
        bool daily;
        int id;
        int count;
        const char* picture;  // of "petgetContent_dw"; null: the layout's own
        float scale;          // 0: the layout's
        const char* nameKey;  // null: no name
        // Null means that no count label may exist at all, not that its text is empty.
        const char* countText;
        bool standMovedDown;
    };
    // The tutorial rows expect the monkey's name whatever the id, and no count even for 5. On a
    // daily card a count of 1 stays hidden while 2 gives "x2"; the id 123456 gets neither picture
    // nor name of its own but still shows "x4".
    const Case cases[] = {
        {false, 0, 0, "pictures/monkey.png", 0, "role_monkey_1", nullptr, false},
        {false, 160002, 0, "UI/UI/ready_jinbi.png", 0, "role_monkey_1", nullptr, false},
        {false, 160003, 0, "UI/UI/ready_zuanshi2.png", 0, "role_monkey_1", nullptr, false},
        {false, 110002, 0, "songshu.png", 0, "role_monkey_1", nullptr, false},
        {false, 160018, 5, "pictures/monkey.png", 0, "role_monkey_1", nullptr, false},
        {true, 160002, 1000, "UI/UI/shop_jinbi5.png", 0.7f, "money_1", "x1000", false},
        {true, 160003, 1, "UI/UI/shop_zs6.png", 0.7f, "diamond_1", nullptr, false},
        {true, 160003, 50, "UI/UI/shop_zs6.png", 0.7f, "diamond_1", "x50", false},
        {true, 110002, 1, "pictures/squirrel.png", 0, "role_squirrel_1", nullptr, true},
        {true, 160018, 2, "hd.png", 0, "shield_1", "x2", false},
        {true, 160027, 1, "swfx2.png", 0, "startsprint_2", nullptr, false},
        {true, 160029, 3, "swcc2.png", 0, "deathsprint_2", "x3", false},
        {true, 123456, 4, nullptr, 0, nullptr, "x4", false},
    };
    for (const Case& c : cases) {
        // Names the row in a failure, for example "daily 160003 x50", since all rows run through
        // the same expectations.
        SCOPED_TRACE(std::string(c.daily ? "daily " : "tutorial ") + std::to_string(c.id) + " x" +
                     std::to_string(c.count));
        // Taken before the card is created, so that a grant made while creating or attaching it
        // would show in the comparison at the end of the row.
        const std::vector<int> before = money();
        // The cast gives both branches of the conditional the common base type; the checks below
        // then treat the two cards alike.
        RewardCardLayer* card = c.daily ? static_cast<RewardCardLayer*>(ShowDailyGiftLayer::create(c.id, c.count))
                                        : GuideGiftLayer::create(c.id, c.count);
        ASSERT_NE(card, nullptr);
        loginGift->addChild(card, 300);
        EXPECT_EQ(card->getOpacity(), 178);
        Widget* content = card->getContent();
        ASSERT_NE(content, nullptr);
        EXPECT_EQ(content->getParent()->getName(), "petget_cwt");

        // The face and its frames.
        Widget* back = child(content, "petgetContent_di");
        Widget* plate = child(back, "petgetContent_mz");
        Widget* inner = child(content, "petgetContent_nk");
        EXPECT_EQ(pictureOf(back), "UI/UI/common_jb_di.png");
        EXPECT_EQ(pictureOf(plate), "UI/UI/roleScene_js_mingzidi.png");
        // The name "petgetContent_di" occurs twice, under the content and under the inner frame.
        // Going down child by child tells them apart, which a search by name through the whole
        // tree could not.
        EXPECT_EQ(pictureOf(child(inner, "petgetContent_di")), "UI/UI/petScene_dj_di.png");

        Widget* picture = engine::ui::WidgetSearch::seekWidgetByName(content, "petgetContent_dw");
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(pictureOf(picture), c.picture ? c.picture : "UI/UI/ready_wenhao.png");
        EXPECT_FLOAT_EQ(picture->getScale(), c.scale > 0 ? c.scale : 0.7f) << "the layout's scale is 0.7 too";

        std::vector<engine::Label*> names = labelsIn(back);
        if (c.nameKey) {
            // An assertion rather than an expectation, because names[0] is read next and must
            // exist.
            ASSERT_EQ(names.size(), 1u);
            EXPECT_EQ(names[0]->getString(), text(c.nameKey));
            // Label and plate are both children of the back, so their positions share one
            // coordinate system and can be compared directly.
            EXPECT_EQ(names[0]->getPosition(), plate->getPosition());
            EXPECT_EQ(names[0]->getSystemFontSize(), 28);
            EXPECT_EQ(names[0]->getOutlineColor(), (engine::Color4B{64, 121, 175, 255}));
            EXPECT_EQ(names[0]->getLocalZOrder(), 255);
        } else {
            EXPECT_TRUE(names.empty());
        }
        Widget* countSpot = child(inner, "Label_12");
        std::vector<engine::Label*> counts = labelsIn(inner);
        if (c.countText) {
            ASSERT_EQ(counts.size(), 1u);
            EXPECT_EQ(counts[0]->getString(), c.countText);
            EXPECT_EQ(counts[0]->getPosition(), countSpot->getPosition());
            EXPECT_EQ(counts[0]->getLocalZOrder(), 255);
        } else {
            EXPECT_TRUE(counts.empty());
        }
        // The squirrel stands taller than the items: its stand moves down.
        Widget* stand = child(inner, "Image_7");
        ASSERT_NE(stand, nullptr);
        // The squirrel's row thus expects 86 - 26 = 60, and the others 86.
        const float layoutStandY = 86;
        EXPECT_EQ(stand->getPositionY(), c.standMovedDown ? layoutStandY - 26 : layoutStandY);

        // The caption of the button.
        engine::Label* caption = nullptr;
        // The caption is a sibling of the button, not its child. The loop keeps the last label
        // found, and the pointer stays null if there is none.
        for (engine::Label* label : labelsIn(button(card)->getParent())) caption = label;
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getString(), text(c.daily ? "confirm_1" : "return_1"));
        EXPECT_EQ(caption->getPosition(), button(card)->getPosition());
        EXPECT_EQ(caption->getOutlineColor(), (engine::Color4B{181, 60, 102, 255}));
        EXPECT_EQ(caption->getLocalZOrder(), 19);

        EXPECT_EQ(money(), before) << "a card grants nothing";
        // Takes the card off before the next row adds its own; the card's widgets must not be used
        // after this.
        card->removeFromParent();
    }
}

TEST_F(RewardCards, TheTutorialCardMovesTheTutorialToTheTeamStepAndOpensTheLobby) {
    state()->guideStep = GuideStep::TutorialRun;
    GuideGiftLayer* card = GuideGiftLayer::create(0, 0);
    ASSERT_NE(card, nullptr);
    stage->addChild(card, 125);
    tapOn(button(card));  // at once, during the entrance
    EXPECT_EQ(state()->guideStep, GuideStep::TeamIntro);
    EXPECT_EQ(settings()->getIntegerForKey("GUIDE_KEY", -1), GuideStep::TeamIntro)
        << "stored by the lobby as it shows the step, not before";
    // The change of scene needs a frame to take effect, so the lobby is looked for after it.
    stepFrames(1);
    EXPECT_TRUE(lobbyIsRunning());
}

TEST_F(RewardCards, TheDailyCardsButtonClosesTheLoginGiftWithTheCard) {
    ShowDailyGiftLayer* card = ShowDailyGiftLayer::create(160003, 1);
    ASSERT_NE(card, nullptr);
    loginGift->addChild(card, 300);
    // Closing takes the layer off the stage, which may drop its last reference; this one keeps it
    // valid for the getParent() call below.
    engine::RefPtr<engine::Layer> gift(loginGift);
    tapOn(button(card));  // at once, during the entrance
    EXPECT_EQ(loginGift->getParent(), nullptr);
    EXPECT_TRUE(stage->getChildren().empty());
}

TEST_F(RewardCards, APressDraggedOffTheButtonAndTouchesBesideItDoNothing) {
    // Counts events of whatever type, so even a touch that merely begins on the lower button would
    // be noticed.
    int below = 0;
    auto* under = engine::ui::Button::create("UI/UI/common_button_red.png");
    under->setPosition(100, 100);
    under->setTouchEnabled(true);
    under->addTouchEventListener([&below](engine::Ref*, TouchEventType) { ++below; });
    stage->addChild(under);
    state()->guideStep = GuideStep::TutorialRun;
    GuideGiftLayer* card = GuideGiftLayer::create(0, 0);
    ASSERT_NE(card, nullptr);
    stage->addChild(card, 125);
    const engine::Vec2 on = centreOf(button(card));
    // The press begins on the button and ends 300 points away in both directions, so it must not
    // count as a click.
    director().getEventDispatcher()->touchBegan(1, on);
    director().getEventDispatcher()->touchMoved(1, {on.x + 300, on.y + 300});
    director().getEventDispatcher()->touchEnded(1, {on.x + 300, on.y + 300});
    // The lower button's own position: without the card above it, this tap would raise the
    // counter.
    tap({100, 100});
    stepFrames(1);
    EXPECT_EQ(state()->guideStep, GuideStep::TutorialRun);
    EXPECT_EQ(card->getParent(), stage);
    EXPECT_EQ(below, 0) << "the card swallows the touches around its button";
}

TEST_F(RewardCards, ACardWithoutItsLayoutStillDoesItsButtonsWork) {
    // Must come before the cards are created, since that is when they look for their layout.
    engine::FileUtils::getInstance()->setResourceRoot(resourcesWithout(folder_.file("res"), {"UI/petget_2.json"}));
    state()->guideStep = GuideStep::TutorialRun;
    stage->addChild(GuideGiftLayer::create(0, 0), 125);
    ShowDailyGiftLayer* daily = ShowDailyGiftLayer::create(160002, 100);
    ASSERT_NE(daily, nullptr);
    loginGift->addChild(daily, 300);
    engine::RefPtr<engine::Layer> gift(loginGift);
    // Nothing is tapped here: with no button to press, both cards do its work by themselves within
    // a frame. The lobby is expected one frame later.
    stepFrames(1);
    EXPECT_EQ(loginGift->getParent(), nullptr) << "the login gift closes";
    EXPECT_EQ(state()->guideStep, GuideStep::TeamIntro);
    stepFrames(1);
    EXPECT_TRUE(lobbyIsRunning());
}

}  // namespace
