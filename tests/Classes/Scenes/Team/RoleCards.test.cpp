// The role cards: their four looks, purchases by look and wallet, the unlocks they
// redraw, the package offers of two of them, and the card backs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Data/GlobalData.h"
#include "Scenes/Rewards/MessageLayer.h"
#include "Scenes/Rewards/ShowGiftLayer.h"
#include "Scenes/Shared/OfferLayer.h"
#include "Scenes/Team/LevelUpLayer.h"
#include "Scenes/Team/SelectScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "tests/support/TeamScreenFixture.h"

namespace {

using engine::ui::WidgetSearch;

// These are card indices. The role's id is 110001 plus the index, and the number in its event
// names is the index plus one: index 5 sends role6_goldbuy.
constexpr int kSquirrel = 1, kMonkey = 2, kRabbit = 3, kTortoise = 4, kHalle = 5, kUnicorn = 6, kCookie = 7,
              kReindeer = 8;

// The stored level decides much of a card: -1 is locked, 0 is for sale and 1 or more is owned. An
// unlock rule that holds can still make a role stored as -1 show as buyable. The tests prepare
// levels and wallet, open the role tab and press the one action button, whose meaning follows the
// look.
class RoleCards : public TeamScreenFixture {
protected:
    // The same widget buys, opens the level-up dialog or shows the details, depending on the
    // card's look.
    engine::Node* action(int i) { return role(i, "roleSceneContent2_sjanniu"); }
    std::string actionIcon(int i) {
        // Only a card with a price carries the icon under tag 104. An empty string therefore means
        // that nothing is for sale on the button.
        auto* icon = action(i)->getChildByTag<engine::ui::ImageView>(104);
        return icon ? icon->getPicture() : "";
    }
    std::string levelShown(int i) {
        auto* number = role(i, "roleSceneContent2_di")->getChildByTag<engine::Label>(101);
        return number ? number->getString() : "";
    }
    std::string description(int i) {
        auto* text = role(i, "roleSceneContent2_di")->getChildByTag<engine::Label>(102);
        return text ? text->getString() : "";
    }
    // Reads the texts and prices from the database, so the expectations follow the tables instead
    // of repeating them.
    static RoleOtherInfo info(int i) {
        RoleOtherInfo role;
        db()->getRoleInforById(110001 + i, &role);
        return role;
    }
    void tapAction(int i) { tapInList(action(i)); }
    // Lists the offers now on the scene, in scene order. An offer that was declined or taken no
    // longer appears.
    std::vector<int> offers() {
        std::vector<int> shown;
        for (OfferLayer* offer : onScene<OfferLayer>()) shown.push_back(offer->getOffer());
        return shown;
    }
};

TEST_F(RoleCards, EachCardShowsItsRolesLook) {
    db()->setRoleLevelByID(kRabbit, 0);
    db()->setRoleLevelByID(kMonkey, 10);  // its highest level
    db()->setRoleLevelByID(kHalle, 4);
    state()->runDistance = 1000;  // the squirrel's unlock rule holds; its stored level stays -1
    struct Case {
        int role;
        bool lock, shade, onMaxMarker;
        std::string level, icon, price, caption;
        bool unlockText;
    };
    // Cards not owned show the highest level a role can reach, with the maximum marker and the
    // shade, while owned ones show the current level. The squirrel is stored as -1, but its rule
    // holds, so it is unlocked at a price of 0. The tortoise's rule does not hold, so it keeps its
    // lock, a diamond price and the unlock text.
    const Case cases[] = {
        {0, false, false, false, "1", "", "", text("levelup_1"), false},
        {kSquirrel, false, true, true, "10", "UI/UI/roleSceneContent_jinbi.png", "0", "", false},
        {kMonkey, false, false, true, "10", "", "", text("detailed_1"), false},
        {kRabbit, false, true, true, "12", "UI/UI/roleSceneContent_jinbi.png", "5000", "", false},
        {kTortoise, true, true, true, "12", "UI/UI/common_zuanshi.png", "60", "", true},
        {kHalle, false, false, false, "4", "", "", text("levelup_1"), false},
    };
    open(SelectScene::kRoleTab);
    for (const Case& c : cases) {
        SCOPED_TRACE("role " + std::to_string(c.role));
        EXPECT_EQ(role(c.role, "roleSceneContent_Lock")->isVisible(), c.lock);
        EXPECT_EQ(role(c.role, "roleSceneContent2_mask")->isVisible(), c.shade);
        EXPECT_EQ(role(c.role, "Panel_max")->isVisible(), c.onMaxMarker);
        // The level badge and the maximum marker exclude each other; exactly one of them is
        // visible on each card.
        EXPECT_EQ(role(c.role, "Image_LV")->isVisible(), !c.onMaxMarker);
        EXPECT_EQ(levelShown(c.role), c.level);
        EXPECT_EQ(actionIcon(c.role), c.icon);
        EXPECT_EQ(priceOn(action(c.role)), c.price);
        EXPECT_EQ(captionOn(action(c.role)), c.caption);
        EXPECT_EQ(description(c.role), c.unlockText ? info(c.role).unlockText : info(c.role).description);
        EXPECT_EQ(role(c.role, "roleSceneContent2_dongwu")->isVisible(), c.role != 0) << "the leader runs instead";
    }
    EXPECT_EQ(dynamic_cast<engine::ui::Button*>(action(kMonkey))->getNormalPicture(), "UI/UI/petScene_cq_anniu.png");
    // The squirrel was drawn as unlocked, yet drawing must not write that into the profile.
    EXPECT_EQ(level(kSquirrel), -1);
}

TEST_F(RoleCards, PurchasesPayWhatTheCardShowsOrSendThePlayerForMore) {
    struct Case {
        const char* name;
        int role, storedLevel, coins, diamonds;
        bool bought;
        int coinsLeft, diamondsLeft;
        std::vector<std::string> events;
        std::vector<std::string> dialogs;
        std::vector<int> offers;
    };
    // Exact sums must be enough: 12000 coins or 40 diamonds leave 0. One coin short opens the shop
    // prompt, and one diamond short presents offer 8 instead. Plenty of the other currency, such
    // as 500 diamonds beside 11999 coins, does not help. The free role sends no event.
    const Case cases[] = {
        {"coins, exact", kHalle, 0, 12000, 0, true, 0, 0, {"role6_goldbuy"}, {}, {}},
        {"coins, plenty", kHalle, 0, 20000, 7, true, 8000, 7, {"role6_goldbuy"}, {}, {}},
        {"coins, one short", kHalle, 0, 11999, 500, false, 11999, 500, {}, {text("message_2")}, {}},
        {"diamonds, exact", kMonkey, -1, 0, 40, true, 0, 0, {"role3_diamondbuy"}, {}, {}},
        {"diamonds, one short", kMonkey, -1, 9000, 39, false, 9000, 39, {}, {}, {8}},
        {"unlocked, free", kSquirrel, -1, 0, 0, true, 0, 0, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshProfile();
        db()->setRoleLevelByID(c.role, c.storedLevel);
        // The distance is set in every case, so the squirrel's unlock rule cannot hold over from
        // one case to the next.
        state()->runDistance = c.role == kSquirrel ? 1000 : 0;
        setWallet(c.coins, c.diamonds);
        open(SelectScene::kRoleTab);
        // Events sent while the screen opens are dropped, leaving those of the tap.
        bridge().events.clear();
        tapAction(c.role);
        // A refused purchase keeps the stored level as it was, be it 0 or -1, and does not turn a
        // locked role into a buyable one.
        EXPECT_EQ(level(c.role), c.bought ? 1 : c.storedLevel);
        EXPECT_EQ(money().coins, c.coinsLeft);
        EXPECT_EQ(money().diamonds, c.diamondsLeft);
        EXPECT_EQ(bridge().events, c.events);
        EXPECT_EQ(dialogs(), c.dialogs);
        EXPECT_EQ(offers(), c.offers);
        // A bought card must change at once, without a new build of the screen, and the restart
        // then proves that the level was also stored.
        if (c.bought) {
            EXPECT_EQ(captionOn(action(c.role)), text("levelup_1"));
            EXPECT_FALSE(role(c.role, "roleSceneContent2_mask")->isVisible());
            EXPECT_EQ(screen()->getTopBar().getCoinLabel()->getString(), std::to_string(c.coinsLeft));
            EXPECT_EQ(team()[1], -1) << "a bought role does not join the team by itself";
            restart();
            EXPECT_EQ(level(c.role), 1) << "the purchase is stored";
        }
        if (!c.dialogs.empty()) {
            ASSERT_EQ(onScene<PopLayer>().size(), 1u);
            PopLayer* prompt = onScene<PopLayer>()[0];
            EXPECT_EQ(prompt->getKind(), PopKind::ShopPrompt);
            EXPECT_EQ(prompt->getLocalZOrder(), 300);
        }
    }
}

// The rabbit is for sale at 0 and takes all 5000 coins. The squirrel is still locked, which allows
// a purchase for 30 diamonds. Both happen on the same open screen.
TEST_F(RoleCards, BuyingTheRabbitWithCoinsAndTheSquirrelWithDiamondsSendsTheirEvents) {
    db()->setRoleLevelByID(kRabbit, 0);
    setWallet(5000, 30);
    open(SelectScene::kRoleTab);
    bridge().events.clear();
    tapAction(kRabbit);
    tapAction(kSquirrel);
    EXPECT_EQ(bridge().events, (std::vector<std::string>{"role4_goldbuy", "role2_diamondbuy"}));
    EXPECT_EQ(level(kRabbit), 1);
    EXPECT_EQ(level(kSquirrel), 1);
    // The order is sweets, coins, diamonds: both prices are used up and the 5 sweets are
    // untouched.
    EXPECT_EQ(money(), (Money{5, 0, 0}));
}

TEST_F(RoleCards, EveryChangeOfTheWalletRedrawsTheCardsItDecidesAndATapChargesWhatTheCardShows) {
    // The unicorn unlocks while the player holds 20000 coins: its card then sells it for
    // 16000 coins, else for 100 diamonds.
    ASSERT_EQ(info(kUnicorn).coinPrice, 16000);
    ASSERT_EQ(info(kUnicorn).diamondPrice, 100);
    struct Case {
        const char* what;
        int coins;
        std::function<void()> change;  // through the screen, with nothing left over it
        bool sellsForCoins;            // afterwards
    };
    // The claim adds 300 coins to 19800, which gives 20100 and passes the rule. The mailbox is
    // closed again afterwards, since it would lie over the cards.
    auto claimMail = [this] {
        db()->pendingBonusIds = {230001};  // daily task 1: 300 coins
        MessageLayer* mailbox = MessageLayer::open(MessageLayer::kScreenZ);
        stepFrames(30);
        tapOn(WidgetSearch::seekWidgetByName(mailbox->getList()->getItem(0), "Button_11"));
        tapOn(WidgetSearch::seekWidgetByName(mailbox->getLayoutRoot(), "messagePanel1_exit"));
    };
    // Each case but the last moves the coins across 20000. The role purchase leaves 25000 - 12000
    // = 13000, the drawn prize gives 15500 + 5000 = 20500, and the level costs more than the 500
    // spare coins. The diamond pack leaves the coins above the limit, so the card must keep its
    // coin price.
    const Case cases[] = {
        {"another role bought with coins", 25000, [this] { tapAction(kHalle); }, false},
        {"a level bought in the level-up dialog", 20500,
         [this] {
             tapAction(0);
             LevelUpLayer* dialog = onScene<LevelUpLayer>().at(0);
             tapOn(WidgetSearch::seekWidgetByName(dialog, "lvupinfo_anniu"));
             tapOn(WidgetSearch::seekWidgetByName(dialog, "lvupinfo_gbanniu"));
         },
         false},
        {"a mailbox reward claimed", 19800, claimMail, true},
        {"a gift package taken", 15500, [] { GlobalData::getInstance()->payReturn("02"); }, true},
        {"a drawn prize of coins", 15500,
         [this] { ShowGiftLayer::create(13)->removeFromParent(); },  // 5000 coins, granted as the card is made
         true},
        {"a diamond pack taken", 25000, [] { GlobalData::getInstance()->payReturn("06"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshProfile();
        // This role is put up for sale because the first case buys it; the other cases leave it
        // alone.
        db()->setRoleLevelByID(kHalle, 0);
        // 300 diamonds cover the unicorn's 100 in the cases that end below the rule.
        setWallet(c.coins, 300);
        open(SelectScene::kRoleTab);
        // Checks the starting look: diamonds below 20000 coins, coins from 20000 on. Without it, a
        // card that never changed could pass.
        ASSERT_EQ(actionIcon(kUnicorn) == "UI/UI/common_zuanshi.png", c.coins < 20000);
        c.change();
        ASSERT_TRUE(onScene<LevelUpLayer>().empty() && onScene<MessageLayer>().empty());
        ASSERT_EQ(money().coins >= 20000, c.sellsForCoins) << "the change moved the coins across the rule";
        EXPECT_EQ(priceOn(action(kUnicorn)), c.sellsForCoins ? "16000" : "100");
        EXPECT_EQ(actionIcon(kUnicorn) == "UI/UI/common_zuanshi.png", !c.sellsForCoins);
        EXPECT_EQ(role(kUnicorn, "roleSceneContent_Lock")->isVisible(), !c.sellsForCoins);
        EXPECT_EQ(description(kUnicorn), c.sellsForCoins ? info(kUnicorn).description : info(kUnicorn).unlockText);

        // The wallet is read after the change and before the tap, so the difference is the
        // unicorn's price alone. With 20100 coins the charge leaves 4100 and the diamonds stay.
        const Money before = money();
        const Money charged = c.sellsForCoins ? Money{before.sweets, before.coins - 16000, before.diamonds}
                                              : Money{before.sweets, before.coins, before.diamonds - 100};
        bridge().events.clear();
        tapAction(kUnicorn);
        EXPECT_EQ(level(kUnicorn), 1);
        EXPECT_EQ(money(), charged);
        EXPECT_EQ(bridge().events, std::vector<std::string>{c.sellsForCoins ? "role7_goldbuy" : "role7_diamondbuy"});
    }
}

// The first tap after a build presents the package and sells nothing, even when the wallet would
// do. Changing tabs and coming back builds the cards anew, so the offer returns. Only the second
// tap within one build buys the role.
TEST_F(RoleCards, TheFirstTapOnTheTortoiseOrReindeerAfterEachBuildPresentsItsPackage) {
    struct Case {
        int role, offer;
    };
    for (const Case& c : {Case{kTortoise, 2}, Case{kReindeer, 3}}) {
        SCOPED_TRACE(c.role);
        freshProfile();
        setWallet(0, 1000);  // enough for either
        open(SelectScene::kRoleTab);
        tapAction(c.role);
        EXPECT_EQ(offers(), std::vector<int>{c.offer});
        EXPECT_EQ(level(c.role), -1) << "no purchase on that tap";
        ASSERT_EQ(onScene<OfferLayer>().size(), 1u);
        // The offer is declined before the next step, because it lies over the tabs and cards that
        // have to be tapped.
        onScene<OfferLayer>()[0]->decline();
        tapOn(WidgetSearch::seekWidgetByTag(screen(), SelectScene::kPetTab));
        tapOn(WidgetSearch::seekWidgetByTag(screen(), SelectScene::kRoleTab));
        tapAction(c.role);
        EXPECT_EQ(offers(), std::vector<int>{c.offer}) << "a new build offers it again";
        ASSERT_EQ(onScene<OfferLayer>().size(), 1u);
        onScene<OfferLayer>()[0]->decline();
        tapAction(c.role);
        EXPECT_EQ(level(c.role), 1);
        EXPECT_TRUE(offers().empty());
    }
}

// No wallet is set up and the card is never rebuilt by hand. Taking the package itself must both
// grant the role and redraw its card from locked to owned at level 1.
TEST_F(RoleCards, ATakenPackageRedrawsItsRoleCardAsOwned) {
    open(SelectScene::kRoleTab);
    tapAction(kTortoise);
    ASSERT_EQ(offers(), std::vector<int>{2});
    onScene<OfferLayer>()[0]->take();
    EXPECT_EQ(level(kTortoise), 1);
    EXPECT_EQ(captionOn(action(kTortoise)), text("levelup_1"));
    EXPECT_FALSE(role(kTortoise, "roleSceneContent_Lock")->isVisible());
    EXPECT_FALSE(role(kTortoise, "roleSceneContent2_mask")->isVisible());
    EXPECT_EQ(levelShown(kTortoise), "1");
    EXPECT_TRUE(role(kTortoise, "Image_LV")->isVisible());
}

TEST_F(RoleCards, APurchaseThatMeetsAnotherUnlockRuleTurnsThatCardBuyable) {
    // The gingerbread man unlocks with four roles owned.
    db()->setRoleLevelByID(kSquirrel, 1);
    db()->setRoleLevelByID(kMonkey, 1);
    db()->setRoleLevelByID(kHalle, 0);
    // Exactly the price of the role being bought, so no coins remain. The other card must still
    // turn buyable, because its look follows the rule and not what the player can afford.
    setWallet(12000, 0);
    open(SelectScene::kRoleTab);
    ASSERT_TRUE(role(kCookie, "roleSceneContent_Lock")->isVisible());
    tapAction(kHalle);
    ASSERT_EQ(level(kHalle), 1);
    EXPECT_FALSE(role(kCookie, "roleSceneContent_Lock")->isVisible());
    // The lock goes but the shade stays, since the role is now for sale and not yet owned.
    EXPECT_TRUE(role(kCookie, "roleSceneContent2_mask")->isVisible());
    EXPECT_EQ(actionIcon(kCookie), "UI/UI/ready_jinbi.png");
    EXPECT_EQ(priceOn(action(kCookie)), std::to_string(info(kCookie).coinPrice));
    EXPECT_EQ(description(kCookie), info(kCookie).description);
    EXPECT_EQ(level(kCookie), -1) << "shown as buyable, still stored locked";
}

TEST_F(RoleCards, AnOwnedRolesButtonOpensItsLevelUpDialog) {
    open(SelectScene::kRoleTab);
    // Role 0 is owned in a new profile, so no preparation is needed for its button to open the
    // dialog.
    tapAction(0);
    EXPECT_EQ(onScene<LevelUpLayer>().size(), 1u);
}

TEST_F(RoleCards, ACardOfARoleNotOwnedTurnsOverToItsBackAndBack) {
    open(SelectScene::kRoleTab);
    engine::Node* front = role(kTortoise, "roleSceneContent2_di");
    engine::Node* back = role(kTortoise, "roleSceneContent2_di_0");
    tapInList(role(kTortoise, "Button_Select"));
    // The turn takes 0.6 s in two halves, and the sides are checked only once both have run. A
    // check in between would see a half-turned card.
    stepFrames(40);  // 0.3 s away, 0.3 s in
    EXPECT_FALSE(front->isVisible());
    EXPECT_TRUE(back->isVisible());
    // The turn narrows and widens the side, so it must end at full width; a cut-off animation
    // would leave it squeezed.
    EXPECT_FLOAT_EQ(back->getScaleX(), 1);
    std::vector<std::string> texts;
    for (engine::Node* child : back->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child)) texts.push_back(label->getString());
    // The back shows both texts at once, while the front has room for one and picks it by the
    // look.
    EXPECT_EQ(texts, (std::vector<std::string>{info(kTortoise).name, info(kTortoise).description,
                                               info(kTortoise).unlockText}));
    // Pressing the select button of a role not owned only turns the card; it must not put the role
    // into the team.
    EXPECT_EQ(team()[1], -1);

    // The back has a select button of its own, because the front's is hidden together with its
    // side.
    tapInList(role(kTortoise, "Button_Select_0"));
    stepFrames(40);
    EXPECT_TRUE(front->isVisible());
    EXPECT_FALSE(back->isVisible());
    EXPECT_FLOAT_EQ(front->getScaleX(), 1);
}

TEST_F(RoleCards, RedrawsOfTheRoleCardsWaitWhileThePetsShow) {
    SelectScene* team = open(SelectScene::kPetTab);
    // Kept as a pointer, so the test can tell whether the list was rebuilt as well as whether it
    // still shows pets.
    engine::ui::Widget* firstPet = team->getPetCard(0);
    state()->payReturn("02");  // the tortoise's package: it calls the role redraws
    state()->payReturn("03");
    // These are called directly while the other tab shows. They must leave the pet cards alone
    // instead of looking for role cards that are not there.
    team->checkUnLockRole();
    team->updateRoleLevel(110001);
    EXPECT_EQ(team->getPetCard(0), firstPet);
    // Only the card redraws are held back; the top bar still follows the wallet on either tab.
    EXPECT_EQ(team->getTopBar().getCoinLabel()->getString(), std::to_string(money().coins));
    tapOn(WidgetSearch::seekWidgetByTag(team, SelectScene::kRoleTab));
    EXPECT_EQ(captionOn(action(kTortoise)), text("levelup_1")) << "the role cards are built from the profile";
    // The same rule the other way round: a pet redraw while the roles show must not create pet
    // cards, so the lookup stays null.
    team->updatePet();
    EXPECT_EQ(team->getPetCard(0), nullptr);
}

}  // namespace
