// What the run reports to the daily task: start props, hand-overs and the entries
// of the bonus and boss maps; stored task progress follows them.
#include <gtest/gtest.h>

#include <functional>

#include "Data/TaskManger.h"
#include "Scenes/Run/GameLayer.h"
#include "Scenes/Run/GameScene.h"
#include "tests/support/RunWorldFixture.h"

namespace {

// Each case sets up one daily task, starts a live run, performs one action on its game layer and
// compares the stored progress with 1 or 0. The task has to be in place before the scene is
// created, and the layer is then fetched through GameScene. The rows expecting 0 are the
// counterparts: a similar action that must not count for that task.
class RunTaskReports : public RunWorldFixture {
protected:
    void SetUp() override {
        RunWorldFixture::SetUp();
        state()->guideStep = 100;  // the guided first run counts nothing
        // Two runners are needed, because a hand-over takes a second member to hand over to.
        db()->setSelectRoleByIndex(0, 110001);
        db()->setSelectRoleByIndex(1, 110002);
    }
};

TEST_F(RunTaskReports, EachReportCountsForItsOwnTaskOnly) {
    constexpr int kStartPropKey = 160026, kBonusKey = 1, kBossKey = 2;
    struct Case {
        const char* what;
        int kind, key;
        std::function<void(GameLayer*)> act;
        int progress;
    };
    const Case cases[] = {
        {"a start dash", TaskManger::kStartPropUsed, kStartPropKey, [](GameLayer* l) { l->usePropForRole(1); }, 1},
        {"the longer start dash", TaskManger::kStartPropUsed, kStartPropKey, [](GameLayer* l) { l->usePropForRole(2); },
         1},
        {"a shield is no start prop", TaskManger::kStartPropUsed, kStartPropKey,
         [](GameLayer* l) { l->usePropForRole(3); }, 0},
        {"a hand-over", TaskManger::kMemberLost, -1,
         [](GameLayer* l) {
             // This call puts the second member in reserve, so the death that follows is a
             // hand-over; the next row leaves it out, and the same death counts nothing.
             l->addRoleTeam();
             l->showRebornView();
         },
         1},
        {"the last runner's death", TaskManger::kMemberLost, -1, [](GameLayer* l) { l->showRebornView(); }, 0},
        {"the bonus map", TaskManger::kSpecialMap, kBonusKey, [](GameLayer* l) { l->enterBnousMap(); }, 1},
        {"the boss map is not the bonus map", TaskManger::kSpecialMap, kBonusKey,
         [](GameLayer* l) { l->enterBossMap(); }, 0},
        {"the boss map", TaskManger::kSpecialMap, kBossKey, [](GameLayer* l) { l->enterBossMap(); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int prop = 1; prop <= 3; ++prop) {
            int owned = 0;
            db()->getPropNumByIndex(prop, owned);
            // The setter takes a change and not a total: with 3 owned it gets 1 - 3 = -2, which
            // leaves 1. Start props used up by an earlier case are refilled the same way.
            db()->setPropNumByIndex(prop, 1 - owned);
        }
        useDailyTask(c.kind, c.key);
        runScene(GameScene::create());
        GameLayer* layer = GameScene::shareGameLayer();
        ASSERT_NE(layer, nullptr);
        c.act(layer);
        EXPECT_EQ(taskProgress(), c.progress);
    }
}

}  // namespace
