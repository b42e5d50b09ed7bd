// The lobby's start button: the sweet a run costs after the tutorial, and one run per tap.
#include <gtest/gtest.h>

#include "Scenes/GameScene.h"
#include "Scenes/PopLayer.h"
#include "Scenes/ReadyScene.h"
#include "engine/input/EventDispatcher.h"
#include "tests/support/RunWorldFixture.h"

namespace {

// Taps the real start button of the lobby and reads the outcome from the running scene and from
// the saved money.
class LobbyStart : public RunWorldFixture {
protected:
    void SetUp() override {
        RunWorldFixture::SetUp();
        db()->setSelectRoleByIndex(0, 110001);
    }
    // setMoney takes a change and not a total, so the difference is passed: from 5 sweets to 1 it
    // is -4. The zeros leave coins and diamonds alone.
    static void setSweets(int sweets) {
        int now = 0, coins = 0, diamonds = 0;
        db()->getMoney(now, coins, diamonds);
        db()->setMoney(sweets - now, 0, 0);
    }
    static int sweets() {
        int now = 0, coins = 0, diamonds = 0;
        db()->getMoney(now, coins, diamonds);
        return now;
    }
    /// Taps the start button where the lobby shows it.
    void tapStart() {
        // The point follows the window's size: in one of 960 by 640 it is (480, 192).
        const engine::Size size = director().getWinSize();
        const engine::Vec2 at{size.width / 2, size.height * 0.3f};
        director().getEventDispatcher()->touchBegan(1, at);
        director().getEventDispatcher()->touchEnded(1, at);
    }
    // The first PopLayer on the scene decides, and it counts as the prompt only at z-order 300.
    static bool onPrompt(engine::Scene* scene) {
        for (engine::Node* child : scene->getChildren()) {
            if (dynamic_cast<PopLayer*>(child)) return child->getLocalZOrder() == 300;
        }
        return false;
    }
};

TEST_F(LobbyStart, AfterTheTutorialARunCostsASweet) {
    struct Case {
        int guideStep;
        int sweets;
        bool starts;
        int sweetsAfter;
    };
    // Step 100 lies after the tutorial: no sweets brings the prompt, and 5 become 4. Step 3 lies
    // within it: a run starts even with 0 sweets, and 5 stay 5.
    const Case cases[] = {
        {100, 0, false, 0},
        {100, 1, true, 0},
        {100, 5, true, 4},
        {3, 0, true, 0},
        {3, 5, true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.guideStep << " with " << c.sweets << " sweets");
        state()->guideStep = c.guideStep;
        setSweets(c.sweets);
        // Saves the step and the sweets before the lobby opens, so that the restart below has a
        // known state to differ from.
        db()->saveGameConfig();
        engine::Scene* lobby = runScene(ReadyScene::scene());
        tapStart();
        EXPECT_EQ(onPrompt(lobby), !c.starts) << "the shop prompt on the lobby";
        // The lobby is still the running scene until the next frame. A second charge would show as
        // 3 sweets instead of 4 in the case that begins with 5.
        if (c.starts) tapStart();  // a second tap while the scene is being replaced starts nothing more
        stepFrames(1);
        engine::Scene* now = director().getRunningScene();
        EXPECT_EQ(dynamic_cast<GameScene*>(now) != nullptr, c.starts);
        EXPECT_EQ(sweets(), c.sweetsAfter);
        // Reads everything back from storage; without it the next check would only repeat the
        // value in memory.
        ASSERT_TRUE(restart());
        EXPECT_EQ(sweets(), c.sweetsAfter) << "the spent sweet is saved";
    }
}

}  // namespace
