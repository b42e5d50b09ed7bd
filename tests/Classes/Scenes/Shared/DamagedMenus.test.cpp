// Damaged packaged data never traps the player: with a picture, a layout or a layout's
// entrance missing, each way on of the menus still lies where the player sees it on an
// intact screen, still takes the tap and still leads on.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Data/GuideStep.h"
#include "Scenes/Lobby/ReadyScene.h"
#include "Scenes/Lobby/SettingLayer.h"
#include "Scenes/Rewards/GuideTouchLayer.h"
#include "Scenes/Rewards/MessageLayer.h"
#include "Scenes/Run/GameScene.h"
#include "Scenes/Shared/OfferLayer.h"
#include "Scenes/Shop/ShopScene.h"
#include "Scenes/Team/DrawPetLayer.h"
#include "Scenes/Team/SelectScene.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetSearch.h"
#include "tests/support/DrawFixture.h"
#include "tests/support/ResourcesWithout.h"

namespace {

constexpr long long kNow = 1780000000;  // a time of day far from midnight in any zone

// The tests note where buttons lie on intact screens, switch the resource root to a copy with
// something missing or changed, and tap the noted points or the named widgets. The order matters:
// places are taken before the damage, the damage comes before the screen is opened, and repair()
// with an empty scene comes before the next case. The damaged copies lie in the fixture's
// temporary folder, so the root has to leave them before the fixture is torn down.
class DamagedMenus : public DrawFixture {
protected:
    void SetUp() override {
        DrawFixture::SetUp();
        quietLobbyAt(kNow);
    }
    void TearDown() override {
        // Also reached when a failed ASSERT has left a test early, so the damaged root never
        // passes to the next test.
        repair();
        DrawFixture::TearDown();
    }

    /// From now on the packaged data without `missing`; `replaced` files hold the text given.
    void damage(const std::set<std::string>& missing, const std::map<std::string, std::string>& replaced = {}) {
        std::set<std::string> gone = missing;
        // Replaced files are left out of the copy as well, and their new text is written into the
        // gap afterwards.
        for (const auto& [file, text] : replaced) gone.insert(file);
        const std::string folder = resourcesWithout(folder_.file("damaged" + std::to_string(++folders)), gone);
        for (const auto& [file, text] : replaced) std::ofstream(folder + "/" + file) << text;
        // The root moves only once the folder is complete, so nothing is loaded from a half-made
        // copy.
        engine::FileUtils::getInstance()->setResourceRoot(folder);
    }
    static void repair() { engine::FileUtils::getInstance()->setResourceRoot(ANIMALRUN_SOURCE_DIR "/Resources"); }
    /// A packaged layout whose named action is called otherwise: the screen finds no such action.
    static std::string withoutAction(const char* file, const char* action) {
        // Read from the source folder and not through the current root, so the text is intact even
        // while some damage is in force.
        std::string text = TempFolder::read(ANIMALRUN_SOURCE_DIR "/Resources/" + std::string(file));
        const std::string name = "\"name\": \"" + std::string(action) + "\"";
        // The search is for this exact spelling, spaces included, and takes the first match. A
        // layout written with other spacing would fail the check below and not pass unnoticed.
        const size_t at = text.find(name);
        EXPECT_NE(at, std::string::npos) << file << " has no action " << action << " where this test looks";
        // Replacing at npos would throw, so a missing action is reported above and the text is
        // returned unchanged.
        if (at != std::string::npos) text.replace(at, name.size(), "\"name\": \"gone\"");
        return text;
    }

    ReadyScene* openLobby() {
        runScene(ReadyScene::scene());
        return runningScreen<ReadyScene>();
    }
    /// A point the player taps on the widget: inside the box it has on the intact screen, off
    /// its centre (where a widget shrunk to nothing would still be hit).
    static engine::Vec2 placeOf(const engine::Node* widget) {
        const engine::Size size = widget->getContentSize();
        // A widget of 200 by 100 is tapped at (150, 70) in its own space, while its centre is
        // (100, 50).
        return widget->convertToWorldSpace({size.width * 0.75f, size.height * 0.7f});
    }
    /// Where the player taps each named widget of the intact lobby.
    std::map<std::string, engine::Vec2> lobbyPlaces(const std::vector<const char*>& names) {
        std::map<std::string, engine::Vec2> places;
        ReadyScene* lobby = openLobby();
        for (const char* name : names) {
            engine::ui::Widget* widget = engine::ui::WidgetSearch::seekWidgetByName(lobby, name);
            EXPECT_NE(widget, nullptr) << name;
            // A name that is not found gets no entry, so at() in the caller throws and no tap goes
            // to a made-up point.
            if (widget) places[name] = placeOf(widget);
        }
        return places;
    }

    static engine::ui::Widget* widget(engine::Node* root, const char* name) {
        return engine::ui::WidgetSearch::seekWidgetByName(root, name);
    }
    /// The text key of the tutorial overlay on a layer, "" when there is none.
    static std::string overlayOn(engine::Node* layer) {
        for (engine::Node* child : layer->getChildren()) {
            if (auto* overlay = dynamic_cast<GuideTouchLayer*>(child)) return overlay->getTextKey();
        }
        return "";
    }
    /// Past a new overlay's half second of swallowed touches.
    void waitOutTheLock() { stepFrames(31); }

    int folders = 0;
};

TEST_F(DamagedMenus, EveryWayOnOfTheLobbyLeadsOnWithoutItsPictureOrItsTeamPanel) {
    enum Reached { Run, TeamScreen, Shop, Mailbox, RankPanel, Settings, PetDraw };
    struct Case {
        const char* missing;
        const char* button;
        Reached reached;
    };
    const Case cases[] = {
        {"UI/UI/ready_ks_anniu.png", "Button_26_0", Run},
        {"UI/UI/ready_xz_anniu.png", "Button_26", TeamScreen},
        {"UI/UI/ready_tx_di.png", "ready_thirdanniu", TeamScreen},
        {"UI/UI/ready_wutai.png", "Button_select", TeamScreen},
        {"UI/UI/ready_cw_di.png", "Button_pet", TeamScreen},
        {"UI/UI/ready_xingfeng.png", "ready_xingfeng_0", Mailbox},
        {"UI/UI/ready_fh_anniu.png", "ready_fh_anniu_1", RankPanel},
        {"UI/UI/ready_jiahao.png", "Button_sweet", Shop},
        // The bottom bar's picture holds its buttons: without it they stay where they were.
        {"UI/UI/rankingScene_anniulan.png", "draw_button", Shop},
        {"UI/UI/rankingScene_anniulan.png", "set_button", Settings},
        {"UI/UI/rankingScene_anniulan.png", "frend_button", PetDraw},
        // Without the team panel the lobby still has its start and team buttons.
        {ReadyScene::kRolePanelFile, "Button_26_0", Run},
        {ReadyScene::kRolePanelFile, "Button_26", TeamScreen},
    };
    std::vector<const char*> names;
    // A button may appear in several cases; the map that comes back holds it once.
    for (const Case& c : cases) names.push_back(c.button);
    // Taken once, from the intact lobby, before any case does its damage.
    const std::map<std::string, engine::Vec2> places = lobbyPlaces(names);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.missing) + " missing, " + c.button);
        damage({c.missing});
        ReadyScene* lobby = openLobby();
        ASSERT_NE(lobby, nullptr);
        // The tap goes to the point on the intact screen and not to wherever the widget is now, so
        // a button that moved or shrank fails the case.
        tap(places.at(c.button));
        // 40 frames are about 0.67 s, enough for the flip to end before the panels are looked at.
        stepFrames(40);  // a flip between the panels takes 0.6 s
        switch (c.reached) {
            case Run:
                EXPECT_NE(dynamic_cast<GameScene*>(director().getRunningScene()), nullptr);
                break;
            case TeamScreen:
                EXPECT_NE(runningScreen<SelectScene>(), nullptr);
                break;
            case Shop:
                EXPECT_NE(runningScreen<ShopScene>(), nullptr);
                break;
            case Mailbox:
                EXPECT_EQ(onScene<MessageLayer>().size(), 1u);
                break;
            case RankPanel:
                // The rank panel belongs to the lobby itself, so no new scene or layer shows the
                // change; one panel has to be visible and the other hidden.
                ASSERT_NE(lobby->getRankPanel(), nullptr);
                EXPECT_TRUE(lobby->getRankPanel()->isVisible());
                EXPECT_FALSE(lobby->getPropPanel()->isVisible());
                break;
            case Settings:
                EXPECT_EQ(onScene<SettingLayer>().size(), 1u);
                break;
            case PetDraw:
                EXPECT_EQ(onScene<DrawPetLayer>().size(), 1u);
                break;
        }
        repair();
        // An empty scene removes whatever the case opened, so the next lobby and its overlays are
        // counted from nothing.
        runEmptyScene();
    }
}

TEST_F(DamagedMenus, ThePetDrawClosesWithoutItsPicturesAlsoAfterTheDiamondOffer) {
    const char* const cases[] = {"UI/UI/petchouqu_di.png", "UI/UI/petchouqu_tc.png", "UI/UI/petchouqu_tiao.png",
                                 "UI/UI/petchouqu_yaoganqiu.png"};
    DrawPetLayer* intact = openDraw();
    ASSERT_NE(intact, nullptr);
    // The places of the close button and the lever come from an intact machine, which is then
    // dropped before the first picture goes missing.
    const engine::Vec2 closePlace = placeOf(intact->getCloseButton());
    const engine::Vec2 leverPlace = placeOf(intact->getLever());
    runEmptyScene();
    for (const char* missing : cases) {
        SCOPED_TRACE(std::string(missing) + " missing");
        damage({missing});
        ASSERT_NE(openLobby(), nullptr);
        // With no diamonds the lever cannot start a spin and brings up the offer.
        setDiamonds(0);
        ASSERT_NE(openDraw(), nullptr);
        tap(leverPlace);
        std::vector<OfferLayer*> offers = onScene<OfferLayer>();
        ASSERT_EQ(offers.size(), 1u) << "the lever asks for diamonds";
        tapOn(widget(offers[0]->getLayoutRoot(), "offer_decline"));
        stepFrames(1);
        EXPECT_TRUE(onScene<OfferLayer>().empty());
        // Declining must close the offer alone. The machine stays, and its own close button is
        // tested next.
        EXPECT_EQ(onScene<DrawPetLayer>().size(), 1u) << "the offer declined leads back to the machine";
        tap(closePlace);
        stepFrames(1);
        EXPECT_TRUE(onScene<DrawPetLayer>().empty()) << "and the machine closes";
        EXPECT_NE(runningScreen<ReadyScene>(), nullptr);
        repair();
        runEmptyScene();
    }
}

TEST_F(DamagedMenus, TheTutorialsDrawGoesOnWithoutThePrizeCardsLayout) {
    damage({ShowGiftLayer::kLayoutFile});
    // Set before the lobby opens, so that the lobby comes up in this step of the tutorial.
    state()->guideStep = GuideStep::DrawIntro;
    ReadyScene* lobby = openLobby();
    ASSERT_NE(lobby, nullptr);
    // The tutorial's overlay swallows touches for its first half second, so a tap sent at once
    // would be lost; the machine's overlay needs the same wait before the pull.
    waitOutTheLock();
    tapOn(widget(lobby, "frend_button"));
    std::vector<DrawPetLayer*> draws = onScene<DrawPetLayer>();
    ASSERT_EQ(draws.size(), 1u);
    waitOutTheLock();
    pull(draws[0]);
    ASSERT_NE(spinUntilPrize(), nullptr);
    // The card has no layout and so no button to tap. It has to leave by itself within these
    // frames and take the machine with it.
    stepFrames(2);
    EXPECT_EQ(state()->guideStep, GuideStep::TeamAgain);
    EXPECT_TRUE(onScene<ShowGiftLayer>().empty());
    EXPECT_TRUE(onScene<DrawPetLayer>().empty()) << "the machine went with the card";
    EXPECT_EQ(overlayOn(lobby), "newbie_text_13") << "the lobby shows the next step";
    restart();
    // The index counts back from 140009, so 8 stands for pet 140001. It is read after a restart
    // and so comes from the stored profile.
    EXPECT_TRUE(db()->getPetLockByIndex(140009 - 140001)) << "the prize is kept";
}

TEST_F(DamagedMenus, LayersWhoseButtonsWaitForAnEntranceWorkWithoutIt) {
    enum Layer { Mailbox, PrizeCard };
    struct Case {
        const char* file;
        const char* entrance;
        Layer layer;
    };
    const Case cases[] = {{MessageLayer::kLayoutFile, MessageLayer::kEntrance, Mailbox},
                          {ShowGiftLayer::kLayoutFile, "chuchang", PrizeCard}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " without " + c.entrance);
        // Only the name of the entrance changes. The rest of the layout is the packaged one, so
        // the buttons exist but the action they wait for is never found.
        damage({}, {{c.file, withoutAction(c.file, c.entrance)}});
        ReadyScene* lobby = openLobby();
        ASSERT_NE(lobby, nullptr);
        if (c.layer == Mailbox) {
            // The claim has to be pending before the mailbox opens, so that its list has an item
            // to tap.
            db()->pendingBonusIds = {230001};
            tapOn(widget(lobby, "ready_xingfeng_0"));
            std::vector<MessageLayer*> mailboxes = onScene<MessageLayer>();
            ASSERT_EQ(mailboxes.size(), 1u);
            // The list is looked at one frame after the mailbox opens, not in the same call.
            stepFrames(1);
            ASSERT_NE(mailboxes[0]->getList(), nullptr);
            tapOn(widget(mailboxes[0]->getList()->getItem(0), "Button_11"));
            // A claimed entry turns into -1 while the mailbox is open; the list of ids is empty
            // only after the exit, as checked below.
            EXPECT_EQ(db()->pendingBonusIds, std::vector<int>{-1}) << "the claim is taken";
            tapOn(widget(mailboxes[0]->getLayoutRoot(), "messagePanel1_exit"));
            EXPECT_TRUE(onScene<MessageLayer>().empty());
            EXPECT_TRUE(db()->pendingBonusIds.empty());
        } else {
            // A pull costs 30 diamonds, so this pays for exactly one and the lever spins without
            // an offer.
            setDiamonds(30);
            DrawPetLayer* draw = openDraw();
            ASSERT_NE(draw, nullptr);
            pull(draw);
            ShowGiftLayer* prize = spinUntilPrize();
            ASSERT_NE(prize, nullptr);
            stepFrames(1);
            // This button closes the card and the machine together, which returns the player to
            // the lobby.
            tapOn(widget(prize->getLayoutRoot(), "rebornScene_back"));
            EXPECT_TRUE(onScene<ShowGiftLayer>().empty());
            EXPECT_TRUE(onScene<DrawPetLayer>().empty());
        }
        EXPECT_NE(runningScreen<ReadyScene>(), nullptr);
        repair();
        runEmptyScene();
    }
}

}  // namespace
