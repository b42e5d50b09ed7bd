// A run overlay whose layout file is missing or broken never stays up: the player
// always has a way on.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "Scenes/Lobby/ReadyScene.h"
#include "Scenes/Run/PauseLayer.h"
#include "Scenes/Run/RebornLayer.h"
#include "Scenes/Run/ResultLayer.h"
#include "engine/storage/FileUtils.h"
#include "tests/support/OverlayFixture.h"
#include "tests/support/ResourcesWithout.h"

namespace {

// Each case breaks one overlay's layout file while a run is live, opens that overlay and checks
// that it is gone two frames later. The pause overlay must give the run back, the revive overlay
// must lead to the result, and the result must lead to the lobby. The run starts on intact
// resources and the damage comes after, so the overlay's layout is the one thing that differs; the
// intact root is put back before the next case starts its run.
class OverlayWithoutLayout : public OverlayFixture {
protected:
    void SetUp() override {
        OverlayFixture::SetUp();
        settings()->setBoolForKey(PauseLayer::kTourSetting, false);
        state()->guideStep = 100;
    }
    /// From now on `file` is missing, or holds `broken` when that is not empty.
    void damage(const std::string& file, const std::string& broken) {
        // The counter gives each damage a folder of its own, damaged1, damaged2 and so on, so the
        // broken text of one case cannot be found by the next.
        const std::string folder = resourcesWithout(folder_.file("damaged" + std::to_string(++folders)), {file});
        if (!broken.empty()) std::ofstream(folder + "/" + file) << broken;
        engine::FileUtils::getInstance()->setResourceRoot(folder);
    }
    bool lobbyIsRunning() {
        engine::Scene* now = director().getRunningScene();
        // The lobby is recognised by the first child of the running scene, so the check for an
        // empty scene has to come before the index.
        return !now->getChildren().empty() && dynamic_cast<ReadyScene*>(now->getChildren()[0]);
    }
    int folders = 0;
};

TEST_F(OverlayWithoutLayout, EachRunOverlayLeavesAWayOn) {
    enum Road { Resumed, Result, Lobby };
    struct Case {
        const char* file;
        const char* broken;  // "": the file is missing
        Road road;
    };
    const Case cases[] = {
        {"UI/dailytask.json", "", Resumed}, {"UI/dailytask.json", "{\"root\": 7}", Resumed},
        {"UI/restart1.json", "", Result},   {"UI/restart1.json", "not json", Result},
        {"UI/resultPanel.json", "", Lobby}, {"UI/resultPanel.json", "[]", Lobby},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (*c.broken ? " broken" : " missing"));
        startRun();
        layer->carryOut = true;
        damage(c.file, c.broken);
        if (c.road == Resumed) {
            layer->ClickedEvent(GameLayer::kClickPause, 2);
            // Proves that the overlay did open and pause the run; without this the later checks
            // would also pass if the click had done nothing.
            ASSERT_EQ(onScene<PauseLayer>().size(), 1u);
            EXPECT_TRUE(layer->isRunPaused());
        } else if (c.road == Result) {
            run->addChild(RebornLayer::create(), RebornLayer::kZOrder);
        } else {
            // No short-run offer comes between the result and the lobby.
            state()->runDistance = 5000;
            state()->shortRunCount = 0;
            run->addChild(ResultLayer::create(), ResultLayer::kZOrder);
        }
        stepFrames(2);
        EXPECT_TRUE(onScene<PauseLayer>().empty());
        EXPECT_TRUE(onScene<RebornLayer>().empty());
        if (c.road == Resumed) {
            EXPECT_FALSE(layer->isRunPaused()) << "the run goes on";
        } else if (c.road == Result) {
            // The result's own layout is intact in this case, so the result stays up after the
            // revive overlay has gone.
            EXPECT_EQ(onScene<ResultLayer>().size(), 1u) << "as if the revive was declined";
        } else {
            EXPECT_TRUE(lobbyIsRunning());
        }
        engine::FileUtils::getInstance()->setResourceRoot(ANIMALRUN_SOURCE_DIR "/Resources");
    }
}

}  // namespace
