// A script that waits for a screen by its text, against a real scene: the label
// appears some frames in, and the host taps it where it is drawn.
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/app/Surface.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListenerOneByOne.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "host/HostLoop.h"

using engine::Director;

namespace {

constexpr int kLabelFrame = 12;  // the frame whose step adds the label

// Shows "ready" at (300, 200) on a panel moved by (100, 50), from frame kLabelFrame
// on, and records where touches begin.
class LateLabelApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        Director* director = Director::getInstance();
        director->setDesignResolutionSize(engine::Size(960, 640), engine::ResolutionPolicy::FixedHeight);
        engine::Scene* scene = engine::Scene::create();
        engine::Node* panel = engine::Node::create();
        // The label sits at (200, 150) inside this panel, so on screen it is at (300, 200). A tap
        // that ignored the parent's offset would land at (200, 150) and fail the test.
        panel->setPosition(100, 50);
        scene->addChild(panel);
        panel->schedule(
            [this, panel](float) {
                // The callback goes on running after the label is there; the test for exactly the
                // twelfth call keeps it from adding a second one.
                if (++frames != kLabelFrame) return;
                engine::Label* label = engine::Label::createWithSystemFont("ready", "", 24);
                label->setPosition(200, 150);
                panel->addChild(label);
                // During the twelfth step 11 frames are complete, so the label is first there at
                // the start of tick 11 + 1 = 12.
                labelTick = Director::getInstance()->getTotalFrames() + 1;
            },
            "late_label");
        director->runWithScene(scene);
        auto* touches = engine::TouchListenerOneByOne::create();
        touches->onTouchBegan = [this](engine::Touch* t, engine::Event*) {
            taps.push_back(t->getLocation());
            return true;
        };
        director->getEventDispatcher()->addListenerWithFixedPriority(touches, 1);
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

    int frames = 0;
    unsigned labelTick = 0;  ///< the first tick that starts with the label on screen
    std::vector<engine::Vec2> taps;
};

class HostLoopWaitTest : public testing::Test {
protected:
    void SetUp() override {
        engine::SurfaceOptions options;
        options.headless = true;
        surface_ = engine::Surface::open(options);
        ASSERT_NE(surface_, nullptr);
        ASSERT_TRUE(app_.applicationDidFinishLaunching());
    }
    void TearDown() override {
        Director::getInstance()->getEventDispatcher()->removeAllListeners();
        Director::getInstance()->reset();
        engine::Surface::close();
    }
    engine::Surface* surface_ = nullptr;
    LateLabelApp app_;
};

TEST_F(HostLoopWaitTest, WaitsForTheTextThenTapsItWhereItIsDrawn) {
    // The wait begins at tick 2 and is met at tick 12, which moves the later steps by 10: the tap
    // from 4 to 14 and the quit from 5 to 15, that is labelTick + 3. The limit of 100 ticks ends
    // the loop should the quit never come.
    HostLoop loop(app_, *surface_, 100, Script::parse("at 2 wait 50 ready\nat 4 taptext ready\nat 5 quit\n", "case"));
    loop.run();

    EXPECT_FALSE(loop.hasScriptFailed());
    ASSERT_EQ(app_.labelTick, unsigned(kLabelFrame));
    EXPECT_EQ(loop.getTick(), app_.labelTick + 3) << "the quit keeps its three ticks after the wait";
    ASSERT_EQ(app_.taps.size(), 1u);
    // The touch has to arrive at the label's place on screen; the small tolerance leaves room for
    // float rounding.
    EXPECT_NEAR(app_.taps[0].x, 300, 0.01);
    EXPECT_NEAR(app_.taps[0].y, 200, 0.01);
}

TEST_F(HostLoopWaitTest, WaitForATextThatNeverShowsEndsTheLoopAsFailed) {
    // The label "ready" does appear at tick 12, inside the wait, but does not match "steady". The
    // wait gives up after 20 ticks, at 2 + 20 = 22, well before the limit of 100, so it is the
    // failed wait that ends the loop.
    HostLoop loop(app_, *surface_, 100, Script::parse("at 2 wait 20 steady\nat 3 tap 1 1\n", "case"));
    loop.run();

    EXPECT_TRUE(loop.hasScriptFailed());
    EXPECT_EQ(loop.getTick(), 22u);
    EXPECT_TRUE(app_.taps.empty()) << "nothing after the wait runs";
}

}  // namespace
