// The shop screen: its tabs, back rules, envelope, live pointer, package marks and hint.
#include "Scenes/Shop/ShopScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scenes/Lobby/ReadyScene.h"
#include "Scenes/Rewards/MessageLayer.h"
#include "Scenes/Shared/OfferLayer.h"
#include "Scenes/Team/SelectScene.h"
#include "Services/GameClock.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/input/EventDispatcher.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/WidgetSearch.h"
#include "tests/support/ResourcesWithout.h"
#include "tests/support/ShopFixture.h"

namespace {

using engine::ui::Button;

// The sweets and coins tabs share this lit and unlit pair, while the packages tab has a pair of
// its own below, so an expected picture has to be chosen by tab as well as by state.
constexpr const char* kLit = "UI/UI/shop_goumai_di.png";
constexpr const char* kUnlit = "UI/UI/shop_goumai_di2.png";
constexpr const char* kPackagesLit = "UI/UI/shop_fanhui_di.png";
constexpr const char* kPackagesUnlit = "UI/UI/shop_fanhui_di2.png";

// Each helper that looks up a widget starts from `shop` and searches again on every call. A test
// therefore has to open a shop first, and after a second openShop the same helper answers for the
// new screen.
class Shop : public ShopFixture {
protected:
    // Back is a sibling of the tabs. The cast gives null when the child is absent or is not a
    // button, which the caption test checks before it reads the position.
    Button* back() { return dynamic_cast<Button*>(tabGroup()->getChildByName("shop1_fh_di")); }
    // The group is reached as the parent of the sweets tab, so this needs a shop whose layout was
    // loaded and whose tabs exist.
    engine::Node* tabGroup() { return shop->getTab(ShopScene::kSweetsPanel)->getParent(); }
    engine::ui::Widget* envelope() {
        return engine::ui::WidgetSearch::seekWidgetByName(shop->getTopBar().getBar(), "ready_xingfeng_0");
    }
    // The release goes through the dispatcher instead of calling the shop, so the tests also prove
    // that the shop is listening for keys.
    void pressBackKey() { director().getEventDispatcher()->keyReleased(engine::KeyCode::Back); }
};

// Two numbers are told apart here: the current panel is what was asked for, the shown panel is
// what the list holds. They agree for 0, 1 and 3 and differ for 2, which is accepted as current
// but fills no list.
TEST_F(Shop, OpensOnItsPanelWithThatTabLit) {
    // Panel 2 builds nothing: the packages tab keeps the lit look it gets first, the
    // others the looks of the layout file.
    engine::ui::Widget* frame = engine::ui::LayoutReader::widgetFromFile(ShopScene::kLayoutFile);
    // A second copy of the layout is loaded only to read the pictures the file gives the tabs.
    // Reading them from an opened shop would compare the shop with itself.
    ASSERT_NE(frame, nullptr);
    auto layoutPicture = [frame](const char* tab) {
        return dynamic_cast<Button*>(engine::ui::WidgetSearch::seekWidgetByName(frame, tab))->getNormalPicture();
    };
    const std::string sweetsAsLaidOut = layoutPicture("shop1_goumaijinbi_di");
    const std::string coinsAsLaidOut = layoutPicture("shop1_goumaizuanshi_di");
    struct Case {
        int panel;
        // For panel 2 this is -1, meaning that no panel's cards are in the list.
        int shown;  // the panel whose cards the list holds
        size_t cards;
        std::string sweets, coins, packages;  // the tabs' pictures
    };
    // Read a row as panel, shown panel, card count, then the three tab pictures. Row {1, 1, 4,
    // ...} opens on coins: four cards, the coins tab lit, sweets and packages unlit.
    const Case cases[] = {
        {0, 0, 4, kLit, kUnlit, kPackagesUnlit},
        {1, 1, 4, kUnlit, kLit, kPackagesUnlit},
        {3, 3, 4, kUnlit, kUnlit, kPackagesLit},
        {2, -1, 0, sweetsAsLaidOut, coinsAsLaidOut, kPackagesLit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        ASSERT_NE(openShop(c.panel), nullptr);
        EXPECT_EQ(shop->getCurrentPanel(), c.panel);
        EXPECT_EQ(shop->getShownPanel(), c.shown);
        EXPECT_EQ(cardCount(), c.cards);
        EXPECT_EQ(shop->getTab(0)->getNormalPicture(), c.sweets);
        EXPECT_EQ(shop->getTab(1)->getNormalPicture(), c.coins);
        EXPECT_EQ(shop->getTab(3)->getNormalPicture(), c.packages);
        // The pressed picture is the unlit one in every row, even where the normal picture is lit,
        // so it does not depend on the panel.
        EXPECT_EQ(shop->getTab(3)->getPressedPicture(), kPackagesUnlit);
    }
}

// The captions are separate labels in the same group as the buttons, not children of them. Moving
// a button therefore does not move its caption, and the test ties the two together by position.
TEST_F(Shop, TabsAndBackCarryTheirCaptionsAboveThem) {
    openShop(ShopScene::kSweetsPanel);
    struct Case {
        Button* button;
        const char* key;
        engine::Color4B outline;
    };
    const Case cases[] = {
        {back(), "return_1", {242, 160, 16, 255}},
        {shop->getTab(0), "lollipop_1", {64, 121, 175, 255}},
        {shop->getTab(1), "money_1", {64, 121, 175, 255}},
        {shop->getTab(3), "package_4", {242, 160, 16, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_NE(c.button, nullptr);
        engine::Label* caption = nullptr;
        // A caption has no name to search for, so it is found by its translated text among the
        // group's children. Should two labels carry the same text, the last one is taken.
        for (engine::Node* child : tabGroup()->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            if (label && label->getString() == text(c.key)) caption = label;
        }
        ASSERT_NE(caption, nullptr);
        // Button and label share a parent, so their positions can be compared directly: the
        // caption sits 5 units higher than its button.
        EXPECT_EQ(caption->getPosition(), c.button->getPosition() + engine::Vec2(0, 5));
        EXPECT_EQ(caption->getLocalZOrder(), 19);
        EXPECT_EQ(caption->getSystemFontSize(), 30);
        EXPECT_EQ(caption->getOutlineColor(), c.outline);
        EXPECT_EQ(caption->getOutlineWidth(), 4);
    }
}

TEST_F(Shop, ATapOnTheShowingTabDoesNothingAndAnotherTabBuildsItsPanel) {
    openShop(ShopScene::kSweetsPanel);
    // The address of the first card serves as the witness for a rebuild: the same pointer after a
    // tap means the list was left alone.
    engine::ui::Widget* firstCard = shop->getShopList()->getItem(0);
    tapOn(shop->getTab(ShopScene::kSweetsPanel));
    // A handler that played its sound before checking the current panel would pass the card check
    // below but fail this one.
    EXPECT_EQ(effectsPlayed(), 0) << "not even the press sound";
    EXPECT_EQ(shop->getShopList()->getItem(0), firstCard) << "nothing rebuilt";

    tapOn(shop->getTab(ShopScene::kCoinsPanel));
    // The count was still 0 after the ignored tap, so this single effect belongs to the tap on the
    // coins tab.
    EXPECT_EQ(effectsPlayed(), 1);
    EXPECT_EQ(shop->getCurrentPanel(), ShopScene::kCoinsPanel);
    EXPECT_EQ(shop->getShownPanel(), ShopScene::kCoinsPanel);
    EXPECT_EQ(shop->getTab(ShopScene::kCoinsPanel)->getNormalPicture(), kLit);
    EXPECT_EQ(shop->getTab(ShopScene::kSweetsPanel)->getNormalPicture(), kUnlit);

    // After the envelope the panel showing is no longer the current one: its tab rebuilds it.
    tapOn(envelope());
    EXPECT_EQ(shop->getCurrentPanel(), ShopScene::kEnvelopeTag);
    // The envelope tap has put a mailbox over the scene. It is taken off so that the next tap
    // lands on the tab beneath.
    for (MessageLayer* mailbox : onScene<MessageLayer>()) mailbox->removeFromParent();
    // The pointer has to be read again, because the switch to coins replaced the sweets card it
    // was pointing to.
    firstCard = shop->getShopList()->getItem(0);
    tapOn(shop->getTab(ShopScene::kCoinsPanel));
    EXPECT_NE(shop->getShopList()->getItem(0), firstCard);
    EXPECT_EQ(shop->getShownPanel(), ShopScene::kCoinsPanel);
}

// With panel 2 current, none of the three tabs counts as the showing one, so even the first tap on
// each must build. The shop is opened afresh per tab, since one tap already ends the empty state.
TEST_F(Shop, FromTheEmptyPanelEveryTabBuildsItsPanel) {
    for (int tab : {ShopScene::kSweetsPanel, ShopScene::kCoinsPanel, ShopScene::kPackagesPanel}) {
        SCOPED_TRACE(tab);
        openShop(2, 191);
        tapOn(shop->getTab(tab));
        EXPECT_EQ(shop->getShownPanel(), tab);
        EXPECT_EQ(cardCount(), 4u);
    }
}

// Both ways out are run against the same targets, twelve runs in all, so button and key cannot
// drift apart. Only 191 and 192 lead to the team screen; 193 and -1 check values just outside the
// known ones.
TEST_F(Shop, BackAndTheBackKeyLeadWhereTheShopCameFrom) {
    enum Screen { Lobby, Team };
    struct Case {
        int returnTo;
        Screen screen;
    };
    // A target the shop does not know still leads back to the lobby: never a dead end.
    const Case cases[] = {{0, Lobby}, {191, Team}, {192, Team}, {2, Lobby}, {-1, Lobby}, {193, Lobby}};
    for (bool key : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.returnTo << (key ? " by the back key" : " by the back button"));
            openShop(ShopScene::kCoinsPanel, c.returnTo);
            if (key)
                pressBackKey();
            else
                tapOn(back());
            // Changing screens takes effect on the next frame, so the running screen can be
            // checked only after one step.
            stepFrames(1);
            if (c.screen == Lobby) {
                EXPECT_NE(runningScreen<ReadyScene>(), nullptr);
            } else {
                EXPECT_NE(runningScreen<SelectScene>(), nullptr);
            }
            // The pointer must be cleared when the shop is destroyed, or later code reading it
            // would reach a dead screen.
            EXPECT_EQ(state()->liveShopScene, nullptr) << "the shop is gone";
        }
    }
}

// The first release makes the lobby at once, but the shop stays the running screen until the next
// frame. A second release in that gap still reaches the shop, and without a guard it would make a
// second lobby and replace the recorded one.
TEST_F(Shop, OnlyTheFirstKeyReleaseActs) {
    openShop(ShopScene::kSweetsPanel);
    pressBackKey();
    ReadyScene* lobby = dynamic_cast<ReadyScene*>(state()->liveReadyScene);
    ASSERT_NE(lobby, nullptr);
    pressBackKey();
    // A different key in the same gap must be ignored too.
    director().getEventDispatcher()->keyReleased(engine::KeyCode::Unknown);
    EXPECT_EQ(state()->liveReadyScene, lobby) << "one lobby made";
    stepFrames(1);
    EXPECT_EQ(runningScreen<ReadyScene>(), lobby);
}

// The shop is made through its scene factory here, to show that the record is set as soon as the
// scene is built, before it runs.
TEST_F(Shop, TheSceneRecordsTheLiveShopUntilItGoes) {
    engine::Scene* scene = ShopScene::scene(ShopScene::kPackagesPanel, 0);
    ASSERT_NE(scene, nullptr);
    ASSERT_FALSE(scene->getChildren().empty());
    // The scene holds the shop as its first child, which is why the test checks for an empty list
    // before indexing.
    ShopScene* layer = dynamic_cast<ShopScene*>(scene->getChildren()[0]);
    EXPECT_EQ(state()->liveShopScene, layer);
    EXPECT_EQ(layer->getReturnTo(), 0);
    runScene(scene);
    runEmptyScene();
    stepFrames(1);
    EXPECT_EQ(state()->liveShopScene, nullptr);
}

// Buying a package has three effects to check: the wallet label is refreshed, a setting is stored,
// and the card is marked if the packages are on show. On another panel the mark has to come from
// the stored setting when the packages tab is built later.
TEST_F(Shop, ThePackageMarksFollowThePanelShowing) {
    struct Case {
        int panel;
        // A member pointer lets one loop body drive both update methods. Update 1 belongs to card
        // 0 and flag 250001, update 2 to card 1 and flag 250002.
        void (ShopScene::*update)(engine::Ref*);
        int card;
        const char* flag;
    };
    const Case cases[] = {
        {ShopScene::kPackagesPanel, &ShopScene::updateBuyGift1, 0, "GIFT_BUY250001"},
        {ShopScene::kPackagesPanel, &ShopScene::updateBuyGift2, 1, "GIFT_BUY250002"},
        {ShopScene::kSweetsPanel, &ShopScene::updateBuyGift1, 0, "GIFT_BUY250001"},
        {ShopScene::kCoinsPanel, &ShopScene::updateBuyGift2, 1, "GIFT_BUY250002"},
        {2, &ShopScene::updateBuyGift1, 0, "GIFT_BUY250001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "panel " << c.panel << ", " << c.flag);
        // Settings outlive each opened shop. A flag left by an earlier row would send the update
        // down the path for a package that is already marked.
        settings()->removeKey("GIFT_BUY250001");
        settings()->removeKey("GIFT_BUY250002");
        ShopScene* opened = openShop(c.panel);
        // The coins change behind the shop's back, after its labels were built, so a matching
        // label below proves that the update itself refreshed the wallet.
        db()->setMoney(0, 77, 0);
        (opened->*c.update)(nullptr);
        EXPECT_EQ(shop->getTopBar().getCoinLabel()->getString(), std::to_string(money().coins));
        EXPECT_TRUE(settings()->getBoolForKey(c.flag, false));
        if (c.panel == ShopScene::kPackagesPanel) {
            EXPECT_FALSE(buyButton(c.card)->isVisible());
            EXPECT_FALSE(buyButton(c.card)->isTouchEnabled());
            EXPECT_NE(labelIn(card(c.card), text("have_bought_1")), nullptr);
            // With two packages numbered 0 and 1, subtracting from 1 gives the other card: 1 - 0 =
            // 1 and 1 - 1 = 0.
            EXPECT_TRUE(buyButton(1 - c.card)->isVisible()) << "the other package is still for sale";
        } else {
            // A row card is no package card: it stays as it was, and the packages tab shows the mark.
            if (cardCount() > 0u) {
                EXPECT_TRUE(buyButton(c.card)->isVisible());
            }
            // This build reads the flag just stored, so the card must come up already marked
            // although the update never touched it.
            tapOn(shop->getTab(ShopScene::kPackagesPanel));
            EXPECT_FALSE(buyButton(c.card)->isVisible());
            EXPECT_NE(labelIn(card(c.card), text("have_bought_1")), nullptr);
        }
    }
}

// The flag is set after the shop has built its cards, so the card still shows its buy button. The
// update then finds the flag present and must leave the card alone, while the wallet label is
// still brought up to date.
TEST_F(Shop, APackageAlreadyMarkedOnlyRefreshesTheWallet) {
    openShop(ShopScene::kPackagesPanel);
    settings()->setBoolForKey("GIFT_BUY250001", true);
    // The amounts are added to the balance: 1000 coins plus 5 gives the 1005 expected below.
    db()->setMoney(0, 5, 0);
    // Posting the notification, where the previous test calls the method, also covers the shop's
    // subscription to it.
    engine::NotificationCenter::getInstance()->postNotification("notification_update_package1");
    EXPECT_EQ(shop->getTopBar().getCoinLabel()->getString(), "1005");
    EXPECT_TRUE(buyButton(0)->isVisible());
    EXPECT_EQ(labelIn(card(0), text("have_bought_1")), nullptr);
}

// The count runs 2, then 1, then none, which hides the badge. A reward that arrives afterwards
// does not bring it back on this screen.
TEST_F(Shop, TheBadgeCountsPendingRewardsAndStaysHiddenOnceEmpty) {
    db()->setDailyTaskBonusID(230001);
    db()->setDailyTaskBonusID(230002);
    openShop(ShopScene::kSweetsPanel);
    engine::Label* badge = shop->getTopBar().getMailBadgeLabel();
    EXPECT_EQ(badge->getString(), "2");
    // A slot holding -1 counts as empty, so this takes one of the two rewards away without going
    // through the mailbox.
    db()->pendingBonusIds[0] = -1;
    engine::NotificationCenter::getInstance()->postNotification("notification_update_bonus");
    EXPECT_EQ(badge->getString(), "1");
    EXPECT_TRUE(badge->isVisible());
    db()->pendingBonusIds[1] = -1;
    engine::NotificationCenter::getInstance()->postNotification("notification_update_bonus");
    EXPECT_FALSE(badge->isVisible());
    // One reward is pending again, yet the update that follows must keep the badge hidden.
    db()->setDailyTaskBonusID(230003);
    shop->updateBonus(nullptr);
    EXPECT_FALSE(badge->isVisible());
}

// The wallet bar carries these three buttons, but the shop gives them no handler. The envelope is
// the one part of the bar tapped here that acts.
TEST_F(Shop, TheEnvelopeOpensTheMailboxAndTheOtherWalletButtonsDoNothingHere) {
    openShop(ShopScene::kCoinsPanel);
    for (const char* name : {"Button_sweet", "Button_coin", "Button_diamond"}) {
        SCOPED_TRACE(name);
        tapOn(engine::ui::WidgetSearch::seekWidgetByName(shop->getTopBar().getBar(), name));
        stepFrames(1);
        EXPECT_EQ(runningScreen<ShopScene>(), shop);
        EXPECT_TRUE(onScene<OfferLayer>().empty());
        // A handler that did nothing but play the press sound would slip past the other checks.
        EXPECT_EQ(effectsPlayed(), 0) << "no handler at all";
        EXPECT_EQ(shop->getShownPanel(), ShopScene::kCoinsPanel);
    }
    // The envelope's tag also becomes the current panel once it is tapped, so it must differ from
    // the panel numbers for the tabs to rebuild afterwards.
    EXPECT_EQ(envelope()->getTag(), ShopScene::kEnvelopeTag);
    tapOn(envelope());
    std::vector<MessageLayer*> mailboxes = onScene<MessageLayer>();
    ASSERT_EQ(mailboxes.size(), 1u);
    EXPECT_EQ(mailboxes[0]->getLocalZOrder(), 255);
    EXPECT_EQ(shop->getCurrentPanel(), ShopScene::kEnvelopeTag);
    EXPECT_EQ(shop->getShownPanel(), ShopScene::kCoinsPanel) << "the list stays as it was";
}

TEST_F(Shop, TheHintGlowsAtTheGiftSpotWhileTheShopShows) {
    auto* cache = engine::ArmatureDataCache::getInstance();
    // The count is taken before opening, so the test holds even if something else already uses the
    // file. Opening must add exactly one use and leaving must give it back.
    const int users = cache->getFileUseCount(ShopScene::kHintFile);
    openShop(ShopScene::kSweetsPanel);
    EXPECT_EQ(cache->getFileUseCount(ShopScene::kHintFile), users + 1);
    engine::Armature* hint = nullptr;
    for (engine::Node* child : tabGroup()->getChildren())
        if (auto* a = dynamic_cast<engine::Armature*>(child)) hint = a;
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->getCurrentMovementName(), "pkg_hint");
    // Hint and gift button are children of the same group, so equal positions mean the same spot
    // on screen.
    EXPECT_EQ(hint->getPosition(), tabGroup()->getChildByName("Button_gift")->getPosition());
    runEmptyScene();
    EXPECT_EQ(cache->getFileUseCount(ShopScene::kHintFile), users);
}

// A sweet takes 600 seconds to come back. After 700 seconds one has returned, 3 + 1 = 4, and 100
// seconds already count towards the next, leaving 500 seconds, or 08:20.
TEST_F(Shop, SweetsComeBackWhileTheShopShows) {
    long long now = 1'800'000'000;
    // The clock reads `now` by reference, so adding to the variable later moves the game's time
    // without waiting.
    GameClock::setSource([&now] { return now; });
    db()->setMoney(-2, 0, 0);  // 3 sweets
    db()->setSweetTime(now - 700);
    openShop(ShopScene::kSweetsPanel);
    EXPECT_EQ(money().sweets, 4);
    EXPECT_EQ(shop->getTopBar().getSweetLabel()->getString(), "4");
    engine::Label* timer = shop->getTopBar().getEnergyTimerLabel();
    EXPECT_TRUE(timer->isVisible());
    EXPECT_EQ(timer->getString(), "08:20");
    now += 1;
    // At sixty frames a second this is just over one second, enough for the timer label to be
    // refreshed once; 499 seconds remain.
    stepFrames(61);
    EXPECT_EQ(timer->getString(), "08:19");
}

// The shop is still created when its layout is missing, but it has no list and must leave by
// itself, to the screen it came from, so the player is not left on an empty one.
TEST_F(Shop, WithoutItsFrameTheShopLeadsBackAtOnce) {
    engine::FileUtils::getInstance()->setResourceRoot(
        resourcesWithout(folder_.file("resources"), {ShopScene::kLayoutFile}));
    struct Case {
        int returnTo;
        bool toTeam;
    };
    // One target for each destination shows that the early way out respects the return target too.
    for (const Case& c : {Case{0, false}, Case{192, true}}) {
        SCOPED_TRACE(c.returnTo);
        openShop(ShopScene::kSweetsPanel, c.returnTo);
        EXPECT_EQ(shop->getShopList(), nullptr);
        stepFrames(2);
        EXPECT_EQ(runningScreen<ShopScene>(), nullptr);
        // Comparing with the flag checks both directions: the team screen must be there for 192
        // and must not be there for 0.
        EXPECT_EQ(runningScreen<SelectScene>() != nullptr, c.toTeam);
    }
}

}  // namespace
