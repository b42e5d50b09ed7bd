/*
 * Runs the host's frame loop on a headless surface and checks how a script, the tick limit and the
 * game itself steer and stop it. Script steps and direct touch calls travel through HostLoop to
 * the Director's event dispatcher, and RecordingApp notes what arrives. Ticks and drawn frames are
 * counted apart, because ticks go on in the background while drawing stops. SetUp opens the
 * surface and then launches the application itself, so the tests only have to run or step a loop.
 */
#include "host/HostLoop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/app/Application.h"
#include "engine/app/Surface.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyListener.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListenerOneByOne.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/host/RecordingControls.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using engine::Director;

namespace {

// Behaves like a game's application: a red screen, and the frame loop stopped
// while in the background. Records what reaches it.
class RecordingApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        Director* director = Director::getInstance();
        director->setDesignResolutionSize(engine::Size(960, 640), engine::ResolutionPolicy::FixedHeight);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::LayerColor::create(engine::Color4B{255, 0, 0, 255}));
        director->runWithScene(scene);

        auto* touches = engine::TouchListenerOneByOne::create();
        // The comma expression records the touch and then yields true as the result of the lambda;
        // record itself returns nothing.
        touches->onTouchBegan = [this](engine::Touch* t, engine::Event*) { return record("began", t), true; };
        touches->onTouchMoved = [this](engine::Touch* t, engine::Event*) { record("moved", t); };
        touches->onTouchEnded = [this](engine::Touch* t, engine::Event*) { record("ended", t); };
        director->getEventDispatcher()->addListenerWithFixedPriority(touches, 1);
        auto* keys = engine::KeyListener::create();
        keys->onKeyReleased = [this](engine::KeyCode key, engine::Event*) { keysReleased.push_back(key); };
        director->getEventDispatcher()->addListenerWithFixedPriority(keys, 1);
        return true;
    }
    void applicationDidEnterBackground() override {
        events.push_back("background at frame " + std::to_string(Director::getInstance()->getTotalFrames()));
        Director::getInstance()->stopAnimation();
    }
    void applicationWillEnterForeground() override {
        events.push_back("foreground at frame " + std::to_string(Director::getInstance()->getTotalFrames()));
        Director::getInstance()->startAnimation();
    }

    std::vector<std::string> events;
    std::vector<engine::KeyCode> keysReleased;

private:
    void record(const char* what, engine::Touch* touch) {
        RecordingControls line;
        // Borrows the number format of RecordingControls: touchDown gives "down 100 200",
        // substr(4) drops "down" and keeps the space, and the result is "began 100 200 id 0".
        line.touchDown(touch->getLocation());
        events.push_back(what + line.lines[0].substr(4) + " id " + std::to_string(touch->getId()));
    }
};

class HostLoopTest : public testing::Test {
protected:
    void SetUp() override {
        engine::SurfaceOptions options;
        options.headless = true;
        options.width = 1920;
        options.height = 1080;
        surface_ = engine::Surface::open(options);
        ASSERT_NE(surface_, nullptr);
        ASSERT_TRUE(app_.applicationDidFinishLaunching());
    }
    void TearDown() override {
        // The listeners hold the address of app_, which dies with the fixture, while the Director
        // lives on. They have to go before the next test sends a touch.
        Director::getInstance()->getEventDispatcher()->removeAllListeners();
        Director::getInstance()->reset();
        engine::Surface::close();
    }
    Script script(const std::string& text) { return Script::parse(text, "test script"); }

    TempFolder folder_;
    const fs::path dir_{folder_.path()};
    engine::Surface* surface_ = nullptr;
    RecordingApp app_;
};

TEST_F(HostLoopTest, ScriptDrivesTouchesKeysLifecycleAndScreenshots) {
    // A limit of 0 means no limit, so only the quit step ends this loop.
    fs::path shot = dir_ / "mid.png";
    HostLoop loop(app_, *surface_, 0,
                  script("at 1 down 100 200\n"
                         "at 2 move 110 210\n"
                         "at 2 up 120 220\n"
                         "at 3 key back\n"
                         "at 3 key Space\n"
                         "at 4 background\n"
                         "at 5 background\n"
                         "at 7 foreground\n"
                         "at 8 shot " +
                         shot.string() +
                         "\n"
                         "at 10 quit\n"));
    loop.run();

    EXPECT_EQ(loop.getTick(), 10u) << "quit stops the loop before tick 10 draws";
    // Ticks 0 to 3 draw four frames, ticks 4 to 6 none, and ticks 7 to 9 three more, which makes
    // 7. For the same reason both lifecycle lines below name frame 4: no frame is drawn between
    // them.
    EXPECT_EQ(loop.getFramesDrawn(), 7u) << "no frames at ticks 4, 5 and 6 in the background";
    std::vector<std::string> expected = {
        "began 100 200 id 0",    "moved 110 210 id 0",    "ended 120 220 id 0",
        "background at frame 4", "foreground at frame 4",
    };
    // The second background step, at tick 5, leaves no line, because the application is told only
    // about a change.
    EXPECT_EQ(app_.events, expected);
    EXPECT_EQ(app_.keysReleased, (std::vector<engine::KeyCode>{engine::KeyCode::Back, engine::KeyCode::Space}));

    std::ifstream png(shot, std::ios::binary);
    // Zeroed, so that a missing or short file fails the comparison instead of reading unset bytes.
    // A PNG file carries the letters PNG in bytes 1 to 3 of its signature, hence the offset of 1
    // below.
    char signature[8] = {};
    png.read(signature, 8);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
}

TEST_F(HostLoopTest, AScriptsDesignFramePointLiesInTheDesignSizeCentredInTheVisibleArea) {
    // 1920 x 1080 pixels at a fixed height of 640 points: 1137.8 points wide, 88.9 on each side.
    HostLoop loop(app_, *surface_, 0, script("at 1 tap frame 480 320\nat 1 tap frame 0 0\nat 2 quit\n"));
    loop.run();
    std::vector<std::string> expected = {"began 568.9 320 id 0", "ended 568.9 320 id 0", "began 88.9 0 id 0",
                                         "ended 88.9 0 id 0"};
    EXPECT_EQ(app_.events, expected);
}

TEST_F(HostLoopTest, StopsAtTheTickLimitOrWhenTheGameEnds) {
    struct Case {
        const char* name;
        unsigned maxTicks;
        const char* script;
        unsigned ticks;
    };
    // The second row shows that ticks count towards the limit even while nothing is drawn;
    // otherwise a script that never returns to the foreground would run for ever.
    const Case cases[] = {
        {"tick limit", 5, "", 5},
        {"limit while in the background", 5, "at 1 background\n", 5},
        {"quit before the limit", 50, "at 3 quit\n", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The background case leaves the shared Director stopped, so the animation is started
        // again before each loop.
        Director::getInstance()->startAnimation();
        HostLoop loop(app_, *surface_, c.maxTicks, script(c.script));
        loop.run();
        EXPECT_EQ(loop.getTick(), c.ticks);
    }

    Director::getInstance()->startAnimation();
    HostLoop endless(app_, *surface_, 0, std::nullopt);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(endless.step());
    // The step after end() returns false and is not counted, so the tick stays at 3.
    Director::getInstance()->end();
    EXPECT_FALSE(endless.step());
    EXPECT_EQ(endless.getTick(), 3u);
}

TEST_F(HostLoopTest, TouchEndsOnlyAfterItBegan) {
    HostLoop loop(app_, *surface_, 0, std::nullopt);
    // No touch is held yet, so this move and the release after it leave no event. Later the second
    // press ends the held touch at the new point, 6 6 and not 5 5, before it begins another, so a
    // began is always paired with an ended here.
    loop.touchMove({1, 1});
    loop.touchUp({1, 1});
    loop.touchDown({5, 5});
    loop.touchDown({6, 6});  // a second press first ends the held touch
    loop.touchUp({7, 7});
    std::vector<std::string> expected = {"began 5 5 id 0", "ended 6 6 id 0", "began 6 6 id 0", "ended 7 7 id 0"};
    EXPECT_EQ(app_.events, expected);
}

TEST_F(HostLoopTest, DrawnFrameShowsTheScene) {
    HostLoop loop(app_, *surface_, 1, std::nullopt);
    loop.run();
    ASSERT_EQ(loop.getFramesDrawn(), 1u);
    engine::Color4B pixel = surface_->getRenderer()->readPixel(960, 540);
    EXPECT_EQ(pixel, (engine::Color4B{255, 0, 0, 255}));
}

}  // namespace
