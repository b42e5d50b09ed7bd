// The role level-up dialog: values, increments and prices from the tables, purchases,
// the highest level, levels without a price, and the fate text.
#include "Scenes/Team/LevelUpLayer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Scenes/Shared/OfferLayer.h"
#include "Scenes/Team/SelectScene.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/WidgetSearch.h"
#include "tests/support/ResourcesWithout.h"
#include "tests/support/TeamScreenFixture.h"

namespace {

using engine::ui::WidgetSearch;

// This is the role's index, not its id. The fate test reads the same role as 110001, so an id is
// 110001 plus the index and index 1 is 110002.
constexpr int kBear = 0;  // table type 1 (commonUpdateTable.json), highest level 10

// Each test puts a level into the profile, reaches the dialog by a tap on the bear's card as a
// player would, and then compares the dialog's labels with the profile's level and wallet. Tests
// that need other prices swap the table first and open the dialog afterwards.
class LevelUp : public TeamScreenFixture {
protected:
    /// The bear's dialog, opened from its card on the team screen.
    LevelUpLayer* openDialog(int bearLevel) {
        // The level goes in before the screen is opened, so the card and the dialog are both built
        // from it.
        db()->setRoleLevelByID(kBear, bearLevel);
        open(SelectScene::kRoleTab);
        tapInList(role(kBear, "roleSceneContent2_sjanniu"));
        std::vector<LevelUpLayer*> dialogs = onScene<LevelUpLayer>();
        // No dialog, or more than one, gives nullptr, so a test that asserts on the result also
        // proves that a single tap opened exactly one.
        return dialogs.size() == 1 ? dialogs[0] : nullptr;
    }
    static engine::ui::Widget* button(LevelUpLayer* dialog) {
        return WidgetSearch::seekWidgetByName(dialog, "lvupinfo_anniu");
    }
    /// The common level-up table with these rows (level -> {price, diamond}) instead.
    void useLevelPrices(const std::vector<std::pair<int, std::pair<int, int>>>& rows) {
        // The root moves to a resource tree under dir that lacks this one table, and the rows are
        // then written into the gap. Callers do this before they open the screen.
        const std::string dir = folder_.file("res");
        engine::FileUtils::getInstance()->setResourceRoot(resourcesWithout(dir, {"Configs/commonUpdateTable.json"}));
        std::ofstream table(dir + "/Configs/commonUpdateTable.json");
        table << "{";
        // The comma goes before every row but the first, which keeps the JSON valid. The row {2,
        // {910, 4}} becomes "2" with "price": 910 and "diamond": 4, while the other increments are
        // the same for each level.
        for (size_t k = 0; k < rows.size(); ++k)
            table << (k ? "," : "") << '"' << rows[k].first
                  << R"(": {"add_score": 2, "add_coin": 2, "dash_time": 0.2, )"
                  << R"("magnet_time": 0.3, "giant_time": 0.3, "price": )" << rows[k].second.first << R"(, "diamond": )"
                  << rows[k].second.second << "}";
        table << "}";
    }
    // The value comes first and the increment second. A role at its highest level has no increment
    // label, which reads as "-" here instead of a null dereference.
    static std::vector<std::string> row(LevelUpLayer* dialog, int r) {
        engine::Label* increment = dialog->getIncrementLabel(r);
        return {dialog->getValueLabel(r)->getString(), increment ? increment->getString() : "-"};
    }
};

// The first column is the value at the current level, the second what the next level adds. Row 0
// reads 4.4 and 0.2, so level 4 must show 4.6, which the purchase test below confirms.
TEST_F(LevelUp, ALevelThreeRoleShowsItsBaseValuesPlusLevelsTwoAndThreeAndSellsLevelFour) {
    LevelUpLayer* dialog = openDialog(3);
    ASSERT_NE(dialog, nullptr);
    const std::vector<std::vector<std::string>> expected = {
        {"4.4", "0.2"}, {"5.6", "0.3"}, {"6.6", "0.3"}, {"4 %", "2 %"}, {"4 %", "2 %"}};
    for (int r = 0; r < LevelUpLayer::kRowCount; ++r) EXPECT_EQ(row(dialog, r), expected[r]) << "row " << r;
    EXPECT_EQ(dialog->getLevelLabel()->getString(), "3");
    // The cost belongs to the level being sold, not the one held: at level 3 it is the price of
    // level 4.
    EXPECT_EQ(dialog->getCoinCost(), 2760);
    ASSERT_NE(dialog->getCostLabel(), nullptr);
    EXPECT_EQ(dialog->getCostLabel()->getString(), "2760");
    EXPECT_EQ(captionOn(button(dialog)), text("levelup_1"));
}

// The three wallets sit on the edge of the price 2760: the exact sum leaves 0, one coin less buys
// nothing and opens the shop prompt, and 10000 leaves 10000 - 2760 = 7240.
TEST_F(LevelUp, ALevelIsPaidInCoinsOrSendsThePlayerForMore) {
    struct Case {
        int coins;
        int levelAfter, coinsAfter;
        bool prompt;
    };
    for (const Case& c : {Case{2760, 4, 0, false}, Case{2759, 3, 2759, true}, Case{10000, 4, 7240, false}}) {
        SCOPED_TRACE(c.coins);
        // A new profile for each case keeps the level and coins of the case before out of this
        // one.
        freshProfile();
        setWallet(c.coins, 50);
        LevelUpLayer* dialog = openDialog(3);
        tapOn(button(dialog));
        EXPECT_EQ(level(kBear), c.levelAfter);
        EXPECT_EQ(money().coins, c.coinsAfter);
        EXPECT_EQ(money().diamonds, 50) << "a row with both prices is paid in coins";
        EXPECT_EQ(dialogs(), c.prompt ? std::vector<std::string>{text("message_2")} : std::vector<std::string>{});
        // The refused case ends here, since the checks further down describe a dialog that has
        // moved on to level 4.
        if (c.prompt) {
            ASSERT_EQ(onScene<PopLayer>().size(), 1u);
            EXPECT_EQ(onScene<PopLayer>()[0]->getKind(), PopKind::ShopPrompt);
            continue;
        }
        // The new level everywhere: the dialog, the next row's price, the card, the wallet, the store.
        EXPECT_EQ(dialog->getLevelLabel()->getString(), "4");
        // 4.4 plus the 0.2 announced before the purchase. The same open dialog must redraw itself;
        // it is not opened again.
        EXPECT_EQ(row(dialog, 0), (std::vector<std::string>{"4.6", "0.2"}));
        EXPECT_EQ(dialog->getCostLabel()->getString(), "3940");
        auto* cardLevel = role(kBear, "roleSceneContent2_di")->getChildByTag<engine::Label>(101);
        EXPECT_EQ(cardLevel->getString(), "4");
        EXPECT_EQ(screen()->getTopBar().getCoinLabel()->getString(), std::to_string(c.coinsAfter));
        // The restart comes last because the checks above use the open dialog and card. What
        // follows can only pass if the purchase reached the store.
        restart();
        EXPECT_EQ(level(kBear), 4);
        EXPECT_EQ(money().coins, c.coinsAfter);
    }
}

TEST_F(LevelUp, ALevelWithOnlyADiamondPriceIsPaidInDiamondsOrOffersThemInstead) {
    // A coin price of 0 next to a diamond price means the level is sold for diamonds only. Level 2
    // is priced as well, but the role already holds it.
    useLevelPrices({{2, {910, 4}}, {3, {0, 8}}, {4, {0, 10}}});
    struct Case {
        int diamonds;
        int levelAfter, diamondsAfter;
        std::vector<int> offers;
    };
    // With 8 diamonds level 3 is bought, 0 remain and the label moves on to 10, the price of level
    // 4. With 7 the role stays at level 2, nothing is taken and offer 6 appears.
    for (const Case& c : {Case{8, 3, 0, {}}, Case{7, 2, 7, {6}}}) {
        SCOPED_TRACE(c.diamonds);
        freshProfile();
        // 5000 coins are in the wallet so that a charge in the wrong currency would show.
        setWallet(5000, c.diamonds);
        LevelUpLayer* dialog = openDialog(2);
        EXPECT_EQ(dialog->getDiamondCost(), 8);
        tapOn(button(dialog));
        EXPECT_EQ(level(kBear), c.levelAfter);
        EXPECT_EQ(money().diamonds, c.diamondsAfter);
        EXPECT_EQ(money().coins, 5000);
        std::vector<int> offers;
        for (OfferLayer* offer : onScene<OfferLayer>()) offers.push_back(offer->getOffer());
        EXPECT_EQ(offers, c.offers) << "the diamond pack, not a shop without diamonds";
        EXPECT_TRUE(dialogs().empty());
        if (c.offers.empty()) {
            EXPECT_EQ(dialog->getCostLabel()->getString(), "10");
        }
    }
}

TEST_F(LevelUp, ALevelWithoutAPriceIsNotForSaleAndNeverChargesThePriceBefore) {
    // Level 4 has a row, but both of its prices are 0, which counts as not for sale rather than as
    // free.
    useLevelPrices({{2, {910, 4}}, {3, {1740, 6}}, {4, {0, 0}}});
    // The wallet is far larger than needed, so a refused purchase cannot be put down to missing
    // money.
    setWallet(100000, 100);
    LevelUpLayer* dialog = openDialog(3);
    EXPECT_EQ(dialog->getCostLabel(), nullptr) << "no price shown";
    EXPECT_EQ(captionOn(button(dialog)), text("levelup_1"));
    tapOn(button(dialog));
    EXPECT_EQ(level(kBear), 3);
    EXPECT_EQ(money().coins, 100000);

    freshProfile();
    setWallet(100000, 100);
    dialog = openDialog(2);
    tapOn(button(dialog));  // level 3 for 1740; level 4 has no price
    ASSERT_EQ(level(kBear), 3);
    EXPECT_EQ(dialog->getCostLabel(), nullptr);
    // The dialog has just sold level 3 for 1740. If it kept that cost when the next row has none,
    // this tap would take 1740 again; the coins must stay at 98260.
    tapOn(button(dialog));
    EXPECT_EQ(level(kBear), 3);
    EXPECT_EQ(money().coins, 100000 - 1740) << "the last price is not taken again";
    EXPECT_EQ(money().diamonds, 100);
}

// Level 9 is one below the highest, so one tap leads to the maximum. With 0 diamonds in the
// wallet, the level has to be paid in coins.
TEST_F(LevelUp, BuyingTheLastLevelShowsTheMaximumAndSendsItsEventOnce) {
    setWallet(100000, 0);
    LevelUpLayer* dialog = openDialog(9);
    // Cleared after the dialog is open, so the list holds only what the purchase sends.
    bridge().events.clear();
    tapOn(button(dialog));
    EXPECT_EQ(level(kBear), 10);
    EXPECT_EQ(bridge().events, std::vector<std::string>{"role1_lvmax"});
    for (int r = 0; r < LevelUpLayer::kRowCount; ++r) {
        EXPECT_EQ(dialog->getIncrementLabel(r), nullptr) << "row " << r;
        // The tags count down from 99 by row: 99 for row 0, 98 for row 1. Asking the node as well
        // as the getter catches a label the dialog has forgotten but left on the screen.
        EXPECT_EQ(WidgetSearch::seekWidgetByName(dialog, "lvupinfo_sjz")->getChildByTag(99 - r), nullptr);
    }
    EXPECT_EQ(captionOn(button(dialog)), text("maxlevel_1"));
    EXPECT_EQ(dialog->getCostLabel(), nullptr);
    EXPECT_EQ(captionOn(role(kBear, "roleSceneContent2_sjanniu")), text("detailed_1")) << "the card turns maxed";
    EXPECT_TRUE(role(kBear, "Panel_max")->isVisible());

    // The second half taps the button of a maxed role: no sound, no charge and no second event may
    // follow. The sounds of the purchase are cleared first so that the count starts at 0.
    clearSounds();
    const int coins = money().coins;
    tapOn(button(dialog));
    EXPECT_EQ(chooseSounds(), 0);
    EXPECT_EQ(money().coins, coins);
    EXPECT_EQ(bridge().events, std::vector<std::string>{"role1_lvmax"});
}

// The maximum event belongs to the purchase, not to the display. The events are not cleared here,
// so nothing at all may have been sent up to and including the opening.
TEST_F(LevelUp, ARoleAlreadyAtItsMaximumOpensThereAndSendsNothing) {
    LevelUpLayer* dialog = openDialog(10);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(captionOn(button(dialog)), text("maxlevel_1"));
    for (int r = 0; r < LevelUpLayer::kRowCount; ++r) EXPECT_EQ(dialog->getIncrementLabel(r), nullptr);
    EXPECT_FALSE(button(dialog)->isTouchEnabled());
    EXPECT_TRUE(bridge().events.empty());
}

TEST_F(LevelUp, TheFateShinesOnlyWithThePartnerInTheTeamUpToItsFirstEmptySlot) {
    RoleOtherInfo bear;
    db()->getRoleInforById(110001, &bear);
    struct Case {
        std::vector<int> team;
        bool active;
    };
    // A slot of -1 is empty and ends the search. The order of the two partners does not matter, as
    // the second team shows, but in the last team 110001 stands behind the gap and does not count
    // although both are listed.
    const Case cases[] = {{{110001, 110002, -1}, true},
                          {{110002, 110003, 110001}, true},
                          {{110001, -1, -1}, false},
                          {{110002, -1, 110001}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.team[0]) + " " + std::to_string(c.team[1]) + " " + std::to_string(c.team[2]));
        // Indices 1 and 2 are the roles 110002 and 110003. Level 1 makes them owned before a team
        // names them.
        db()->setRoleLevelByID(1, 1);
        db()->setRoleLevelByID(2, 1);
        setTeam(c.team);
        LevelUpLayer* dialog = openDialog(1);
        engine::Label* fate = dialog->getFateLabel();
        ASSERT_NE(fate, nullptr);
        // An active fate is the role's own text with the trigger text appended, drawn in yellow;
        // otherwise the plain text stays white. The outline is 3 wide in both looks.
        EXPECT_EQ(fate->getString(), c.active ? bear.fateText + text("trigger_1") : bear.fateText);
        EXPECT_EQ(fate->getTextColor(),
                  c.active ? engine::Color4B(255, 229, 62, 255) : engine::Color4B(255, 255, 255, 255));
        EXPECT_EQ(fate->getOutlineWidth(), 3);
    }
}

TEST_F(LevelUp, TheCloseButtonTakesTheDialogAway) {
    LevelUpLayer* dialog = openDialog(2);
    tapOn(WidgetSearch::seekWidgetByName(dialog, "lvupinfo_gbanniu"));
    EXPECT_TRUE(onScene<LevelUpLayer>().empty());
}

TEST_F(LevelUp, WithoutItsLayoutTheDialogClosesAndTheScreenGoesOn) {
    engine::FileUtils::getInstance()->setResourceRoot(
        resourcesWithout(folder_.file("res"), {LevelUpLayer::kLayoutFile}));
    // The dialog is still found right after the tap and is gone one frame later, so a missing
    // layout must neither crash the opening nor leave an empty layer over the screen.
    ASSERT_NE(openDialog(2), nullptr);
    stepFrames(1);
    EXPECT_TRUE(onScene<LevelUpLayer>().empty());
    EXPECT_EQ(screen()->getCurrentTab(), SelectScene::kRoleTab);
}

}  // namespace
