/*
 * Plays a small one-bone hero, loaded from JSON text in a temporary folder, and checks its events,
 * poses, pace, blending, data lifetime and drawing. The fixture loads the file into the shared
 * data cache, tests create armatures from it by name, and stepping frames in a running scene moves
 * them on. The expected numbers come from the JSON above the fixture, so changing a length or
 * keyframe there shifts them in many tests. The cache outlives a single test and is therefore
 * emptied before and after each one.
 */
#include "engine/armature/Armature.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/armature/ArmatureDataCache.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HeadlessRenderer.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

// One bone that slides right by 10 points a frame in "walk" (loops every 4
// frames) and in "wave" (once, 6 frames); "hop" blends in over 4 frames.
const char* kHeroFile = R"({
  "armatures": [{
    "name": "hero", "size": [40, 60],
    "bones": [{"name": "body", "pictures": ["a.png", "b.png"], "x": 20, "y": 30}],
    "movements": [
      {"name": "walk", "length": 4, "loop": true,
       "tracks": {"body": [{"frame": 0, "x": 0}, {"frame": 4, "x": 40, "picture": 1}]}},
      {"name": "wave", "length": 6, "loop": false,
       "tracks": {"body": [{"frame": 0, "x": 0, "opacity": 0}, {"frame": 3, "picture": 1}, {"frame": 6, "x": 60, "opacity": 255}]}},
      {"name": "hop", "length": 10, "blend": 4, "tracks": {"body": [{"frame": 0, "x": 100, "y": 100}]}}
    ]
  }]
})";

// What the callback reported, kept as a value so that whole sequences can be compared with one
// EXPECT_EQ.
struct Event {
    MovementEventType type;
    std::string movement;
    bool operator==(const Event& o) const { return type == o.type && movement == o.movement; }
};

std::ostream& operator<<(std::ostream& out, const Event& e) {
    // Indexed by the enum's value, so the names must stay in the order of MovementEventType's
    // enumerators.
    const char* names[] = {"Start", "Complete", "LoopComplete"};
    return out << names[static_cast<int>(e.type)] << " " << e.movement;
}

class ArmatureTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ArmatureDataCache::getInstance()->removeAll();
        folder.write("hero.ExportJson", kHeroFile);
        path = folder.file("hero.ExportJson");
        // This counts as the first user of the file. Tests that add the same path again start from
        // there.
        ASSERT_TRUE(ArmatureDataCache::getInstance()->addArmatureFile(path));
    }
    void TearDown() override {
        ArmatureDataCache::getInstance()->removeAll();
        EngineTest::TearDown();
    }
    /// A hero in a running scene that records its events.
    Armature* heroOnStage() {
        Scene* scene = runEmptyScene();
        Armature* hero = Armature::create("hero");
        // The callback is set before any play, so that Start is recorded too.
        hero->setMovementEventCallback([this](Armature*, MovementEventType type, const std::string& name) {
            events.push_back({type, name});
        });
        scene->addChild(hero);
        return hero;
    }

    TempFolder folder;
    std::string path;
    std::vector<Event> events;
};

// A loop argument of -1 follows the file, 0 plays once and 1 repeats. "walk" is 4 frames long, so
// 9 frames pass its end at 4 and 8 and give two LoopComplete. "wave" is 6 long: played once it
// gives a single Complete within 12 frames, looped it ends at 6 and 12 within 13, and 3 frames are
// too few for any end.
TEST_F(ArmatureTest, MovementEventsArriveInOrder) {
    using T = MovementEventType;
    struct Case {
        const char* movement;
        int loop;
        int frames;
        std::vector<Event> expected;
    };
    const Case cases[] = {
        {"walk", -1, 9, {{T::Start, "walk"}, {T::LoopComplete, "walk"}, {T::LoopComplete, "walk"}}},
        {"wave", -1, 12, {{T::Start, "wave"}, {T::Complete, "wave"}}},
        {"walk", 0, 12, {{T::Start, "walk"}, {T::Complete, "walk"}}},
        {"wave", 1, 13, {{T::Start, "wave"}, {T::LoopComplete, "wave"}, {T::LoopComplete, "wave"}}},
        {"wave", -1, 3, {{T::Start, "wave"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.movement) + " loop " + std::to_string(c.loop));
        // The list belongs to the fixture and would otherwise still hold the events of the
        // previous case.
        events.clear();
        Armature* hero = heroOnStage();
        ASSERT_TRUE(hero->play(c.movement, -1, c.loop));
        stepFrames(c.frames);
        EXPECT_EQ(events, c.expected);
    }
}

// At frame 5, two thirds of the way from keyframe 3 to keyframe 6, x is 60 * 2/3 = 40 and opacity
// 255 * 2/3 = 170, while the picture switches at its keyframe without blending. Frame 9 lies past
// the end and holds the last pose. An x in a keyframe replaces the rest pose's 20 and is not added
// to it.
TEST_F(ArmatureTest, PoseFollowsKeyframesAndPictureSteps) {
    Armature* hero = heroOnStage();
    hero->play("wave");
    struct Case {
        int frame;
        float x, opacity;
        int picture;
    };
    // The keyframe at 3 names only its picture: x and opacity carry over from the one before.
    const Case cases[] = {{1, 0, 0, 0}, {3, 0, 0, 1}, {5, 40, 170, 1}, {6, 60, 255, 1}, {9, 60, 255, 1}};
    int at = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        // Cases name absolute frames, so only the difference is stepped: from 1 to 3 takes 2
        // steps. They must therefore be listed in growing order.
        stepFrames(c.frame - at);
        at = c.frame;
        BonePose p = hero->getBonePose("body");
        EXPECT_NEAR(p.position.x, c.x, 1e-3);
        EXPECT_NEAR(p.position.y, 30, 1e-3);  // the rest pose fills what keyframes leave out
        EXPECT_NEAR(p.opacity, c.opacity, 1e-2);
        EXPECT_EQ(p.picture, c.picture);
    }
}

// A step lasts 1/60 of a second and advances by that time divided by the interval, times the
// speed. With an interval of 1/30, 3 steps make 1.5 frames; with 1/120, 2 steps make 4. "hop" is
// 10 frames long, so no case reaches its end.
TEST_F(ArmatureTest, SpeedScaleFrameIntervalAndPauseSetThePace) {
    struct Case {
        float interval, speed;
        bool paused;
        int frames;
        float expectedFrame;
    };
    const Case cases[] = {
        {1.0f / 60, 1, false, 3, 3},
        {1.0f / 30, 1, false, 3, 1.5f},
        {1.0f / 60, 0.5f, false, 4, 2},
        {1.0f / 120, 1, false, 2, 4},
        {0, 1, false, 3, 3},  // ignored: keeps the default interval
        {1.0f / 60, 1, true, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        Armature* hero = heroOnStage();
        hero->setFrameInterval(c.interval);
        hero->setSpeedScale(c.speed);
        hero->play("hop");
        if (c.paused) hero->pause();
        stepFrames(c.frames);
        EXPECT_NEAR(hero->getCurrentFrame(), c.expectedFrame, 1e-3);
        if (c.paused) {
            hero->resume();
            // One step after resuming stands at frame 1: the 3 paused steps are not caught up.
            stepFrames(1);
            EXPECT_NEAR(hero->getCurrentFrame(), 1, 1e-3);
        }
    }
}

// With both extremes a step would be about 1.7e65 frames, far beyond the float limit of about
// 3.4e38, so a plain float calculation would turn infinite.
TEST_F(ArmatureTest, HugeStepsReportAtMostEightLoopsAndStayInTheMovement) {
    struct Case {
        const char* why;
        float speed, interval;
    };
    const Case cases[] = {
        {"big speed scale", 1e30f, 1.0f / 60},
        {"tiny frame interval", 1, 1e-37f},
        {"both: a step beyond float range", 1e30f, 1e-37f},
        {"infinite speed is ignored", std::numeric_limits<float>::infinity(), 1.0f / 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        events.clear();
        Armature* hero = heroOnStage();
        hero->setSpeedScale(c.speed);
        hero->setFrameInterval(c.interval);
        hero->play("walk");
        stepFrames(2);
        // One Start and, for each of the two steps, at most eight loop events: 17 in all.
        EXPECT_LE(events.size(), 1u + 2 * 8);
        // These two checks also fail for NaN, which compares false with everything.
        EXPECT_GE(hero->getCurrentFrame(), 0);
        EXPECT_LT(hero->getCurrentFrame(), 4);
    }
}

TEST_F(ArmatureTest, BlendMovesFromThePreviousPoseOverTheBlendFrames) {
    Armature* hero = heroOnStage();
    hero->play("walk");
    stepFrames(2);
    // "walk" goes from 0 to 40 in 4 frames, so frame 2 stands at 20. That is the pose the blend
    // starts from.
    ASSERT_NEAR(hero->getBonePose("body").position.x, 20, 1e-3);
    hero->play("hop");  // blend 4 from the file
    stepFrames(2);
    EXPECT_NEAR(hero->getBonePose("body").position.x, 60, 1e-3);  // halfway from 20 to 100
    stepFrames(2);
    EXPECT_NEAR(hero->getBonePose("body").position.x, 100, 1e-3);
    hero->play("walk", 0);  // no blend: jumps
    // No frame is stepped in between, so play itself has to apply the first pose.
    EXPECT_NEAR(hero->getBonePose("body").position.x, 0, 1e-3);
}

// The armature is taken out of the scene from inside its own event, in the middle of a step. In
// one case it goes itself, in the other its parent goes and takes it along.
TEST_F(ArmatureTest, CallbackMayRemoveTheArmatureOrItsParent) {
    for (bool removeParent : {false, true}) {
        SCOPED_TRACE(removeParent);
        Scene* scene = runEmptyScene();
        Node* holder = Node::create();
        scene->addChild(holder);
        Armature* hero = Armature::create("hero");
        holder->addChild(hero);
        int loops = 0;
        hero->setMovementEventCallback([&, removeParent](Armature* a, MovementEventType type, const std::string&) {
            // Start arrives here as well, also for the play below, and must not count or remove
            // anything.
            if (type != MovementEventType::LoopComplete) return;
            ++loops;
            if (removeParent)
                a->getParent()->removeFromParent();
            else
                a->removeFromParent();
            a->play("walk");  // touching the node after its removal is still safe
        });
        hero->play("walk");
        stepFrames(20);
        // 20 frames would hold five rounds of "walk". Once removed, the armature is no longer
        // stepped, even though it was told to play again.
        EXPECT_EQ(loops, 1);
        // When only the armature goes, its holder stays in the scene as the one child.
        EXPECT_EQ(scene->getChildrenCount(), removeParent ? 0u : 1u);
    }
}

// The cache counts users per path: the fixture's load and the one here make 2, and the data can be
// found until the second removal brings the count to 0.
TEST_F(ArmatureTest, UnloadingKeepsDataForLiveUsersUntilTheLastIsGone) {
    ArmatureDataCache* cache = ArmatureDataCache::getInstance();
    ASSERT_TRUE(cache->addArmatureFile(path));  // a second user
    EXPECT_EQ(cache->getFileUseCount(path), 2);
    Armature* hero = heroOnStage();
    hero->play("walk");
    cache->removeArmatureFile(path);
    EXPECT_NE(cache->findArmature("hero"), nullptr);  // one user left
    cache->removeArmatureFile(path);
    EXPECT_EQ(cache->getFileUseCount(path), 0);
    EXPECT_EQ(cache->findArmature("hero"), nullptr);
    EXPECT_EQ(Armature::create("hero"), nullptr);
    // The live armature still plays from its own share of the data.
    stepFrames(2);
    EXPECT_NEAR(hero->getBonePose("body").position.x, 20, 1e-3);
    EXPECT_EQ(hero->getArmatureData().movements.size(), 3u);
    cache->removeArmatureFile(path);  // one too many: nothing happens
    EXPECT_EQ(cache->getFileUseCount(path), 0);
}

TEST_F(ArmatureTest, UnknownNamesGiveNothing) {
    EXPECT_EQ(Armature::create("villain"), nullptr);
    Armature* hero = heroOnStage();
    ASSERT_TRUE(hero->play("walk"));
    // A refused movement leaves the current one in place.
    EXPECT_FALSE(hero->play("fly"));
    EXPECT_EQ(hero->getCurrentMovementName(), "walk");
    EXPECT_FALSE(ArmatureDataCache::getInstance()->addArmatureFile(folder.file("missing.ExportJson")));
}

// Both files define "hero". The one added last wins a look-up by name, and unloading it brings the
// earlier one with its 3 movements back.
TEST_F(ArmatureTest, LaterFilesShadowEarlierOnesUntilUnloaded) {
    folder.write("other.ExportJson",
                 R"({"armatures": [{"name": "hero", "size": [1, 1], "bones": [], "movements": []}]})");
    ArmatureDataCache* cache = ArmatureDataCache::getInstance();
    ASSERT_TRUE(cache->addArmatureFile(folder.file("other.ExportJson")));
    EXPECT_TRUE(cache->findArmature("hero")->movements.empty());
    cache->removeArmatureFile(folder.file("other.ExportJson"));
    EXPECT_EQ(cache->findArmature("hero")->movements.size(), 3u);
}

// Giving the path as well picks the definition from that file, whatever was added later. A file
// that was not loaded gives null instead of falling back to another "hero", and so does a name the
// file does not hold.
TEST_F(ArmatureTest, AFileNamedInTheLookUpIsNotShadowedByLaterFiles) {
    folder.write("other.ExportJson",
                 R"({"armatures": [{"name": "hero", "size": [1, 1], "bones": [], "movements": []}]})");
    ArmatureDataCache* cache = ArmatureDataCache::getInstance();
    ASSERT_TRUE(cache->addArmatureFile(folder.file("other.ExportJson")));
    ASSERT_NE(cache->findArmature("hero", path), nullptr);
    EXPECT_EQ(cache->findArmature("hero", path)->movements.size(), 3u);
    EXPECT_TRUE(cache->findArmature("hero", folder.file("other.ExportJson"))->movements.empty());
    EXPECT_EQ(cache->findArmature("hero", folder.file("missing.ExportJson")), nullptr);
    EXPECT_EQ(cache->findArmature("villain", path), nullptr);

    Armature* hero = Armature::create("hero", path);
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(hero->play("walk"));
    EXPECT_EQ(Armature::create("hero", folder.file("missing.ExportJson")), nullptr);
}

// Bones are laid out as sprites are, so that one that is not turned is copied as a
// rectangle (and a stretched one kept between frames) instead of rasterised.
TEST_F(ArmatureTest, AnUnturnedBoneDrawsAsTheSpriteOfItsPicture) {
    constexpr int kWidth = 96, kHeight = 64;
    HeadlessRenderer screen(kWidth, kHeight);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 20, 30, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 30; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        // Alpha and red differ from pixel to pixel, so a shifted, mirrored or differently blended
        // copy shows up. Red stays within its byte, as 19 * 12 is 228.
        for (int x = 0; x < 20; ++x) row[x] = uint32_t((x * 37 + y * 11) % 256) << 24 | uint32_t(x * 12) << 16 | 90;
    }
    RefPtr<Texture> picture(Texture::createWithSurface(surface));
    ASSERT_NE(picture.get(), nullptr);
    // The hero's bone names "a.png" as its first picture, so the armature and the sprite find the
    // same frame under this name.
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(picture.get(), Rect(0, 0, 20, 30)), "a.png");

    // Draws one node in a scene of its own and returns every pixel of the screen. Both nodes get
    // the same position and scale, so any difference comes from the way they are drawn. An empty
    // result means that the node could not be created.
    auto frameOf = [&](const std::function<Node*()>& make) {
        Scene* scene = runEmptyScene();
        Node* node = make();
        if (!node) return std::vector<uint32_t>{};
        node->setPosition(48, 32);
        node->setScale(1.5f);
        scene->addChild(node);
        stepFrames(2);
        std::vector<uint32_t> pixels;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const Color4B c = screen.pixel(x, y);
                pixels.push_back(uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
            }
        return pixels;
    };
    // The bone sits in the middle of the armature, where the sprite is centred.
    const std::vector<uint32_t> bone = frameOf([] { return Armature::create("hero"); });
    const std::vector<uint32_t> sprite = frameOf([] { return Sprite::createWithSpriteFrameName("a.png"); });
    ASSERT_FALSE(bone.empty());
    ASSERT_EQ(bone.size(), sprite.size());
    int differing = 0;
    // Counts the mismatches, so a failure prints one number instead of 6144 pixels.
    for (size_t i = 0; i < bone.size(); ++i) differing += bone[i] != sprite[i];
    EXPECT_EQ(differing, 0) << "pixels differ from the sprite's";
    // The frame cache is shared, so the name is taken out again for later tests.
    SpriteFrameCache::getInstance()->removeSpriteFrameByName("a.png");
}

}  // namespace
