/*
 * Checks what the HUD shows during a run: team heads, numbers, bonus bar, captions, gift offers
 * and the placement of its parts at several window sizes. Tests put team, screen size or tutorial
 * state in place first, then start the run, then call the HUD and read its widgets back. Two go
 * further: one compares rendered pixels with and without the HUD, another swaps in a HUD built
 * from a missing or nearly empty layout. Gift tests follow the pending offer through the dialog to
 * the next step or the lobby.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "Scenes/Lobby/ReadyScene.h"
#include "Scenes/Run/DistanceSign.h"
#include "Scenes/Run/ScoreRank.h"
#include "Scenes/Shared/OfferLayer.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "tests/support/DrawnBox.h"
#include "tests/support/HeadlessRenderer.h"
#include "tests/support/HudFixture.h"
#include "tests/support/ScreenSizes.h"

namespace {

// Tint expected both on heads of members still waiting and on heads dimmed with dimRolesHead.
constexpr engine::Color3B kSpent{75, 75, 75};

// Extends the shared HUD fixture with a way to choose the team and to find an open offer dialog.
class HudDisplay : public HudFixture {
protected:
    // Writes all three slots, with -1 for an empty one, so nobody from an earlier team stays
    // behind. The tests call it before startRun, since loading the run already shows the team's
    // heads.
    void setTeam(int first, int second, int third) {
        const int team[3] = {first, second, third};
        for (int slot = 0; slot < 3; ++slot) db()->setSelectRoleByIndex(slot, team[slot]);
    }

    // Returns the first offer dialog among the HUD's direct children, or null. A dialog that was
    // answered may still be found until a frame has run, so callers step one before expecting
    // null.
    OfferLayer* offerShown() const {
        for (engine::Node* child : hud->getChildren()) {
            if (auto* offer = dynamic_cast<OfferLayer*>(child)) return offer;
        }
        return nullptr;
    }
};

// Head slots are numbered by team order, while the layout's images are filled so that the last
// member sits in Image_13. A team of two therefore has slot 1 in Image_12 and slot 2 in Image_13.
TEST_F(HudDisplay, ShortTeamsFillTheHeadPlacesFromTheRight) {
    struct Case {
        int team[3];
        const char* places[3];  // layout image of head slots 1..3
        bool shown[3];          // Image_11, Image_12, Image_13
    };
    // Slots past the end of the team also answer Image_13 and not null: with one member, slots 1,
    // 2 and 3 are all the same widget.
    const Case cases[] = {
        {{110004, -1, -1}, {"Image_13", "Image_13", "Image_13"}, {false, false, true}},
        {{110004, 110001, -1}, {"Image_12", "Image_13", "Image_13"}, {false, true, true}},
        {{110004, 110001, 110009}, {"Image_11", "Image_12", "Image_13"}, {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.places[0]);
        setTeam(c.team[0], c.team[1], c.team[2]);
        startRun();
        for (int slot = 1; slot <= 3; ++slot) {
            ASSERT_NE(hud->getHeadSlot(slot), nullptr);
            EXPECT_EQ(hud->getHeadSlot(slot)->getName(), c.places[slot - 1]) << "slot " << slot;
        }
        // Loading the run shows the heads of the team.
        for (int i = 0; i < 3; ++i) {
            const char* place = i == 0 ? "Image_11" : i == 1 ? "Image_12" : "Image_13";
            EXPECT_EQ(hud->getLayoutRoot()->getChildByName(place)->isVisible(), c.shown[i]) << place;
        }
        auto* first = hud->getHeadSlot(1);
        EXPECT_EQ(first->getPicture(), "rabbit.png");
        EXPECT_FLOAT_EQ(first->getScale(), 0.8f);
        EXPECT_EQ(first->getColor(), engine::Color3B::WHITE) << "the runner's head is lit";
        // Skipped for an empty slot, because in a team of one slot 2 is the runner's own head,
        // which is lit and shows another picture.
        if (c.team[1] > 0) {
            EXPECT_EQ(hud->getHeadSlot(2)->getPicture(), "xiong.png");
            EXPECT_EQ(hud->getHeadSlot(2)->getColor(), kSpent) << "members in waiting start tinted";
        }
        if (c.team[2] > 0) {
            EXPECT_EQ(hud->getHeadSlot(3)->getPicture(), "reindeer.png");
        }
    }
}

// Builds the HUD for each screen size, in a tutorial run and in a normal one, and measures the
// boxes actually drawn. A full team is set so that all three heads take part.
TEST_F(HudDisplay, NoTwoPartsOverlapAndEachShowsWholeInTheWindowAtEverySize) {
    setTeam(110001, 110002, 110003);
    for (const ScreenSize& size : kScreenSizes) {
        for (bool tutorialRun : {false, true}) {
            SCOPED_TRACE(size.name() + (tutorialRun ? " tutorial run" : ""));
            // Screen size and guide step come before startRun, so the HUD is laid out for them
            // from the start.
            useScreen(size);
            state()->guideStep = tutorialRun ? 0 : 100;
            startRun();
            hud->setRolesHead();
            addRunner();
            hud->setBonusValue(5);
            stepFrames(60);  // the toast has come in and rests
            engine::Node* toast = hud->getChildByTag(GameUILayer::kBonusToastTag);
            ASSERT_NE(toast, nullptr);
            ASSERT_FLOAT_EQ(toast->getPositionX(), 15) << "resting";
            // The marker at the finish is either a DistanceSign found by tag or a ScoreRank found
            // by type. ScoreRank converts to DistanceSign, so one pointer serves both, and a
            // ScoreRank wins when present.
            auto* sign = dynamic_cast<DistanceSign*>(hud->getChildByTag(GameUILayer::kFinishFlagTag));
            for (engine::Node* child : hud->getChildren())
                if (auto* marker = dynamic_cast<ScoreRank*>(child)) sign = marker;
            ASSERT_NE(sign, nullptr);
            // Its dashed line marks the course down to the ground, which the run buttons lie over.
            ASSERT_NE(sign->getDashedLine(), nullptr);
            sign->getDashedLine()->setVisible(false);
            engine::Node* root = hud->getLayoutRoot();
            // Gathered once the toast rests and the dashed line is hidden, so the boxes are those
            // of a settled HUD. Lookups may give null here; the loop below asserts each entry
            // before measuring it.
            const std::pair<const char*, engine::Node*> parts[] = {
                {"distance", root->getChildByTag(11)},
                {"score", root->getChildByTag(13)},
                {"bonus bar", hud->getBonusBarPanel()},
                {"head 1", hud->getHeadSlot(1)},
                {"head 2", hud->getHeadSlot(2)},
                {"head 3", hud->getHeadSlot(3)},
                {"pause", hud->getPauseButton()},
                {"left", hud->getLeftButton()},
                {"right", hud->getRightButton()},
                {"marker", sign},
                {"toast", toast},
            };
            const engine::Size window = director().getWinSize();
            const engine::Rect screen(0, 0, window.width, window.height);
            for (size_t i = 0; i < std::size(parts); ++i) {
                ASSERT_NE(parts[i].second, nullptr) << parts[i].first;
                const engine::Rect box = drawnBox(parts[i].second);
                EXPECT_TRUE(holds(screen, box)) << parts[i].first << " reaches out of the window";
                // Comparing only with earlier parts visits each pair once, 55 pairs for these 11
                // parts. Earlier entries have already passed the null check.
                for (size_t j = 0; j < i; ++j)
                    EXPECT_FALSE(overlap(box, drawnBox(parts[j].second)))
                        << parts[i].first << " overlaps " << parts[j].first;
            }
            // The top row keeps its distance from the window's top, as the toast and the marker do.
            EXPECT_FLOAT_EQ(window.height - hud->getPauseButton()->getPositionY(), 640 - 596);
            // Vertical anchoring differs by row: the pause button stays 44 below the top, so its y
            // grows with the window's height, while the run buttons keep y 100 on every size.
            EXPECT_FLOAT_EQ(hud->getRightButton()->getPositionY(), 100) << "the run buttons stay at the bottom";
        }
    }
}

// Follows heads through dimming and lighting by slot number, counted from 1. Slot 2 goes from its
// waiting tint to lit, and slot 1 is spent and then lit again.
TEST_F(HudDisplay, SpentHeadsDimAndComeBackToTheLitColour) {
    setTeam(110002, 110003, 110005);
    startRun();
    hud->setRolesHead();
    hud->linghtRolesHead(2);
    EXPECT_EQ(hud->getHeadSlot(2)->getColor(), hud->getLitHeadColor());
    hud->dimRolesHead(1);
    EXPECT_EQ(hud->getHeadSlot(1)->getColor(), kSpent);
    hud->linghtRolesHead(1);
    EXPECT_EQ(hud->getHeadSlot(1)->getColor(), engine::Color3B::WHITE);
    // 0 and 4 lie just outside the valid range of 1 to 3. There is nothing to compare afterwards;
    // the calls only have to return without touching a missing head.
    for (int outside : {0, 4, -1}) {
        hud->dimRolesHead(outside);  // no such slot: nothing happens
        hud->linghtRolesHead(outside);
    }
}

// Visibility flags alone would not prove what reaches the screen, so this test reads pixels. It
// renders one frame with the HUD and one without it and compares the same three spots.
TEST_F(HudDisplay, HiddenRunButtonsAreNotDrawnButThePauseButtonIs) {
    HeadlessRenderer screen(960, 640);
    struct Case {
        bool hideButtons;
        bool runButtonsDrawn;
    };
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.hideButtons);
        startRun(false, c.hideButtons);
        // The points are taken while the HUD is in place and are reused for both frames, so a
        // difference in colour can only be looked for at identical spots.
        const engine::Vec2 spots[] = {centreOf(hud->getLeftButton()), centreOf(hud->getRightButton()),
                                      centreOf(hud->getPauseButton())};
        stepFrames(1);
        engine::Color4B withHud[3];
        for (int i = 0; i < 3; ++i) withHud[i] = screen.pixelAtPoint(spots[i]);
        // Hiding the whole HUD gives the background colour at each spot for comparison.
        hud->setVisible(false);
        stepFrames(1);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const engine::Color4B without = screen.pixelAtPoint(spots[i]);
            // A change in any colour channel counts as drawn; alpha is left out.
            const bool drawn = withHud[i].r != without.r || withHud[i].g != without.g || withHud[i].b != without.b;
            // Spot 2 is the pause button, which must be drawn in both cases; the first two follow
            // the hideButtons setting.
            EXPECT_EQ(drawn, i == 2 || c.runButtonsDrawn);
        }
    }
}

TEST_F(HudDisplay, UnknownRoleKeepsTheLayoutsPicture) {
    setTeam(110001, 123456, -1);
    startRun();
    // Read after the run has started and before the explicit refresh, so the test shows that
    // setRolesHead leaves the picture of an unknown role as it is and does not blank or hide the
    // head.
    const std::string before = hud->getHeadSlot(2)->getPicture();
    hud->setRolesHead();
    EXPECT_EQ(hud->getHeadSlot(2)->getPicture(), before);
    EXPECT_TRUE(hud->getHeadSlot(2)->isVisible());
}

// Walks through the HUD's plain outputs in one run: the two number labels, the progress bar, the
// bonus mark and a caption from the language table.
TEST_F(HudDisplay, NumbersBarAndCaptions) {
    startRun();
    engine::Label* distance = hud->getDistanceLabel();
    engine::Label* score = hud->getScoreLabel();
    ASSERT_NE(distance, nullptr);
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(distance->getString(), "0");
    // Anchored at its right edge, so a longer number grows to the left and its last digit stays
    // put.
    EXPECT_EQ(distance->getAnchorPoint(), engine::Vec2(1, 0.5f));
    EXPECT_FLOAT_EQ(score->getScale(), 0.7f);
    engine::Node* scoreAnchor = hud->getLayoutRoot()->getChildByTag(13)->getChildByTag(14);
    EXPECT_FLOAT_EQ(score->getPositionX(), scoreAnchor->getPositionX() + 70);
    // Label and anchor need the same parent, otherwise the 70 point offset checked above would
    // compare positions from two coordinate spaces.
    EXPECT_EQ(score->getParent(), scoreAnchor->getParent());

    hud->updateDistanceNum(1234);
    hud->updateScoreNum(-7);
    EXPECT_EQ(distance->getString(), "1234");
    EXPECT_EQ(score->getString(), "-7");
    // Freezing holds the distance at 1234 when 1300 arrives, but the score must keep accepting
    // values because points may still be added after the finish.
    hud->setDistanceFrozen(true);
    hud->updateDistanceNum(1300);
    hud->updateScoreNum(99);
    EXPECT_EQ(distance->getString(), "1234") << "the finish froze the distance";
    EXPECT_EQ(score->getString(), "99") << "the score goes on";

    EXPECT_EQ(hud->getProgressBar()->getPercent(), 0);
    hud->updateBnousProgress(40);
    EXPECT_EQ(hud->getProgressBar()->getPercent(), 40);
    EXPECT_FALSE(hud->getBonusMark()->isVisible());
    hud->setUpdateImageVisible(true);
    EXPECT_TRUE(hud->getBonusMark()->isVisible());

    // The captions come from the language table, in place of their anchors.
    std::string caption;
    db()->getLanguageByKey("game_distance_1", caption);
    engine::Node* panel = hud->getLayoutRoot()->getChildByTag(11);
    // Without this flag the loop would pass silently when no label carries the caption.
    bool found = false;
    for (engine::Node* child : panel->getChildren()) {
        auto* label = dynamic_cast<engine::Label*>(child);
        if (label && label->getString() == caption) {
            found = true;
            EXPECT_EQ(label->getPosition(), panel->getChildByName("jvli_label")->getPosition());
            EXPECT_EQ(label->getLocalZOrder(), 100);
        }
    }
    EXPECT_TRUE(found);
}

// Drives the gift flow through the notification instead of calling the HUD. Pending 0 opens offer
// 2, pending 1 opens offer 4, 100 leaves for the lobby, and other values such as 5 or -1 do
// nothing.
TEST_F(HudDisplay, GiftObserverActsOnThePendingOffer) {
    struct Case {
        int pending;
        int offerShown;  // 0: none
        bool toLobby;
    };
    const Case cases[] = {{0, 2, false}, {1, 4, false}, {100, 0, true}, {5, 0, false}, {-1, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pending);
        startRun();
        state()->pendingGiftOffer = c.pending;
        engine::NotificationCenter::getInstance()->postNotification("notification_show_gift");
        // Looked up before the frame is stepped, because the dialog is expected at once, while the
        // change to the lobby is checked only after a frame.
        OfferLayer* offer = offerShown();
        EXPECT_EQ(offer ? offer->getOffer() : 0, c.offerShown);
        if (offer) {
            EXPECT_EQ(offer->getLocalZOrder(), OfferLayer::kHudZ);
        }
        stepFrames(1);
        EXPECT_EQ(GameScene::shareGameScene() == nullptr, c.toLobby);
        EXPECT_EQ(state()->liveReadyScene != nullptr, c.toLobby);
    }
}

// Both answers move the flow to the same next step; only taking the offer adds coins. After
// pending 0 the distance decides: at 1000 metres another offer follows, at 1001 the lobby does.
// After pending 1 the lobby comes next in either case.
TEST_F(HudDisplay, TakingOrDecliningAnOfferCarriesTheRunsOfferFlowOn) {
    struct Case {
        int pending;
        bool take;
        int runMetres;
        int pendingAfter;
        bool coinsGranted;
    };
    const Case cases[] = {
        {0, true, 1000, GlobalData::kGiftFlowOffer250003, true},   {0, true, 1001, GlobalData::kGiftFlowLobby, true},
        {0, false, 1000, GlobalData::kGiftFlowOffer250003, false}, {0, false, 1001, GlobalData::kGiftFlowLobby, false},
        {1, true, 10, GlobalData::kGiftFlowLobby, true},           {1, false, 10, GlobalData::kGiftFlowLobby, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pending) + (c.take ? " taken" : " declined") + " at " +
                     std::to_string(c.runMetres));
        startRun();
        // Distance and pending offer are set after startRun and before showGift, so the values
        // belong to this run when the offer is opened and answered.
        state()->runDistance = c.runMetres;
        state()->pendingGiftOffer = c.pending;
        int sweets = 0, coins = 0, diamonds = 0;
        db()->getMoney(sweets, coins, diamonds);
        hud->showGift(nullptr);
        OfferLayer* offer = offerShown();
        ASSERT_NE(offer, nullptr);
        if (c.take)
            offer->take();
        else
            offer->decline();
        EXPECT_EQ(state()->pendingGiftOffer, c.pendingAfter);
        int coinsAfter = 0;
        db()->getMoney(sweets, coinsAfter, diamonds);
        // Tests only that the coins grew, not by how much, so the size of the grant can change
        // without touching this table.
        EXPECT_EQ(coinsAfter > coins, c.coinsGranted);
        stepFrames(1);
        EXPECT_EQ(offerShown(), nullptr) << "the dialog closed";
    }
}

// A HUD built from an incomplete layout must still be created and must accept every call made here
// with its widgets missing. Steering then has to work through the screen halves and the back key.
TEST_F(HudDisplay, MissingLayoutOrTaggedWidgetsLeaveAHudThatStillSteersTheRun) {
    struct Case {
        const char* name;
        const char* layout;  // null: no layout file at all
    };
    // The second layout has panels with tags 11 and 5 but nothing inside them, so finding the
    // panel is not enough: the distance label and the progress bar are still expected to be null.
    const Case cases[] = {
        {"no layout file", nullptr},
        {"only a root and a button",
         R"({"root": {"type": "Panel", "name": "gameScene", "size": [960, 640], "children": [
              {"type": "Button", "name": "gameScene_right", "x": 860, "y": 100, "touchEnabled": true},
              {"type": "Panel", "name": "jvli_di", "tag": 11, "size": [10, 10]},
              {"type": "Panel", "name": "jiangli_tiao", "tag": 5, "size": [10, 10]}]}})"},
    };
    int folder = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startRun();
        // The counter gives each case its own folder, so the case without a layout cannot pick up
        // a file written by another one.
        const std::string dir = folder_.file("layout" + std::to_string(++folder));
        std::filesystem::create_directories(dir + "/UI");
        if (c.layout) std::ofstream(dir + "/UI/gameScene.json") << c.layout;
        // The resource root points at the bare folder only while the HUD is created. It is put
        // back straight away because later loading needs the real resources.
        engine::FileUtils::getInstance()->setResourceRoot(dir);
        GameUILayer* bare = GameUILayer::create();
        engine::FileUtils::getInstance()->setResourceRoot(ANIMALRUN_SOURCE_DIR "/Resources");
        ASSERT_NE(bare, nullptr);
        // Swaps the HUD of the running scene. The run's hudLayer and the fixture's hud must both
        // move to the new layer, since the old one has left the scene and may no longer be used.
        hud->removeFromParent();
        run->addChild(bare, 125);
        run->hudLayer = hud = bare;
        EXPECT_EQ(bare->getDistanceLabel(), nullptr);
        EXPECT_EQ(bare->getProgressBar(), nullptr);
        EXPECT_EQ(bare->getHeadSlot(1), nullptr);
        EXPECT_EQ(bare->getLeftButton(), nullptr);
        EXPECT_EQ(bare->getRightButton() != nullptr, c.layout != nullptr);
        // Everything the run asks of its HUD still goes through.
        bare->setRolesHead();
        bare->dimRolesHead(1);
        bare->linghtRolesHead(2);
        bare->updateDistanceNum(5);
        bare->updateScoreNum(5);
        bare->updateBnousProgress(50);
        bare->setUpdateImageVisible(true);
        for (int item = 1; item <= 3; ++item) bare->lightUIByIndex(item);
        // Also closes the input gate, which is why the gate is set to All again before the
        // steering part below.
        bare->dimAllUI();
        bare->setBonusValue(3);
        bare->showScoreRank();
        stepFrames(2);

        // The player can still jump and slide with the screen's halves, and pause with the back key.
        bare->setInputGate(HudInput::All);
        const float width = director().getWinSize().width;
        // Right half first, then left: on a window 960 wide these are x 720 and 240, giving a jump
        // and then a slide.
        for (float x : {0.75f * width, 0.25f * width}) {
            input().touchBegan(1, {x, 100});
            input().touchEnded(1, {x, 100});
        }
        input().keyReleased(engine::KeyCode::Back);
        const int began = static_cast<int>(engine::ui::TouchEventType::Began);
        const int ended = static_cast<int>(engine::ui::TouchEventType::Ended);
        // The order matters as well as the content. Each touch gives a began and an ended command,
        // while the back key gives only the ended one, as it acts on release.
        EXPECT_EQ(layer->commands, (std::vector<std::pair<int, int>>{{GameLayer::kClickJump, began},
                                                                     {GameLayer::kClickJump, ended},
                                                                     {GameLayer::kClickSlide, began},
                                                                     {GameLayer::kClickSlide, ended},
                                                                     {GameLayer::kClickPause, ended}}));
    }
}

}  // namespace
