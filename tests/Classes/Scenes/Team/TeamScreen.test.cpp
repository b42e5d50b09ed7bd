// The team screen itself: its tabs, the ways out, its wallet bar and the live-screen pointer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scenes/Lobby/ReadyScene.h"
#include "Scenes/Rewards/MessageLayer.h"
#include "Scenes/Shared/OfferLayer.h"
#include "Scenes/Shop/ShopScene.h"
#include "Scenes/Team/SelectScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "tests/support/Labels.h"
#include "tests/support/ResourcesWithout.h"
#include "tests/support/TeamScreenFixture.h"

namespace {

using engine::ui::Button;
using engine::ui::WidgetSearch;

// Which tab is lit is told by the picture on its button alone, so the tests compare these two file
// names.
constexpr const char* kLit = "UI/UI/shop_goumai_di.png";
constexpr const char* kUnlit = "UI/UI/shop_goumai_di2.png";

// The tests open the screen on a tab, act through real taps, keys or notifications, and then read
// the result from the screen, the database or the live-screen pointers. A change of scene shows up
// in two stages: the pointer to the new screen is set at once, while the running scene changes
// only after a frame has been stepped.
class TeamScreen : public TeamScreenFixture {
protected:
    // Looks the button up afresh on the screen now live, so it still fits after a test has opened
    // another one.
    engine::ui::Widget* frameButton(int tag) { return WidgetSearch::seekWidgetByTag(screen(), tag); }
};

TEST_F(TeamScreen, EachTabOpensWithItsPanelAndItsTabLit) {
    struct Case {
        int tab;
        const char* roleTab;
        const char* petTab;
        size_t items;  // nine roles and the closing card; the draw card, nine pets and the closing card
    };
    // Item counts: nine roles and a closing card make 10; the draw card, nine pets and a closing
    // card make 11.
    const Case cases[] = {{SelectScene::kRoleTab, kLit, kUnlit, 10}, {SelectScene::kPetTab, kUnlit, kLit, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        SelectScene* team = open(c.tab);
        ASSERT_NE(team, nullptr);
        EXPECT_EQ(team->getCurrentTab(), c.tab);
        EXPECT_EQ(team->getRoleTabButton()->getNormalPicture(), c.roleTab);
        EXPECT_EQ(team->getPetTabButton()->getNormalPicture(), c.petTab);
        EXPECT_EQ(team->getCardList()->getItems().size(), c.items);
    }
}

TEST_F(TeamScreen, TheShopsOtherTabsAreHiddenAndTheCaptionsStandOnTheButtons) {
    SelectScene* team = open(SelectScene::kRoleTab);
    for (const char* hidden : {"shop1_goumaitl_di", "shop1_goumaijinbi_di"})
        EXPECT_FALSE(WidgetSearch::seekWidgetByName(team, hidden)->isVisible()) << hidden;
    struct Case {
        int tag;
        const char* key;
        engine::Color4B outline;
    };
    const Case cases[] = {{SelectScene::kBackTag, "return_1", {242, 160, 16, 255}},
                          {SelectScene::kRoleTab, "role_1", {64, 121, 175, 255}},
                          {SelectScene::kPetTab, "pet_1", {64, 121, 175, 255}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        engine::Node* button = frameButton(c.tag);
        ASSERT_NE(button, nullptr);
        // The caption is a sibling of its button, not a child, and is recognised by its translated
        // text. Sharing a parent is also what lets the two positions be compared directly.
        engine::Label* caption = nullptr;
        for (engine::Node* child : button->getParent()->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child); label && label->getString() == text(c.key))
                caption = label;
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getPosition(), button->getPosition());
        EXPECT_EQ(caption->getOutlineColor(), c.outline);
        EXPECT_EQ(caption->getSystemFontSize(), 30);
    }
}

TEST_F(TeamScreen, ATapOnTheShowingTabDoesNothingNotEvenASound) {
    for (int tab : {SelectScene::kRoleTab, SelectScene::kPetTab}) {
        SCOPED_TRACE(tab);
        SelectScene* team = open(tab);
        // Kept to compare by address afterwards: a rebuilt panel would have new cards even if it
        // looked the same.
        engine::ui::Widget* firstCard = team->getCardList()->getItem(0);
        // Drops the sounds made up to here, so the count covers the tap alone.
        clearSounds();
        tapOn(frameButton(tab));
        EXPECT_EQ(chooseSounds(), 0);
        EXPECT_EQ(team->getCardList()->getItem(0), firstCard) << "the panel was rebuilt";
    }
}

TEST_F(TeamScreen, TheTabsSwitchPanelsAndOnlyThePetTabNeedsAFirstRunner) {
    struct Case {
        std::vector<int> team;
        int from, tapped, showing;
        bool message;
    };
    // The four cases cross a full and an empty team with both directions. Only role to pet with an
    // empty first place is refused, leaving the role panel up with a message.
    const Case cases[] = {
        {{110001, -1, -1}, SelectScene::kRoleTab, SelectScene::kPetTab, SelectScene::kPetTab, false},
        {{110001, -1, -1}, SelectScene::kPetTab, SelectScene::kRoleTab, SelectScene::kRoleTab, false},
        {{-1, -1, -1}, SelectScene::kRoleTab, SelectScene::kPetTab, SelectScene::kRoleTab, true},
        {{-1, -1, -1}, SelectScene::kPetTab, SelectScene::kRoleTab, SelectScene::kRoleTab, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.tapped));
        setTeam(c.team);
        SelectScene* team = open(c.from);
        clearSounds();
        tapOn(frameButton(c.tapped));
        // The refused tap makes its sound too, unlike a tap on the tab already showing.
        EXPECT_EQ(chooseSounds(), 1);
        EXPECT_EQ(team->getCurrentTab(), c.showing);
        EXPECT_EQ(team->getCardList()->getItems().size(), c.showing == SelectScene::kRoleTab ? 10u : 11u);
        EXPECT_EQ(dialogs(), c.message ? std::vector<std::string>{text("nomember_1")} : std::vector<std::string>{});
        // The message has to be removed before the next case, whose dialog list must hold only its
        // own.
        for (PopLayer* pop : onScene<PopLayer>()) {
            EXPECT_EQ(pop->getLocalZOrder(), 128);
            pop->removeFromParent();
        }
    }
}

TEST_F(TeamScreen, TheBackKeyLeavesOnceAndAfterTheNoMemberMessageStillWorks) {
    setTeam({-1, -1, -1});
    open(SelectScene::kRoleTab);
    keyBack();
    EXPECT_EQ(dialogs(), std::vector<std::string>{text("nomember_1")});
    // A requested change of scene takes effect on a frame, so without this step the check below
    // would pass even if the key had left the screen.
    stepFrames(1);
    EXPECT_NE(screen(), nullptr) << "still on the team screen";
    // The message over the screen answers the next keys: it closes, and never stacks.
    for (int press = 0; press < 3; ++press) {
        keyBack();
        EXPECT_EQ(dialogs().size(), press % 2 == 0 ? 0u : 1u) << "press " << press;
    }
    EXPECT_NE(screen(), nullptr);

    // The team is changed under the open screen, so the key must look at the team when it is
    // pressed, not when the screen was built.
    setTeam({110001, -1, -1});
    keyBack();
    // The lobby is found here before it runs, because building it already sets the pointer.
    ReadyScene* lobby = dynamic_cast<ReadyScene*>(state()->liveReadyScene);
    ASSERT_NE(lobby, nullptr) << "the key works after the message";
    // Pressed in the same frame, while the old screen still runs. A second lobby would replace the
    // pointer compared below.
    keyBack();
    EXPECT_EQ(state()->liveReadyScene, lobby) << "a second key asks for no second lobby";
    stepFrames(1);
    EXPECT_NE(runningScreen<ReadyScene>(), nullptr);
    EXPECT_EQ(state()->liveSelectScene, nullptr);
}

TEST_F(TeamScreen, TheBackButtonLeavesOnceAndNeedsAFirstRunner) {
    setTeam({-1, -1, -1});
    SelectScene* team = open(SelectScene::kPetTab);
    tapOn(frameButton(SelectScene::kBackTag));
    EXPECT_EQ(dialogs(), std::vector<std::string>{text("nomember_1")});
    EXPECT_EQ(state()->liveReadyScene, nullptr);
    // Asserted before the first element is taken, since indexing an empty vector is undefined.
    ASSERT_EQ(onScene<PopLayer>().size(), 1u);
    // Clears the message away so that the next tap meets the back button again.
    onScene<PopLayer>()[0]->removeFromParent();

    setTeam({110001, -1, -1});
    engine::Node* back = frameButton(SelectScene::kBackTag);
    tapOn(back);
    // The tab value doubles as the mark of leaving: after an accepted tap it holds the back
    // button's tag, not that of a panel.
    EXPECT_EQ(team->getCurrentTab(), SelectScene::kBackTag);
    ReadyScene* lobby = dynamic_cast<ReadyScene*>(state()->liveReadyScene);
    ASSERT_NE(lobby, nullptr);
    // The way out can be asked for by button and by key, so both are tried again before the frame
    // that changes the scene.
    tapOn(back);
    keyBack();
    EXPECT_EQ(state()->liveReadyScene, lobby);
    stepFrames(1);
    EXPECT_NE(runningScreen<ReadyScene>(), nullptr);
}

TEST_F(TeamScreen, TheSweetsAndCoinsButtonsOpenTheShopThatLeadsBackToThisTab) {
    struct Case {
        int tab, button, panel;
    };
    // The two cases differ in tab as well as in button, so a fixed return tab or a fixed shop
    // panel would fail one of them.
    const Case cases[] = {{SelectScene::kRoleTab, SelectScene::kSweetsTag, 0},
                          {SelectScene::kPetTab, SelectScene::kCoinsTag, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        open(c.tab);
        tapOn(frameButton(c.button));
        stepFrames(1);
        ShopScene* shop = runningScreen<ShopScene>();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->getCurrentPanel(), c.panel);
        EXPECT_EQ(shop->getReturnTo(), c.tab);
    }
}

TEST_F(TeamScreen, TheDiamondsButtonOffersTheSixthDiamondPack) {
    SelectScene* team = open(SelectScene::kRoleTab);
    tapOn(frameButton(SelectScene::kDiamondsTag));
    std::vector<OfferLayer*> offers = onScene<OfferLayer>();
    ASSERT_EQ(offers.size(), 1u);
    // The offer is checked by number first, then by what it pays: taking it must move both the
    // stored diamonds and the label on the open screen to 620.
    EXPECT_EQ(offers[0]->getOffer(), 11);
    offers[0]->take();
    EXPECT_EQ(money().diamonds, 620);
    EXPECT_EQ(team->getTopBar().getDiamondLabel()->getString(), "620");
}

TEST_F(TeamScreen, TheEnvelopeOpensTheMailboxOverTheScreen) {
    SelectScene* team = open(SelectScene::kRoleTab);
    tapOn(frameButton(SelectScene::kMailTag));
    std::vector<MessageLayer*> mailboxes = onScene<MessageLayer>();
    ASSERT_EQ(mailboxes.size(), 1u);
    // The mailbox is a layer on the same scene, so the high order keeps it above the screen and
    // the tab under it stays as it was.
    EXPECT_EQ(mailboxes[0]->getLocalZOrder(), 255);
    EXPECT_EQ(team->getCurrentTab(), SelectScene::kRoleTab);
}

TEST_F(TeamScreen, NotificationsRefreshTheWalletAndTheBadge) {
    // Two waiting bonuses are stored before the screen opens, so the badge has to count them while
    // it is being built.
    db()->setDailyTaskBonusID(230001);
    db()->setDailyTaskBonusID(230002);
    SelectScene* team = open(SelectScene::kRoleTab);
    engine::Label* badge = team->getTopBar().getMailBadgeLabel();
    EXPECT_EQ(badge->getString(), "2");
    // The amounts are added to the purse, in the order sweets, coins, diamonds: 3 more sweets make
    // 8 and 40 more coins make 1040. The 5 diamonds show in the later sum.
    db()->setMoney(3, 40, 5);
    engine::NotificationCenter::getInstance()->postNotification("notification_update_money");
    EXPECT_EQ(team->getTopBar().getCoinLabel()->getString(), "1040");
    EXPECT_EQ(team->getTopBar().getSweetLabel()->getString(), "8");
    // An id of -1 marks an empty place, so one of the two bonuses is left to count.
    db()->pendingBonusIds[0] = -1;  // claimed in the mailbox
    db()->setMoney(0, 0, 7);
    // The bonus notification must refresh the wallet as well as the badge: 5 + 7 gives the 12
    // diamonds checked next.
    engine::NotificationCenter::getInstance()->postNotification("notification_update_bonus");
    EXPECT_EQ(team->getTopBar().getDiamondLabel()->getString(), "12");
    EXPECT_EQ(badge->getString(), "1");
    db()->pendingBonusIds[1] = -1;
    engine::NotificationCenter::getInstance()->postNotification("notification_update_bonus");
    // With nothing waiting the badge is hidden, not shown as a zero.
    EXPECT_FALSE(badge->isVisible());
}

TEST_F(TeamScreen, TheLiveScreenIsClearedOnlyByTheScreenItNames) {
    open(SelectScene::kRoleTab);
    SelectScene* first = screen();
    // Building the second screen already moves the live pointer to it, while the first is still
    // running.
    engine::Scene* second = SelectScene::scene(SelectScene::kPetTab);  // built, not yet shown
    SelectScene* newer = dynamic_cast<SelectScene*>(state()->liveSelectScene);
    ASSERT_NE(newer, first);
    // The first screen ends here, after the pointer has moved on. A screen that cleared the
    // pointer without comparing it to itself would wipe out the newer one.
    runScene(second);
    EXPECT_EQ(state()->liveSelectScene, newer) << "the old screen's end must not clear the new one";
    runEmptyScene();
    EXPECT_EQ(state()->liveSelectScene, nullptr);
}

TEST_F(TeamScreen, AScreenReplacedBeforeItShowedHearsNoMoreNotifications) {
    open(SelectScene::kRoleTab);
    // Two replacements without a frame between them: the first new screen is built and dropped
    // without ever being shown, so clean-up tied only to leaving the stage would not run for it.
    director().replaceScene(SelectScene::scene(SelectScene::kPetTab));
    director().replaceScene(SelectScene::scene(SelectScene::kRoleTab));  // the pets one goes unseen
    stepFrames(2);
    // An observer left behind by the dropped screen would be called here on an object that is
    // gone, so getting through the loop is the main check. The tab is read afterwards to see that
    // the shown screen kept its panel.
    for (const char* name : {"notification_update_money", "notification_update_bonus", "notification_update_guide",
                             "notification_update_package1", "notification_update_package2"})
        engine::NotificationCenter::getInstance()->postNotification(name);
    EXPECT_EQ(screen()->getCurrentTab(), SelectScene::kRoleTab);
}

TEST_F(TeamScreen, WithoutItsFrameTheScreenStillLeadsBack) {
    // The resource root has to change before the screen opens, since the layout files are read
    // while it is built.
    engine::FileUtils::getInstance()->setResourceRoot(resourcesWithout(folder_.file("res"), {SelectScene::kFrameFile}));
    SelectScene* team = open(SelectScene::kRoleTab);
    ASSERT_NE(team, nullptr);
    // The card list comes from the frame file and is null without it, whereas the wallet bar and
    // the back key do not depend on that file.
    EXPECT_EQ(team->getCardList(), nullptr);
    EXPECT_NE(team->getTopBar().getBar(), nullptr);
    keyBack();
    stepFrames(1);
    EXPECT_NE(runningScreen<ReadyScene>(), nullptr);
}

TEST_F(TeamScreen, WithoutACardLayoutTheTabShowsNoCardsAndTheWayBackStays) {
    struct Case {
        const char* missing;
        int tab;
        size_t items;  // what the list still holds
    };
    // Full panels hold 10 and 11 items. A missing closing or draw card costs just that one item,
    // but a missing role card layout takes the closing card along and leaves 0, and a missing pet
    // card layout leaves 1 of 11.
    const Case cases[] = {
        {SelectScene::kRoleCardFile, SelectScene::kRoleTab, 0}, {SelectScene::kRoleMoreFile, SelectScene::kRoleTab, 9},
        {SelectScene::kDrawCardFile, SelectScene::kPetTab, 10}, {SelectScene::kPetCardFile, SelectScene::kPetTab, 1},
        {SelectScene::kPetMoreFile, SelectScene::kPetTab, 10},
    };
    // Gives each case its own resource folder, res1 to res5, so the file left out in one case is
    // not also missing from the next.
    int folder = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        engine::FileUtils::getInstance()->setResourceRoot(
            resourcesWithout(folder_.file("res" + std::to_string(++folder)), {c.missing}));
        SelectScene* team = open(c.tab);
        ASSERT_NE(team, nullptr);
        EXPECT_EQ(team->getCardList()->getItems().size(), c.items);
        // A count of at least 9 means that the cards themselves were built. Without the pet layout
        // one item remains, yet no pet card may be handed out, and a panel must not hand out the
        // other tab's cards.
        EXPECT_EQ(team->getRoleCard(0) != nullptr, c.tab == SelectScene::kRoleTab && c.items >= 9);
        EXPECT_EQ(team->getPetCard(0) != nullptr, c.tab == SelectScene::kPetTab && c.items >= 9);
        keyBack();
        stepFrames(1);
        EXPECT_NE(runningScreen<ReadyScene>(), nullptr);
    }
}

TEST_F(TeamScreen, TheClosingCardsTitlesStayOnTheirPlates) {
    struct Case {
        int tab;
        const char* holder;
        const char* plate;
        const char* title;
    };
    const Case cases[] = {{SelectScene::kRoleTab, "roleSceneContent2_di", "roleSceneContent2_mingzi", "more_roles_1"},
                          {SelectScene::kPetTab, "roleSceneContent_dib", "roleSceneContent_mingzi", "more_pets_1"}};
    constexpr float kMargin = 8;  // points from the title to each end of its plate
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        SelectScene* team = open(c.tab);
        // Calling `back()` on an empty list is undefined, so the list is asserted first. The
        // closing card is its last item.
        ASSERT_FALSE(team->getCardList()->getItems().empty());
        engine::ui::Widget* holder =
            engine::ui::WidgetSearch::seekWidgetByName(team->getCardList()->getItems().back(), c.holder);
        ASSERT_NE(holder, nullptr);
        EXPECT_TRUE(standsOnPlate(labelIn(holder, text(c.title)), holder->getChildByName(c.plate), kMargin));
    }
}

TEST_F(TeamScreen, AnUnknownTabBuildsNoPanel) {
    SelectScene* team = open(5);
    ASSERT_NE(team, nullptr);
    EXPECT_TRUE(team->getCardList()->getItems().empty());
    // The current tab is still 5, so this tap does not count as one on the showing tab and builds
    // the role panel.
    tapOn(frameButton(SelectScene::kRoleTab));
    EXPECT_EQ(team->getCardList()->getItems().size(), 10u);
}

}  // namespace
