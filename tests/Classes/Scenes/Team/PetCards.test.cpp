// The pets tab: the draw card, the pet cards in their quality colours, and choosing the pet.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Scenes/Team/DrawPetLayer.h"
#include "Scenes/Team/SelectScene.h"
#include "engine/armature/Armature.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "tests/support/ResourcesWithout.h"
#include "tests/support/TeamScreenFixture.h"

namespace {

// Flower, cactus and egg sit on cards 0, 1 and 8, because the cards run from the highest id down.
constexpr int kFlower = 140009, kCactus = 140008, kEgg = 140001;

// The tests speak of pets by id and the screen lays them out by card, so the helpers here convert
// before they look up a widget. Ownership is set by card index, the chosen pet by id.
class PetCards : public TeamScreenFixture {
protected:
    static int selectedPet() {
        // Starts at -1, so the result is a defined value that matches no pet even if the call
        // leaves it untouched.
        int id = -1;
        db()->getSelectPet(id);
        return id;
    }
    // Turns an id into its card: 140009 gives 0, 140005 gives 4 and 140001 gives 8. The ids run
    // against the cards, and an id outside the nine gives an index outside 0..8.
    static int cardOf(int petId) { return 140009 - petId; }
    static PetOtherInfo info(int petId) {
        PetOtherInfo pet;
        db()->getPetInforById(petId, &pet);
        return pet;
    }
    /// The system-font texts on a pet card's panel, in drawing order (bonus, skill, name).
    std::vector<std::string> panelTexts(int card) {
        // Bitmap-font labels are left out, and so are children that are not labels. The order of
        // the result is the order of the children, which the tests rely on when they take front()
        // as the bonus.
        std::vector<std::string> texts;
        for (engine::Node* child : pet(card, "roleSceneContent_dib")->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child); label && !label->isBitmapFont())
                texts.push_back(label->getString());
        return texts;
    }
    bool badgeShown(int petId) { return pet(cardOf(petId), "roleSceneContent_order")->isVisible(); }
    bool lockShown(int petId) { return pet(cardOf(petId), "roleSceneContent_lock")->isVisible(); }
    void tapPet(int petId) { tapInList(pet(cardOf(petId), "selectButton")); }
};

// The three cases take cards 0, 4 and 8, which differ in panel, frame and bonus. Each bonus is a
// line of its own with a closing line break, score before coins.
TEST_F(PetCards, CardIShowsPetOneHundredFortyThousandNineMinusI) {
    open(SelectScene::kPetTab);
    struct Case {
        int petId;
        const char* panel;
        const char* frame;
        std::string bonus;
    };
    const Case cases[] = {
        {kFlower, "UI/UI/common_js_di2.png", "UI/UI/petScene_s_di.png",
         text("integral_add_1") + "  10%\n" + text("money_add_1") + "  10%\n"},
        {140005, "UI/UI/petScene_abdi.png", "UI/UI/petScene_ab_di.png",
         text("integral_add_1") + "  5%\n" + text("money_add_1") + "  5%\n"},
        {kEgg, "UI/UI/petScene_cdi.png", "UI/UI/petScene_cc_di.png",
         text("integral_add_1") + "  2%\n" + text("money_add_1") + "  2%\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.petId);
        const int card = cardOf(c.petId);
        EXPECT_EQ(dynamic_cast<engine::ui::ImageView*>(pet(card, "roleSceneContent_dib"))->getPicture(), c.panel);
        EXPECT_EQ(dynamic_cast<engine::ui::ImageView*>(pet(card, "petContent2_di"))->getPicture(), c.frame);
        EXPECT_EQ(panelTexts(card), (std::vector<std::string>{c.bonus, info(c.petId).description, info(c.petId).name}));
        // No pet has been given to the profile, so every card checked is locked, shaded and
        // without a badge.
        EXPECT_TRUE(lockShown(c.petId));
        EXPECT_TRUE(pet(card, "petContent_mask")->isVisible());
        EXPECT_FALSE(badgeShown(c.petId));
    }
    EXPECT_EQ(screen()->getPetArmature(), nullptr) << "no pet chosen yet";
}

// A bonus of 0 drops its whole line instead of showing 0%. The egg has neither bonus and a quality
// of 9, so its panel holds an empty bonus text and one more empty text, two entries instead of
// three.
TEST_F(PetCards, TheBonusTextNamesOnlyTheBonusesThePetHas) {
    // A pet table where the flower adds only score, the cactus only coins and the egg nothing.
    const std::string dir = folder_.file("res");
    engine::FileUtils::getInstance()->setResourceRoot(resourcesWithout(dir, {"Configs/PetNatureTable.json"}));
    // The stream is a temporary, destroyed at the end of this statement. That closes the file, so
    // the table is complete before the screen is opened.
    std::ofstream(dir + "/Configs/PetNatureTable.json")
        << R"({"140009": {"name_key": "pet_flower_1", "quality": 4, "add_score": 7, "add_coin": 0},
              "140008": {"name_key": "pet_cactus_1", "quality": 4, "add_score": 0, "add_coin": 3},
              "140001": {"name_key": "pet_egg_1", "quality": 9, "add_score": 0, "add_coin": 0}})";
    open(SelectScene::kPetTab);
    EXPECT_EQ(panelTexts(cardOf(kFlower)).front(), text("integral_add_1") + "  7%\n");
    EXPECT_EQ(panelTexts(cardOf(kCactus)).front(), text("money_add_1") + "  3%\n");
    // A quality outside 1..4 keeps the layout's look and shows no name.
    EXPECT_EQ(panelTexts(cardOf(kEgg)), (std::vector<std::string>{"", ""}));
}

TEST_F(PetCards, ChoosingAnOwnedPetMovesTheBadgeAndAnimationAndIsStoredAtOnce) {
    // This call takes the card index, not the pet's id, and marks the pet as owned.
    db()->setPetLockByIndex(cardOf(kFlower));
    db()->setPetLockByIndex(cardOf(kEgg));
    SelectScene* team = open(SelectScene::kPetTab);
    EXPECT_FALSE(lockShown(kFlower));
    EXPECT_FALSE(pet(cardOf(kFlower), "petContent_mask")->isVisible());

    tapPet(kFlower);
    EXPECT_EQ(selectedPet(), kFlower);
    EXPECT_TRUE(badgeShown(kFlower));
    ASSERT_NE(team->getPetArmature(), nullptr);
    // The running animation is a child of the card's panel, placed where the mask sits, and the
    // still picture is hidden so that the pet is not drawn twice.
    EXPECT_EQ(team->getPetArmature()->getParent(), pet(cardOf(kFlower), "roleSceneContent_dib"));
    EXPECT_EQ(team->getPetArmature()->getPosition(), pet(cardOf(kFlower), "petContent_mask")->getPosition());
    EXPECT_FALSE(pet(cardOf(kFlower), "roleSceneContent_dongwu")->isVisible());

    // Choosing a second pet has to undo the first card: badge off, still picture back and the
    // animation moved to the new panel.
    tapPet(kEgg);
    EXPECT_FALSE(badgeShown(kFlower));
    EXPECT_TRUE(pet(cardOf(kFlower), "roleSceneContent_dongwu")->isVisible());
    EXPECT_TRUE(badgeShown(kEgg));
    EXPECT_EQ(team->getPetArmature()->getParent(), pet(cardOf(kEgg), "roleSceneContent_dib"));
    // The cactus card was never touched, so its child count serves as the measure. An animation
    // left behind on the flower's panel would make that count one higher.
    EXPECT_EQ(pet(cardOf(kFlower), "roleSceneContent_dib")->getChildrenCount(),
              pet(cardOf(kCactus), "roleSceneContent_dib")->getChildrenCount())
        << "the old card keeps no animation";
    // No tab change or exit comes before the restart, so the choice must have been written at the
    // tap itself.
    restart();
    EXPECT_EQ(selectedPet(), kEgg) << "stored without leaving the screen";
}

TEST_F(PetCards, TappingTheChosenPetChangesNothingAndOneNotOwnedOpensTheDraw) {
    db()->setPetLockByIndex(cardOf(kFlower));
    // Chosen before the screen opens, so the animation exists from the first build and its pointer
    // can be compared later.
    db()->setSelectPet(kFlower);
    SelectScene* team = open(SelectScene::kPetTab);
    engine::Armature* running = team->getPetArmature();
    ASSERT_NE(running, nullptr);
    tapPet(kFlower);
    EXPECT_TRUE(onScene<DrawPetLayer>().empty());
    tapPet(kCactus);
    // The same pointer after both taps means the animation was neither rebuilt nor moved to a new
    // object.
    EXPECT_EQ(team->getPetArmature(), running);
    EXPECT_EQ(selectedPet(), kFlower);
    // The setting is absent because neither tap wrote the profile; a real choice would have stored
    // it at once.
    EXPECT_FALSE(settings()->hasKey(DBManager::kProfileSetting));
    std::vector<DrawPetLayer*> draws = onScene<DrawPetLayer>();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0]->getLocalZOrder(), 255);
    EXPECT_EQ(draws[0]->getTag(), 366);
}

TEST_F(PetCards, TheDrawCardsButtonOpensTheDraw) {
    SelectScene* team = open(SelectScene::kPetTab);
    engine::Node* button =
        engine::ui::WidgetSearch::seekWidgetByName(team->getCardList()->getItem(0), "roleSceneContent_sjanniu");
    tapInList(button);
    EXPECT_EQ(onScene<DrawPetLayer>().size(), 1u);
}

TEST_F(PetCards, APetWonElsewhereShowsOwnedWhenTheMoneyNotificationArrives) {
    open(SelectScene::kPetTab);
    ASSERT_TRUE(lockShown(kCactus));
    db()->setPetLockByIndex(cardOf(kCactus));
    // Changing the profile alone does not redraw the open cards. The notification does, and it
    // must read ownership again, not only the money.
    engine::NotificationCenter::getInstance()->postNotification("notification_update_money");
    EXPECT_FALSE(lockShown(kCactus));
    EXPECT_FALSE(pet(cardOf(kCactus), "petContent_mask")->isVisible());
    EXPECT_FALSE(badgeShown(kCactus)) << "owned, not chosen";
}

TEST_F(PetCards, AChosenPetIdOutsideTheNineDrawsNoBadge) {
    // The first two ids lie just past either end of 140001..140009 and the third is far away. As
    // cards they would be -1, 9 and 140004, none of which exists.
    for (int stored : {140010, 140000, 5}) {
        SCOPED_TRACE(stored);
        // The flower is owned so that the tap at the end can choose it, which shows that a bad
        // stored id does not block a valid choice.
        db()->setPetLockByIndex(0);
        db()->setSelectPet(stored);
        SelectScene* team = open(SelectScene::kPetTab);
        EXPECT_EQ(team->getPetArmature(), nullptr);
        for (int card = 0; card < 9; ++card) EXPECT_FALSE(pet(card, "roleSceneContent_order")->isVisible());
        tapPet(kFlower);
        EXPECT_EQ(selectedPet(), kFlower);
        EXPECT_NE(team->getPetArmature(), nullptr);
    }
}

TEST_F(PetCards, TheDrawCardComesFirstWithItsPrice) {
    SelectScene* team = open(SelectScene::kPetTab);
    engine::ui::Widget* draw = team->getCardList()->getItem(0);
    engine::Node* panel = engine::ui::WidgetSearch::seekWidgetByName(draw, "bottom_panel");
    // The font tells the two kinds apart: the price is a bitmap-font label, the captions use the
    // system font. Each list keeps the drawing order.
    std::vector<std::string> numbers, captions;
    for (engine::Node* child : panel->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child))
            (label->isBitmapFont() ? numbers : captions).push_back(label->getString());
    EXPECT_EQ(numbers, std::vector<std::string>{"x30"});
    EXPECT_EQ(captions, (std::vector<std::string>{text("pet_extract_1"), text("lottery_1")}));
}

}  // namespace
