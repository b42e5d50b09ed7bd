// The lobby: where each button leads, the live-lobby record, the notifications it
// hears while it is up, its key and touches, and what it loads and unloads.
#include "Scenes/Lobby/ReadyScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scenes/Lobby/SettingLayer.h"
#include "Scenes/Rewards/MessageLayer.h"
#include "Scenes/Shared/OfferLayer.h"
#include "Scenes/Shop/ShopScene.h"
#include "Scenes/Team/DrawPetLayer.h"
#include "Scenes/Team/SelectScene.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioLog.h"
#include "engine/base/Ref.h"
#include "engine/input/TouchListenerOneByOne.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetSearch.h"
#include "tests/support/MenuFixture.h"
#include "tests/support/ResourcesWithout.h"

namespace {

constexpr long long kNow = 1780000000;  // a time of day far from midnight in any zone

// Starts each test from a quiet lobby: the clock stands still, the tutorial is at 100 and the
// day's gift is taken, so no overlay is in the way of the buttons. The tests then tap widgets
// found by name or post notifications, and read the result from the layers on the running scene,
// from the screen that is running, or from the live lobby recorded in the game state.
class Lobby : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        GameClock::setSource([] { return kNow; });
        // No time has passed for sweets to grow back; the test of the countdown moves this into
        // the past itself.
        db()->setSweetTime(kNow);
        db()->setDailyBonusTime(kNow);  // today's login gift is taken: it would cover the lobby
        state()->guideStep = 100;
    }
    ReadyScene* open() {
        runScene(ReadyScene::scene());
        return runningScreen<ReadyScene>();
    }
    static engine::ui::Widget* widget(engine::Node* root, const char* name) {
        return engine::ui::WidgetSearch::seekWidgetByName(root, name);
    }
    // Lists the effects in the order they were played and leaves out the log's other calls. The
    // log keeps growing, so a test has to clear it just before the action it wants to check.
    static std::vector<std::string> effectsPlayed() {
        std::vector<std::string> files;
        for (const engine::AudioCall& call : engine::AudioEngine::getInstance()->getSilentLog()->getCalls())
            if (call.op == engine::AudioOp::PlayEffect) files.push_back(call.file);
        return files;
    }
};

// The outcomes show at two moments. A layer is on the scene as soon as the tap is done, while a
// change of screen needs one more frame, so the checks are split around stepFrames.
TEST_F(Lobby, EachButtonLeadsWhereItsTagSays) {
    enum Outcome { Shop, Team, Offer, Settings, Mailbox, PetDraw, Flip, Nothing };
    struct Case {
        const char* button;
        Outcome outcome;
        int panel;  // the shop's panel or the team screen's tab
    };
    // The panel is read only for Shop and Team; the zeros in the other rows are filler. Some
    // buttons share a goal: Button_gift and draw_button both open shop panel 3.
    const Case cases[] = {
        {"Button_sweet", Shop, 0},
        {"Button_coin", Shop, 1},
        {"Button_gift", Shop, 3},
        {"draw_button", Shop, 3},
        {"Button_diamond", Offer, 0},
        {"Button_26", Team, SelectScene::kRoleTab},
        {"ready_secondanniu", Team, SelectScene::kRoleTab},
        {"ready_thirdanniu", Team, SelectScene::kRoleTab},
        {"Button_select", Team, SelectScene::kRoleTab},
        {"Button_pet", Team, SelectScene::kPetTab},
        {"set_button", Settings, 0},
        {"ready_xingfeng_0", Mailbox, 0},
        {"frend_button", PetDraw, 0},
        {"ready_fh_anniu_1", Flip, 0},
        {"ready_dj_anniu_1_0", Nothing, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // A new lobby for each row, since the tap before may have left for another screen or put a
        // layer on top.
        ReadyScene* lobby = open();
        ASSERT_NE(lobby, nullptr);
        engine::ui::Widget* button = widget(lobby, c.button);
        ASSERT_NE(button, nullptr);
        // Drops what the opening and the earlier rows played, so that only the tap's own sound is
        // compared.
        engine::AudioEngine::getInstance()->getSilentLog()->clear();
        // Taken between opening and tapping, so any layer the tap adds to the scene changes the
        // count.
        const size_t layers = director().getRunningScene()->getChildrenCount();
        tapOn(button);
        if (c.outcome == Offer) {
            std::vector<OfferLayer*> offers = onScene<OfferLayer>();
            ASSERT_EQ(offers.size(), 1u);
            EXPECT_EQ(offers[0]->getOffer(), 11);
            EXPECT_EQ(offers[0]->getLocalZOrder(), OfferLayer::kScreenZ);
        } else if (c.outcome == Settings) {
            std::vector<SettingLayer*> panels = onScene<SettingLayer>();
            ASSERT_EQ(panels.size(), 1u);
            EXPECT_EQ(panels[0]->getLocalZOrder(), 255);
        } else if (c.outcome == Mailbox) {
            std::vector<MessageLayer*> mailboxes = onScene<MessageLayer>();
            ASSERT_EQ(mailboxes.size(), 1u);
            EXPECT_EQ(mailboxes[0]->getLocalZOrder(), 0);
        } else if (c.outcome == PetDraw) {
            std::vector<DrawPetLayer*> draws = onScene<DrawPetLayer>();
            ASSERT_EQ(draws.size(), 1u);
            EXPECT_EQ(draws[0]->getTag(), 366);
            EXPECT_EQ(draws[0]->getLocalZOrder(), 125);
        } else {
            EXPECT_EQ(director().getRunningScene()->getChildrenCount(), layers) << "no layer over the lobby";
        }
        // The tab of the panel that is showing has no handler at all.
        const bool showingTab = c.button == std::string("ready_dj_anniu_1_0");
        EXPECT_EQ(effectsPlayed(),
                  showingTab ? std::vector<std::string>{} : std::vector<std::string>{"sound_ogg/choose.OGG"});
        stepFrames(1);
        switch (c.outcome) {
            case Shop:
                ASSERT_NE(runningScreen<ShopScene>(), nullptr);
                EXPECT_EQ(runningScreen<ShopScene>()->getCurrentPanel(), c.panel);
                EXPECT_EQ(runningScreen<ShopScene>()->getReturnTo(), 0);
                break;
            case Team:
                ASSERT_NE(runningScreen<SelectScene>(), nullptr);
                EXPECT_EQ(runningScreen<SelectScene>()->getCurrentTab(), c.panel);
                break;
            case Flip:
                // The turn has only begun after one frame, so it is recognised by an action still
                // running on the panel.
                EXPECT_EQ(runningScreen<ReadyScene>(), lobby);
                EXPECT_GT(lobby->getPropPanel()->getNumberOfRunningActions(), 0u) << "the prop panel turns away";
                break;
            case Offer:
            case Settings:
            case Mailbox:
            case PetDraw:
            case Nothing:
                // These outcomes leave the lobby running with its prop panel at rest, which
                // catches a button that opens its layer and also turns the panel.
                EXPECT_EQ(runningScreen<ReadyScene>(), lobby);
                EXPECT_TRUE(lobby->getPropPanel()->isVisible());
                EXPECT_EQ(lobby->getPropPanel()->getNumberOfRunningActions(), 0u) << "no flip";
                break;
        }
    }
}

// The widget that takes the touch and the icon that changes are two different widgets, so each row
// names both.
TEST_F(Lobby, ABarIconLooksPressedUntilTheReleaseOnItsButton) {
    struct Case {
        const char* touch;
        const char* icon;
        const char* normal;
        const char* pressed;
    };
    const Case cases[] = {
        {"frend_button", "rankingScene_yaoqinghaoyou", "UI/UI/rankingScene_xitongjiangli.png",
         "UI/UI/rankingScene_xitongjiangli_2.png"},
        {"draw_button", "rankingScene_xitongjiangli", "UI/UI/rankingScene_shop.png", "UI/UI/rankingScene_shop_2.png"},
        {"set_button", "rankingScene_shezhianniu_2", "UI/UI/rankingScene_shezhianniu.png",
         "UI/UI/rankingScene_shezhianniu_2.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.touch);
        ReadyScene* lobby = open();
        auto* icon = dynamic_cast<engine::ui::Button*>(widget(lobby, c.icon));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getNormalPicture(), c.normal);
        const engine::Vec2 on = centreOf(widget(lobby, c.touch));
        auto* touches = director().getEventDispatcher();
        touches->touchBegan(1, on);
        EXPECT_EQ(icon->getNormalPicture(), c.pressed);
        // The two pictures trade places for the press: the pressed one becomes the normal one and
        // the other way round.
        EXPECT_EQ(icon->getPressedPicture(), c.normal);
        touches->touchEnded(1, {on.x, on.y + 200});  // slid off: cancelled
        EXPECT_EQ(icon->getNormalPicture(), c.pressed) << "a cancelled press keeps the pressed look";
        // A second, full press starts from the pressed look that the cancelled one left behind,
        // and the release on the button puts both pictures back in their places.
        touches->touchBegan(1, on);
        touches->touchEnded(1, on);
        EXPECT_EQ(icon->getNormalPicture(), c.normal);
        EXPECT_EQ(icon->getPressedPicture(), c.pressed);
        EXPECT_EQ(icon->getDisabledPicture(), "");
    }
}

// A lobby becomes the live one when it is created. At its end it may clear the record only if the
// record still names that same lobby.
TEST_F(Lobby, TheLiveLobbyIsTheNewestOfTwo) {
    // These pointers hold the scenes without running them, so the test decides which lobby ends
    // first.
    engine::RefPtr<engine::Scene> first(ReadyScene::scene());
    ReadyScene* firstLobby = dynamic_cast<ReadyScene*>(state()->liveReadyScene);
    engine::RefPtr<engine::Scene> second(ReadyScene::scene());
    ReadyScene* secondLobby = dynamic_cast<ReadyScene*>(state()->liveReadyScene);
    ASSERT_NE(firstLobby, nullptr);
    EXPECT_NE(secondLobby, firstLobby);
    first.reset();
    stepFrames(1);  // the first lobby dies with the frame's autorelease pool
    EXPECT_EQ(state()->liveReadyScene, secondLobby) << "an older lobby's end keeps the newer one";
    second.reset();
    stepFrames(1);
    EXPECT_EQ(state()->liveReadyScene, nullptr);

    // The same through the director: a lobby replaced by a lobby.
    ReadyScene* shown = open();
    ReadyScene* next = nullptr;
    // The new lobby is created, and so recorded, before the old one goes with the next frame. An
    // old lobby that cleared the record without looking whose it is would wipe out its successor
    // here.
    director().replaceScene(ReadyScene::scene());
    // Read before the frame, to compare with the record once the old lobby has left.
    next = dynamic_cast<ReadyScene*>(state()->liveReadyScene);
    stepFrames(1);
    EXPECT_NE(next, shown);
    EXPECT_EQ(state()->liveReadyScene, next);
    EXPECT_EQ(runningScreen<ReadyScene>(), next);
}

TEST_F(Lobby, NotificationsRefreshTheWalletAndBadgeWhileItIsUp) {
    // Two waiting bonuses give a badge of 2. An entry of -1 is not counted, so {-1, 230002}
    // further down gives 1.
    db()->pendingBonusIds = {230001, 230002};
    ReadyScene* lobby = open();
    const TopBar& bar = lobby->getTopBar();
    EXPECT_EQ(bar.getMailBadgeLabel()->getString(), "2");
    auto* center = engine::NotificationCenter::getInstance();

    // The amounts are added to the wallet: 250 on top of the 1000 coins it starts with gives 1250,
    // and the 3 diamonds added further down turn 7 into 10.
    db()->setMoney(0, 250, 7);
    center->postNotification("notification_update_money");
    EXPECT_EQ(bar.getCoinLabel()->getString(), "1250");
    EXPECT_EQ(bar.getDiamondLabel()->getString(), "7");

    db()->pendingBonusIds = {-1, 230002};
    // No money notification follows this change, so the new diamond number proves that the bonus
    // notification refreshes the wallet as well.
    db()->setMoney(0, 0, 3);
    center->postNotification("notification_update_bonus");
    EXPECT_EQ(bar.getMailBadgeLabel()->getString(), "1");
    EXPECT_EQ(bar.getDiamondLabel()->getString(), "10");
    db()->pendingBonusIds = {-1, -1};
    center->postNotification("notification_update_bonus");
    EXPECT_FALSE(bar.getMailBadgeLabel()->isVisible());
    db()->pendingBonusIds = {230003};
    center->postNotification("notification_update_bonus");
    EXPECT_FALSE(bar.getMailBadgeLabel()->isVisible()) << "never shown again while the lobby lives";

    // Gone from the running scene, the lobby hears nothing more.
    const engine::RefPtr<ReadyScene> kept(lobby);
    runEmptyScene();
    // The label would read 1251 if the lobby were still listening.
    db()->setMoney(0, 1, 0);
    center->postNotification("notification_update_money");
    center->postNotification("notification_update_bonus");
    center->postNotification("notification_update_guide");
    EXPECT_EQ(bar.getCoinLabel()->getString(), "1250");
}

// The Back key and a letter are treated alike, and each release makes a request of its own, hence
// two.
TEST_F(Lobby, AnyKeyAsksToLeaveTheGame) {
    open();
    director().getEventDispatcher()->keyReleased(engine::KeyCode::Back);
    director().getEventDispatcher()->keyReleased(engine::KeyCode::A);
    EXPECT_EQ(bridge().exitRequests, 2);
}

TEST_F(Lobby, ItSwallowsTouchesThatNoButtonTakes) {
    open();
    int heardBelow = 0;
    auto* below = engine::TouchListenerOneByOne::create();
    below->onTouchBegan = [&heardBelow](engine::Touch*, engine::Event*) {
        ++heardBelow;
        return true;
    };
    // At this priority the listener comes after the lobby's, so it hears a touch only when the
    // lobby lets it through.
    director().getEventDispatcher()->addListenerWithFixedPriority(below, 1);
    tap({20, 300});
    EXPECT_EQ(heardBelow, 0);
    runEmptyScene();
    tap({20, 300});
    EXPECT_EQ(heardBelow, 1) << "the lobby's listener leaves with it";
    // The callback refers to the local counter, so the listener must be gone before the test
    // returns.
    director().getEventDispatcher()->removeListener(below);
}

TEST_F(Lobby, ItLoadsTheHeadsAndPropIconsAndUnloadsTheGiftAnimation) {
    auto* animations = engine::ArmatureDataCache::getInstance();
    // The count is compared with the one from before, so another user of the file does not upset
    // the test. The lobby may add one use and has to give it back when it leaves.
    const int before = animations->getFileUseCount(ReadyScene::kGiftAnimationFile);
    open();
    auto* frames = engine::SpriteFrameCache::getInstance();
    // The sprite sheets are checked only while the lobby is up; nothing here asks what becomes of
    // them afterwards.
    EXPECT_TRUE(frames->isSpriteFramesWithFileLoaded("pictures/RolePhotos.plist"));
    EXPECT_TRUE(frames->isSpriteFramesWithFileLoaded("pictures/GameProps.plist"));
    EXPECT_NE(frames->getSpriteFrameByName("xiong.png"), nullptr) << "the run's heads come from here";
    EXPECT_EQ(animations->getFileUseCount(ReadyScene::kGiftAnimationFile), before + 1);
    runEmptyScene();
    EXPECT_EQ(animations->getFileUseCount(ReadyScene::kGiftAnimationFile), before);
}

TEST_F(Lobby, ThePanelsSitUnderTheirRoot) {
    ReadyScene* lobby = open();
    const engine::Size window = director().getWinSize();
    engine::Node* root = lobby->getPanelRoot();
    ASSERT_NE(root, nullptr);
    // The root is off the window's middle by (100, -50), and the panel positions below are
    // relative to it.
    EXPECT_EQ(root->getPosition(), engine::Vec2(window.width / 2 + 100, window.height / 2 - 50));
    EXPECT_EQ(root->getLocalZOrder(), 1);
    engine::ui::Widget* team = lobby->getRolePanel();
    engine::ui::Widget* props = lobby->getPropPanel();
    ASSERT_NE(team, nullptr);
    ASSERT_NE(props, nullptr);
    EXPECT_EQ(team->getParent(), root);
    EXPECT_EQ(props->getParent(), root);
    // The team panel goes to the right of the root's origin and the prop panel to the left: with
    // panels 400 wide they would stand at 157 and -207.
    EXPECT_EQ(team->getPositionX(), team->getContentSize().width / 2 - 43);
    EXPECT_EQ(props->getPositionX(), -props->getContentSize().width / 2 - 7);
    ASSERT_NE(lobby->getRankPanel(), nullptr);
    EXPECT_EQ(lobby->getRankPanel()->getParent(), root);
    // The tutorial's holes: the pet draw's entry and the team entry lie where it cuts them.
    const engine::Vec2 drawHole{props->getPositionX() + root->getPositionX() - 25, root->getPositionY() - 195};
    EXPECT_TRUE(widget(props, "frend_button")->hitTest(drawHole));
    const engine::Vec2 teamHole{root->getPositionX() + 160, root->getPositionY() + 130};
    EXPECT_TRUE(widget(team, "Button_select")->hitTest(teamHole));
}

TEST_F(Lobby, TheSweetsComeBackWhileItIsUp) {
    db()->setMoney(-2, 0, 0);  // 3 sweets
    // At one sweet in 600 seconds, 700 seconds give one, 3 + 1 = 4, and leave 100 seconds towards
    // the next. The timer shows what remains, 500 seconds, as 08:20.
    db()->setSweetTime(kNow - 700);
    ReadyScene* lobby = open();
    engine::Label* timer = lobby->getTopBar().getEnergyTimerLabel();
    EXPECT_EQ(lobby->getTopBar().getSweetLabel()->getString(), "4");
    EXPECT_TRUE(timer->isVisible());
    EXPECT_EQ(timer->getString(), "08:20");
    EXPECT_TRUE(lobby->getEnergy().isCounting());
    // Held so that the countdown can still be asked about after the scene has gone.
    const engine::RefPtr<ReadyScene> kept(lobby);
    runEmptyScene();
    EXPECT_FALSE(lobby->getEnergy().isCounting()) << "leaving stops the countdown";
}

TEST_F(Lobby, WithoutItsPanelsTheLobbyStillLeavesAWayOn) {
    // The resource root has to change before the lobby opens, because the layouts are looked for
    // while it is being built.
    engine::FileUtils::getInstance()->setResourceRoot(
        resourcesWithout(folder_.file("resources"), {"UI/rankingScene1.json", "UI/readyPanel.json"}));
    // This role brings the 5 percent coin bonus expected below, which shows that the bonus does
    // not depend on the panel's layout being there.
    db()->setSelectRoleByIndex(1, 110004);
    ReadyScene* lobby = open();
    ASSERT_NE(lobby, nullptr);
    engine::ui::Widget* spare = lobby->getRolePanel();
    ASSERT_NE(spare, nullptr) << "the team panel's frame with its two ways on";
    std::vector<std::string> buttons;
    for (engine::Node* child : spare->getChildren()) {
        if (dynamic_cast<engine::ui::Button*>(child)) buttons.push_back(child->getName());
    }
    // The whole list is compared, so the frame must hold exactly these two buttons, in this order.
    EXPECT_EQ(buttons, (std::vector<std::string>{"Button_26", "Button_26_0"}));
    EXPECT_EQ(state()->coinBonusTotal, 5) << "the run still gets the team's bonus";
    // This button does not come from the two layouts taken away, so it has to be there and lead to
    // the shop as usual.
    tapOn(widget(lobby, "Button_sweet"));
    stepFrames(1);
    EXPECT_NE(runningScreen<ShopScene>(), nullptr);
}

}  // namespace
