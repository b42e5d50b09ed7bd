/*
 * Runs the game scene frame by frame and checks what a run sets up and how it moves. Some tests
 * put a whole GameScene on stage and reach its layers through the static accessors; the others
 * start a bare layer in the fixture's scene and lay chosen maps on it by name. The frame counts
 * rest on 60 frames a second, and speeds are points per frame. Player state is shared through
 * state(), so a test sets the values that a run reads before it creates the scene.
 */
#include "Scenes/Run/GameScene.h"

#include <gtest/gtest.h>

#include <string>

#include "Actors/Role1.h"
#include "Data/DBManager.h"
#include "Run/RunRules.h"
#include "Scenes/Run/BackgroundLayer.h"
#include "Scenes/Run/GameLayer.h"
#include "Scenes/Run/PropLayer.h"
#include "engine/armature/Armature.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "tests/support/RunWorldFixture.h"

namespace {

class RunScene : public RunWorldFixture {};

// The accessors follow the scene on stage, not the lifetime of the object: they answer null before
// the first run and again as soon as another scene has replaced it, even while a reference keeps
// the old one alive.
TEST_F(RunScene, AccessorsAnswerOnlyWhileTheRunSceneIsOnStage) {
    EXPECT_EQ(GameScene::shareGameScene(), nullptr);
    GameScene* run = GameScene::create();
    ASSERT_NE(run, nullptr);
    runScene(run);
    EXPECT_EQ(GameScene::shareGameScene(), run);
    ASSERT_NE(GameScene::shareGameLayer(), nullptr);
    ASSERT_NE(GameScene::shareBackgroundLayer(), nullptr);
    EXPECT_EQ(GameScene::shareGameLayer()->getParent(), run);
    EXPECT_EQ(GameScene::shareGameLayer()->getLocalZOrder(), 0);
    // A lower order is drawn first, so the background lies behind the game layer at 0.
    EXPECT_EQ(GameScene::shareBackgroundLayer()->getLocalZOrder(), -125);

    // Held by someone else, the replaced scene is still alive but no longer the run.
    engine::RefPtr<GameScene> kept(run);
    runEmptyScene();
    EXPECT_EQ(GameScene::shareGameScene(), nullptr);
    EXPECT_EQ(GameScene::shareGameLayer(), nullptr);
    EXPECT_EQ(GameScene::shareBackgroundLayer(), nullptr);
    kept.reset();
    stepFrames(1);
    EXPECT_EQ(GameScene::shareGameScene(), nullptr);
}

TEST_F(RunScene, GiftOfferIsAnnouncedOneSecondAfterTheGrantEvenInAPausedRun) {
    runScene(GameScene::create());
    GameLayer* layer = GameScene::shareGameLayer();
    ASSERT_NE(layer, nullptr);
    int posts = 0;
    // The address of posts serves as the observer's key as well as the counter that the callback
    // raises.
    engine::NotificationCenter::getInstance()->addObserver(&posts, "notification_show_gift", [&] { ++posts; });
    layer->gamePause();  // offers are taken while the run stands still
    layer->endRelife(LiveRun::kShowGiftOffer);
    // 59 frames are just under a second and the two after them just over it, so the post has to
    // fall in between. The later 120 frames show that it is not repeated.
    stepFrames(59);
    EXPECT_EQ(posts, 0);
    stepFrames(2);
    EXPECT_EQ(posts, 1);
    stepFrames(120);
    EXPECT_EQ(posts, 1);
    // The notification center outlives this test while the callback refers to a local variable, so
    // the observer has to go before posts does.
    engine::NotificationCenter::getInstance()->removeAllObservers(&posts);
}

TEST_F(RunScene, FirstRunOfANewPlayerIsTheTutorialCourse) {
    state()->guideStep = 0;
    runScene(GameScene::create());
    GameLayer* layer = GameScene::shareGameLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getRunMode(), RunMode::Tutorial);
    ASSERT_FALSE(layer->getLaidMaps().empty());
    EXPECT_EQ(layer->getLaidMaps()[0]->getFileName(), "Maps/learn1.tmx");
}

TEST_F(RunScene, StartPropsAreOfferedAFifthOfASecondIntoTheRun) {
    state()->guideStep = 100;
    DBManager::getInstance()->setPropNumByIndex(1, 1);  // a 400 m start dash is owned
    GameScene* run = GameScene::create();
    runScene(run);
    // The prop layer is searched for by type among the direct children of the scene.
    auto offered = [run] {
        for (engine::Node* child : run->getChildren())
            if (dynamic_cast<PropLayer*>(child)) return true;
        return false;
    };
    // A fifth of a second is 12 frames: after 10 the offer must still be missing, after 13 it must
    // be there.
    stepFrames(10);
    EXPECT_FALSE(offered());
    stepFrames(3);
    EXPECT_TRUE(offered());
}

TEST_F(RunScene, NewRunSceneReplacingAnotherIsTheLiveOne) {
    runScene(GameScene::create());
    GameScene* second = GameScene::create();
    runScene(second);
    stepFrames(1);  // the first one is gone
    // The end of the first scene must not clear the accessors, which by then belong to the second.
    EXPECT_EQ(GameScene::shareGameScene(), second);
    EXPECT_NE(GameScene::shareGameLayer(), nullptr);
}

TEST_F(RunScene, RunLoadsTheDrawnThemeWithItsCourseAndBackground) {
    struct Case {
        long draw;
        int theme;
        const char* firstMap;
        const char* front;
    };
    const Case cases[] = {{0, 1, "Maps/start11.tmx", "before.png"}, {1, 3, "Maps/start31.tmx", "before_3.png"}};
    state()->guideStep = 100;  // past the tutorial: a normal course
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theme);
        // The draw decides the theme, so it is fixed before the scene is created: 0 gives theme 1
        // and 1 gives theme 3.
        drawAlways(c.draw);
        // A leftover score from an earlier run, which the new run has to reset.
        state()->runScore = 77;
        runScene(GameScene::create());
        GameLayer* layer = GameScene::shareGameLayer();
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->getRunTheme(), c.theme);
        EXPECT_EQ(state()->sceneTheme, c.theme);
        EXPECT_EQ(state()->runScore, 0) << "the run's numbers start from 0";
        EXPECT_EQ(layer->getRunMode(), RunMode::Normal);
        ASSERT_FALSE(layer->getLaidMaps().empty());
        EXPECT_EQ(layer->getLaidMaps()[0]->getFileName(), c.firstMap);
        auto* front = GameScene::shareBackgroundLayer()->getFrontHolder()->getChildByTag<engine::Sprite>(1);
        ASSERT_NE(front, nullptr);
        const std::string& path = front->getTexture()->getPath();
        // Only the end of the path is compared, so the folder in front of the file name does not
        // matter.
        EXPECT_EQ(path.substr(path.size() - std::string(c.front).size()), c.front);
    }
}

TEST_F(RunScene, WorldScrollsByTheSpeedAndTheBackgroundByItsOwnStep) {
    runScene(GameScene::create());
    GameLayer* layer = GameScene::shareGameLayer();
    auto* front = GameScene::shareBackgroundLayer()->getFrontHolder()->getChildByTag(1);
    // The starting values are read rather than taken as 0, so the checks measure just the ten
    // frames that follow.
    const float layerX = layer->getPositionX();
    const float frontX = front->getPositionX();
    const float distance = state()->pixelDistance;
    stepFrames(10);
    EXPECT_EQ(layer->getPositionX(), layerX - 10.0f * run_rules::kStartSpeed);
    EXPECT_EQ(front->getPositionX(), frontX - 10.0f * BackgroundLayer::kScrollStep);
    EXPECT_EQ(state()->pixelDistance, distance + 10.0f * run_rules::kStartSpeed);
}

// The layer has to move first in a frame, or actors would work with the scroll position of the
// frame before.
TEST_F(RunScene, TheFrameStepComesBeforeTheActorsOwnUpdatesWhateverWasScheduledFirst) {
    // An actor whose own update was scheduled before the layer's.
    struct Probe : engine::Node {
        const GameLayer* layer = nullptr;
        float seenX = 0;
        // The probe keeps the position it sees during its own update, for comparison after the
        // frame. Until the test hands it a layer it records 0.
        void update(float) override { seenX = layer ? layer->getPositionX() : 0; }
    };
    Probe* probe = engine::createObject<Probe>();
    scene->addChild(probe);
    probe->scheduleUpdate();
    CourseHarness* layer = startLayer(1, "0111");
    probe->layer = layer;
    stepFrames(1);
    EXPECT_EQ(probe->seenX, layer->getPositionX()) << "the actor saw this frame's scroll";
    // Without this check a layer that never moved would pass too, with both positions at 0.
    EXPECT_LT(layer->getPositionX(), 0);
}

// The last two columns are per frame. Bonus and boss courses scroll without adding distance, a
// stopped scroll still adds it, and a pause holds both.
TEST_F(RunScene, ScrollingAndDistanceByRunMode) {
    struct Case {
        RunMode mode;
        bool scrollStop;
        bool paused;
        float layerMoves;
        float distanceGrows;
    };
    const float speed = run_rules::kStartSpeed;
    const Case cases[] = {
        {RunMode::Normal, false, false, speed, speed}, {RunMode::Tutorial, false, false, speed, speed},
        {RunMode::Bonus, false, false, speed, 0},      {RunMode::Boss, false, false, speed, 0},
        {RunMode::Tutorial, true, false, 0, speed},  // the finish flag stops the world, not the distance
        {RunMode::Normal, false, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        CourseHarness* layer = startLayer(1, "0111");
        putInRunMode(layer, c.mode);
        layer->setScrollStop(c.scrollStop);
        layer->setRunPaused(c.paused);
        // The distance lives in the shared state and would otherwise carry over from the case
        // before.
        state()->pixelDistance = 0;
        stepFrames(3);
        EXPECT_EQ(layer->getPositionX(), -3 * c.layerMoves);
        EXPECT_EQ(state()->pixelDistance, 3 * c.distanceGrows);
        layer->removeFromParent();
    }
}

// E is tier 0, M and D are tier 1 and H is tier 2. The banner comes with each change to a map
// other than E, so also on H to D, where the tier falls from 2 to 1.
TEST_F(RunScene, SpeedTierFollowsTheFamilyOfTheMapUnderTheRunner) {
    CourseHarness* layer = startLayer(1, "1");
    const char* families = "EMHDHDEM";
    // The maps are laid by name, which gives the order of families directly instead of through the
    // course string.
    for (const char* f = families; *f; ++f) layer->generateMap(std::string("Maps/") + *f + "10011.tmx");
    ASSERT_EQ(layer->getLaidMaps().size(), 8u);
    // Maps that scroll away are dropped from the list; keep them at hand.
    const std::vector<engine::RefPtr<engine::TileMap>> maps(layer->getLaidMaps().begin(), layer->getLaidMaps().end());
    struct Step {
        int tier;
        bool speedUp;
    };
    const Step expected[] = {{0, false}, {1, true}, {2, true}, {1, true}, {2, true}, {1, true}, {0, false}, {1, true}};
    engine::Armature* banner = nullptr;
    for (size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(std::string(1, families[i]));
        engine::TileMap* map = maps[i].get();
        // Put the runner in the middle of map i once this frame has scrolled.
        const float runnerOnScreen = layer->getRunnerX() + layer->getPositionX();
        const float middle = map->getPositionX() + map->getContentSize().width / 2;
        // The frame scrolls by the start speed, so that much is added beforehand. With the runner
        // at 200 on screen, a middle of 1500 and a speed of 5, the layer is put at -1295, scrolls
        // to -1300, and the runner is over 1500.
        layer->setPositionX(runnerOnScreen - middle + run_rules::kStartSpeed);
        // A banner left from the map before would be found again below and pass for a new one.
        if (banner) banner->removeFromParent();
        stepFrames(1);
        EXPECT_EQ(layer->getSpeedTier(), expected[i].tier);
        banner = nullptr;
        // The banner hangs on the running scene, not on the layer, so it does not scroll away with
        // the maps.
        for (engine::Node* child : director().getRunningScene()->getChildren()) {
            if (auto* armature = dynamic_cast<engine::Armature*>(child)) banner = armature;
        }
        EXPECT_EQ(banner != nullptr, expected[i].speedUp);
        if (banner) {
            EXPECT_EQ(banner->getArmatureName(), "jiasu");
            EXPECT_EQ(banner->getLocalZOrder(), 5);
        }
    }
}

// The speed climbs from 11 to 13 and 15 and then stops at 16, where another step of 2 would give
// 17. It does not drop again on the later E map, although the tier does.
TEST_F(RunScene, SpeedUpsRaiseTheScrollSpeedAndTheDistanceUpToTheTopSpeed) {
    CourseHarness* layer = startLayer(1, "1");
    Role1* runner = Role1::create();
    layer->setTeam({runner, nullptr, nullptr});
    const char* families = "EMHDHDEM";
    for (const char* f = families; *f; ++f) layer->generateMap(std::string("Maps/") + *f + "10011.tmx");
    const std::vector<engine::RefPtr<engine::TileMap>> maps(layer->getLaidMaps().begin(), layer->getLaidMaps().end());
    const int expected[] = {11, 13, 15, 16, 16, 16, 16, 16};
    // Taken once before the loop, so that the runner is put back at the same place on screen for
    // each map.
    const float runnerOnScreen = runner->getPositionX() + layer->getPositionX();
    for (size_t i = 0; i < maps.size(); ++i) {
        SCOPED_TRACE(std::string(1, families[i]));
        // The runner in the middle of map i, where a run keeps it on screen.
        const float middle = maps[i]->getPositionX() + maps[i]->getContentSize().width / 2;
        runner->setPosition(middle, 300);
        // Runner and layer move together: the runner stands at the map's middle in layer
        // coordinates, and the layer is shifted until that point is at the runner's place on
        // screen.
        layer->setPositionX(runnerOnScreen - middle);
        stepFrames(1);
        // The runner takes a new speed with its next change of state, as on a jump.
        const bool rising = runner->getState() == Role::PState::JumpUp;
        // Picking the state the runner is not in makes this a real change on each pass, whatever
        // the frame before did to it.
        runner->setRoleState(rising ? Role::PState::JumpDown : Role::PState::JumpUp, -1);
        EXPECT_EQ(layer->getScrollSpeed(), expected[i]);
        // Measured only after the state change, so the next frame moves by the new speed in full.
        const float layerX = layer->getPositionX();
        const float distance = state()->pixelDistance;
        stepFrames(1);
        EXPECT_EQ(layer->getPositionX(), layerX - expected[i]);
        EXPECT_EQ(state()->pixelDistance, distance + expected[i]);
    }
}

TEST_F(RunScene, SpeedUpBannerShownAgainBeforeItEndedHasOneParent) {
    CourseHarness* layer = startLayer(1, "1");
    for (const char* name : {"Maps/M10011.tmx", "Maps/H10011.tmx", "Maps/D10011.tmx"}) layer->generateMap(name);
    int shown = 0;
    // The loop walks a copy of the list, because maps that scroll away are dropped from the
    // layer's own while frames are stepped.
    for (engine::TileMap* map : std::vector<engine::TileMap*>(layer->getLaidMaps())) {
        const float runnerOnScreen = layer->getRunnerX() + layer->getPositionX();
        // Puts the runner 100 points into the map after this frame's scroll, so each pass enters a
        // new family and shows the banner again just one frame after the last time.
        layer->setPositionX(runnerOnScreen - (map->getPositionX() + 100) + run_rules::kStartSpeed);
        stepFrames(1);
        shown = 0;
        for (engine::Node* child : director().getRunningScene()->getChildren()) {
            if (dynamic_cast<engine::Armature*>(child)) ++shown;
        }
        // The banner is not removed between passes, so a count of 1 means that showing it again
        // did not add a second one to the scene.
        EXPECT_EQ(shown, 1);
    }
}

}  // namespace
