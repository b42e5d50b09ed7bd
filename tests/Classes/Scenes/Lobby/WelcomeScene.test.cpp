// The title: taps count only once the cover's entrance has played, the fireworks fly
// where the 48-bit generator sends them, and a key always asks to leave the game.
#include "Scenes/Lobby/WelcomeScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <vector>

#include "Scenes/Lobby/ReadyScene.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/base/Ref.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Widget.h"
#include "tests/support/HeadlessRenderer.h"
#include "tests/support/MenuFixture.h"
#include "tests/support/ResourcesWithout.h"

namespace {

constexpr int kEntranceFrames = 40;  // the cover's "enter" movement
constexpr int kFramesPerSecond = 60;

// Opens the title through its own scene and drives it frame by frame. Showing the scene already
// runs one frame, so the frame numbers in these tests start at 1.
class Title : public MenuFixture {
protected:
    WelcomeScene* open() {
        runScene(WelcomeScene::scene());
        return runningScreen<WelcomeScene>();
    }
    /// A finger that presses and lifts, with a frame between (the lobby comes a frame later).
    void lift() {
        tap({480, 320});
        stepFrames(1);
    }
    // Looks at the scene that is running now, so after a tap it turns true only once a frame has
    // made the change.
    bool onLobby() { return runningScreen<ReadyScene>() != nullptr; }
    engine::Node* prompt(WelcomeScene* title) { return title->getChildByTag(WelcomeScene::kPromptTag); }
    // The cover is the first armature among the title's children. Null means that the title has
    // none, which is what a missing cover file leads to.
    engine::Armature* cover(WelcomeScene* title) {
        for (engine::Node* child : title->getChildren())
            if (auto* armature = dynamic_cast<engine::Armature*>(child)) return armature;
        return nullptr;
    }
};

TEST_F(Title, TapsCountOnlyAfterTheCoversEntrance) {
    struct Case {
        int framesBeforeTap;
        bool opensLobby;
    };
    // Showing the title has run the cover's first frame.
    const Case cases[] = {{0, false}, {kEntranceFrames - 2, false}, {kEntranceFrames - 1, true}, {600, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.framesBeforeTap);
        // The flag lives in state shared by all the cases, so one that opened the lobby would
        // otherwise leave it set for the next.
        state()->cameFromTitle = false;
        WelcomeScene* title = open();
        ASSERT_NE(title, nullptr);
        stepFrames(c.framesBeforeTap);
        EXPECT_EQ(title->acceptsTaps(), c.opensLobby);
        // The cover moves on to "normal" in the same frame in which taps begin to count.
        EXPECT_EQ(cover(title)->getCurrentMovementName(), c.opensLobby ? "normal" : "enter");
        lift();
        EXPECT_EQ(onLobby(), c.opensLobby);
        EXPECT_EQ(state()->cameFromTitle, c.opensLobby);
    }
}

TEST_F(Title, OnlyTheEndOfATouchCounts) {
    WelcomeScene* title = open();
    stepFrames(kEntranceFrames);
    director().getEventDispatcher()->touchBegan(1, {100, 100});
    stepFrames(30);
    EXPECT_EQ(runningScreen<WelcomeScene>(), title) << "a finger held down does nothing";
    director().getEventDispatcher()->touchEnded(1, {100, 100});
    stepFrames(1);
    EXPECT_TRUE(onLobby());
    EXPECT_TRUE(state()->cameFromTitle);
}

TEST_F(Title, TwoFingersLiftedTogetherOpenOneLobby) {
    open();
    stepFrames(kEntranceFrames);
    // Both fingers go down and up without a frame between, so the title is still there to hear the
    // second release.
    director().getEventDispatcher()->touchBegan(1, {100, 100});
    director().getEventDispatcher()->touchBegan(2, {800, 100});
    director().getEventDispatcher()->touchEnded(1, {100, 100});
    // The lobby is created during the first release, before it is the running scene. The pointer
    // is kept to prove that the second release makes no other.
    ReadyScene* first = dynamic_cast<ReadyScene*>(state()->liveReadyScene);
    director().getEventDispatcher()->touchEnded(2, {800, 100});
    EXPECT_EQ(state()->liveReadyScene, first);
    stepFrames(1);
    EXPECT_EQ(runningScreen<ReadyScene>(), first);
}

TEST_F(Title, ThePromptBlinksOnceASecondAfterTheEntrance) {
    WelcomeScene* title = open();
    ASSERT_NE(prompt(title), nullptr);
    struct Sample {
        int frame;  // since the title showed
        bool shown;
    };
    // The blink starts as the entrance ends: hidden the first half of each second.
    const Sample samples[] = {{1, false}, {38, false}, {68, false}, {69, true}, {98, true}, {99, false}, {129, true}};
    // The frame run when the title showed is number 1, so each step below is the distance from the
    // previous sample: 0, 37, 30, 1, 29, 1 and 30 frames.
    int at = 1;
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.frame);
        stepFrames(s.frame - at);
        at = s.frame;
        EXPECT_EQ(prompt(title)->isVisible(), s.shown);
    }
    // 30000 frames are whole seconds. Counted from frame 129, where the prompt is shown, a blink
    // still running would show it again here, so a hidden prompt means that the blinking has
    // ended.
    stepFrames(500 * kFramesPerSecond);
    EXPECT_FALSE(prompt(title)->isVisible()) << "hidden once the 500 blinks are over";
    stepFrames(45);
    EXPECT_FALSE(prompt(title)->isVisible());
    lift();
    EXPECT_TRUE(onLobby()) << "taps still open the lobby";
}

TEST_F(Title, AnyKeyAsksToLeaveEvenDuringTheEntrance) {
    open();
    // No frame is stepped after opening, so both keys arrive during the entrance. Each one makes
    // its own request.
    director().getEventDispatcher()->keyReleased(engine::KeyCode::Back);
    director().getEventDispatcher()->keyReleased(engine::KeyCode::Space);
    EXPECT_EQ(bridge().exitRequests, 2);
    EXPECT_FALSE(onLobby());
}

TEST_F(Title, WithoutItsCoverTheTitleTakesTapsAtOnce) {
    // Must come before open(), which loads the cover.
    engine::FileUtils::getInstance()->setResourceRoot(
        resourcesWithout(folder_.file("resources"), {WelcomeScene::kCoverFile}));
    WelcomeScene* title = open();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(cover(title), nullptr);
    // With no entrance to wait for, taps count before any further frame; otherwise the title could
    // never be left by a tap.
    EXPECT_TRUE(title->acceptsTaps());
    lift();
    EXPECT_TRUE(onLobby());
}

TEST_F(Title, LeavingUnloadsTheCover) {
    auto* cache = engine::ArmatureDataCache::getInstance();
    // The cache is shared and may already hold uses of this file, so the test compares with this
    // count and not with zero.
    const int before = cache->getFileUseCount(WelcomeScene::kCoverFile);
    open();
    EXPECT_EQ(cache->getFileUseCount(WelcomeScene::kCoverFile), before + 1);
    stepFrames(kEntranceFrames);
    lift();
    stepFrames(1);  // the replaced title is freed with the frame's autorelease pool
    EXPECT_EQ(cache->getFileUseCount(WelcomeScene::kCoverFile), before);
}

TEST_F(Title, OnceTheEntranceIsOverTheLobbysPicturesAreReadAhead) {
    auto* textures = engine::TextureCache::getInstance();
    // The texture cache outlives a test. Pictures left in it would break the check below that
    // nothing is read before the entrance ends.
    textures->removeAllTextures();
    // A sheet an earlier test read would not be read again, nor its picture.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    // The lobby's own, and those of the login gift and the land package offer that may greet the player there.
    const char* lobbyPictures[] = {"UI/UI/rankingScene_bj.png", "UI/UI/ready_tl_di.png",   "UI/UI/ready_js_di.png",
                                   "UI/UI/readyPanel_ban.png",  "pictures/RolePhotos.png", "pictures/GameProps.png",
                                   "UI/UI/login_di.png",        "UI/UI/offer_di.png",      "UI/UI/offer_libao.png"};
    open();
    // One frame short of the entrance's end: 1 + 38 = 39 of 40.
    stepFrames(kEntranceFrames - 2);
    for (const char* picture : lobbyPictures) EXPECT_EQ(textures->getTextureForKey(picture), nullptr) << picture;
    // The first of these frames ends the entrance and 13 remain, enough for the twelve parts at
    // one a frame.
    stepFrames(14);  // one part a frame, twelve parts
    for (const char* picture : lobbyPictures) EXPECT_NE(textures->getTextureForKey(picture), nullptr) << picture;
    lift();
    EXPECT_TRUE(onLobby());
}

TEST_F(Title, TheBackgroundFillsAnyWindow) {
    struct Case {
        int width, height;
        engine::ResolutionPolicy policy;
    };
    // The design size has a ratio of 1.5. The cases cover that ratio, a wider window (1920 by
    // 1080, about 1.78) and a narrower one (1024 by 768, about 1.33).
    const Case cases[] = {{960, 640, engine::ResolutionPolicy::FixedHeight},
                          {1920, 1080, engine::ResolutionPolicy::FixedHeight},
                          {1024, 768, engine::ResolutionPolicy::FixedWidth}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        // Has to exist before the title opens, because the background is measured against the
        // window this sets up. It lasts until the end of the case.
        HeadlessRenderer screen(c.width, c.height, {960, 640}, c.policy);
        WelcomeScene* title = open();
        engine::NineSliceSprite* background = nullptr;
        for (engine::Node* child : title->getChildren())
            if (auto* sprite = dynamic_cast<engine::NineSliceSprite*>(child)) background = sprite;
        ASSERT_NE(background, nullptr);
        const engine::Size window = director().getWinSize();
        EXPECT_EQ(background->getContentSize(), window);
        EXPECT_EQ(background->getPosition(), engine::Vec2(window.width / 2, window.height / 2));
        EXPECT_EQ(background->getLocalZOrder(), -128);
    }
}

// Replaces the random generator with a queue that a test fills, so that a firework's flight can be
// worked out by hand.
class Fireworks : public Title {
protected:
    void SetUp() override {
        Title::SetUp();
        RandomSource::setGenerator([this] {
            // An empty queue yields 0, so fireworks launched on schedule need no prepared draws.
            const long next = draws.empty() ? 0 : draws.front();
            if (!draws.empty()) draws.pop_front();
            return next;
        });
    }
    // Only widgets count as fireworks; other nodes in the holder are passed over.
    std::vector<engine::ui::Widget*> flying(WelcomeScene* title) {
        std::vector<engine::ui::Widget*> found;
        for (engine::Node* child : title->getFireworks()->getChildren())
            if (auto* widget = dynamic_cast<engine::ui::Widget*>(child)) found.push_back(widget);
        return found;
    }
    std::deque<long> draws;
};

TEST_F(Fireworks, EachFliesWhereItsFourDrawsSendIt) {
    struct Case {
        std::vector<long> draws;  // scale, height, reach, side
        float scale;
        engine::Vec2 target;  // from the holder at (480, 100)
    };
    // Scale is 0.3 + 0.1 × (draw mod 7), height 640 − (draw mod 512), reach draw mod 480, and an
    // odd side draw sends it left. So 1004, 1023, 959, 1000 give remainders 3, 511 and 479 with an
    // even side: scale 0.6, target (479, 129).
    const Case cases[] = {
        {{0, 0, 0, 0}, 0.3f, {0, 640}},        {{6, 511, 479, 1}, 0.9f, {-479, 129}},
        {{13, 512, 480, 2}, 0.9f, {0, 640}},  // the remainders wrap
        {{3, 100, 200, 7}, 0.6f, {-200, 540}}, {{1004, 1023, 959, 1000}, 0.6f, {479, 129}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.draws[0] << " " << c.draws[1] << " " << c.draws[2] << " " << c.draws[3]);
        WelcomeScene* title = open();
        EXPECT_EQ(title->getFireworks()->getPosition(), engine::Vec2(480, 100));
        // Filled only after the title is open, so that the four numbers all go to the one firework
        // launched on the next line.
        draws.assign(c.draws.begin(), c.draws.end());
        // Called directly, it launches at once without waiting for the schedule.
        title->updateFireworks(0);
        EXPECT_TRUE(draws.empty()) << "four draws a firework";
        std::vector<engine::ui::Widget*> now = flying(title);
        ASSERT_EQ(now.size(), 1u);
        // Keeps the firework alive after the holder drops it, because its final position and
        // opacity are read after that.
        const engine::RefPtr<engine::ui::Widget> firework(now[0]);
        EXPECT_NEAR(firework->getScale(), c.scale, 1e-6);
        EXPECT_EQ(firework->getPosition(), engine::Vec2(0, 0));
        // The picture points up at rotation 0 and turns clockwise, while atan2 counts
        // anticlockwise from the right. Straight up, (0, 640), gives 90 − 90 = 0; (-479, 129)
        // gives about 90 − 164.9 = -74.9, a lean to the left. 57.29578 turns radians into degrees.
        const float expectedTurn = 90 - std::atan2(c.target.y, c.target.x) * 57.29578f;
        EXPECT_NEAR(firework->getRotation(), expectedTurn, 1e-4);
        // 59 of the flight's 60 frames. The title's own first launch comes at frame 180, so no
        // other firework joins in.
        stepFrames(kFramesPerSecond - 1);
        EXPECT_EQ(flying(title).size(), 1u) << "still flying";
        stepFrames(1);
        EXPECT_NEAR(firework->getPositionX(), c.target.x, 1e-3);
        EXPECT_NEAR(firework->getPositionY(), c.target.y, 1e-3);
        EXPECT_EQ(firework->getOpacity(), 0);
        EXPECT_TRUE(flying(title).empty()) << "removed at the end of its flight";
    }
}

TEST_F(Fireworks, TheFirstRisesAfterThreeSecondsThenEveryHalfSecond) {
    WelcomeScene* title = open();
    // Holds how many were in the air after the previous frame, not a running total.
    int launched = 0;
    std::vector<int> frames;
    // Starts at 2 because showing the title ran frame 1. The launches fall at 3 × 60 = 180 and 30
    // frames later at 210.
    for (int frame = 2; frame <= 4 * kFramesPerSecond; ++frame) {
        stepFrames(1);
        const int now = static_cast<int>(flying(title).size());
        // A flight lasts one second, so at most two are in the air at once.
        if (now > launched) frames.push_back(frame);
        launched = now;
    }
    EXPECT_EQ(frames, (std::vector<int>{180, 210}));
}

TEST_F(Fireworks, ANodeThatIsNoFireworkIsLeftAlone) {
    WelcomeScene* title = open();
    engine::Node* other = engine::Node::create();
    title->getFireworks()->addChild(other);
    // The call must recognise that this child is not a firework and leave it in the holder.
    title->removeFileWorks(other);
    EXPECT_EQ(other->getParent(), title->getFireworks());
}

}  // namespace
