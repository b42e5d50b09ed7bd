// What the runner reports to the daily task: double jumps, stomps, gold coins and
// the metres run and dashed; stored task progress follows them.
#include <gtest/gtest.h>

#include <functional>

#include "Actors/Monster.h"
#include "Data/TaskManger.h"
#include "Run/RunRules.h"
#include "tests/Classes/Actors/ContactFixture.h"

namespace {

using PState = Role::PState;

// Plays each case on the runner of ContactFixture and then reads the stored progress of the one
// daily task that useDailyTask put in place.
class RoleTaskReports : public ContactFixture {
protected:
    void SetUp() override {
        ContactFixture::SetUp();
        state()->guideStep = 100;  // the guided first run counts nothing
    }
    /// Runs `frames` frames of `state` from the runner's place with the distance counted up to there.
    void runFrom(PState state, int frames) {
        runner->setRoleState(state, 10);
        // The cast drops the started metre just as startMetres does in the table test, so both
        // count from the same whole metre.
        global()->runDistance = static_cast<int>(runner->getPositionX() / run_rules::kPointsPerMetre);
        frame(frames);
    }
};

TEST_F(RoleTaskReports, EachReportCountsForItsOwnTaskOnly) {
    struct Case {
        const char* what;
        // kind and key together select the task. Distance tasks use the key to tell metres run (1)
        // from metres dashed (2), item tasks hold an item id, and -1 goes with the kinds that need
        // no key.
        int kind, key;
        std::function<void()> act;
        int progress;
    };
    // Three frames follow a touch, so with a count of 2 the second touch comes while the first
    // jump is still under way and makes it a double jump.
    auto jumps = [this](int count) {
        return [this, count] {
            for (int i = 0; i < count; ++i) {
                runner->TouchBegan(false);
                frame(3);
            }
        };
    };
    auto stomp = [this](int kind) {
        return [this, kind] {
            // A stomp needs a falling runner, so the state is set by hand and the contact examined
            // at once, with no frame between. The spikes row shows that falling alone is not
            // enough.
            runner->state = PState::JumpDown;
            putMonster(kind);
            runner->examRoleCollisionWithMonsters();
        };
    };
    auto collect = [this](int kind) {
        return [this, kind] {
            putProp(kind);
            runner->examRoleCollisionWithProps();
        };
    };
    auto runFor = [this](PState state) { return [this, state] { runFrom(state, 30); }; };
    const int kGoldItem = 160005;
    const Case cases[] = {
        {"one jump", TaskManger::kDoubleJump, -1, jumps(1), 0},
        {"a double jump", TaskManger::kDoubleJump, -1, jumps(2), 1},
        {"a stomp", TaskManger::kMonsterStomped, -1, stomp(Monster::GroundMonster), 1},
        {"spikes are no stomp", TaskManger::kMonsterStomped, -1, stomp(Monster::Stab), 0},
        {"a gold coin", TaskManger::kItemCollected, kGoldItem, collect(Monster::Gold), 1},
        {"silver is not gold", TaskManger::kItemCollected, kGoldItem, collect(Monster::Silver), 0},
        {"metres dashed", TaskManger::kDistance, 2, runFor(PState::Fly), -1},
        {"metres run are not dashed", TaskManger::kDistance, 2, runFor(PState::Running), 0},
        {"metres run", TaskManger::kDistance, 1, runFor(PState::Running), -1},
        {"metres dashed are run too", TaskManger::kDistance, 1, runFor(PState::Fly), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // standingRunner lays a new layer only when the pointer is null, so the old layer is
        // removed and forgotten first. Otherwise a case would meet the monsters and props of the
        // one before.
        layer->removeFromParent();
        layer = nullptr;
        standingRunner();
        layer->unscheduleUpdate();
        runner->info.hasAutoShield = false;
        runner->shielded = false;
        useDailyTask(c.kind, c.key);
        const int startMetres = static_cast<int>(runner->getPositionX() / run_rules::kPointsPerMetre);
        c.act();
        // -1: every whole metre passed since the start counts.
        const int expected = c.progress >= 0 ? c.progress : global()->runDistance - startMetres;
        // A runner that never moved would give 0 expected and 0 reported, and the comparison below
        // would pass without testing anything.
        if (c.progress < 0) {
            EXPECT_GT(expected, 0) << "a distance case covers some metres";
        }
        EXPECT_EQ(taskProgress(), expected);
    }
}

TEST_F(RoleTaskReports, TheGuidedFirstRunCountsNothing) {
    useDailyTask(TaskManger::kDoubleJump);
    // Takes back the 100 from SetUp. The same two touches count 1 in the table above, so the 0
    // here comes from guideStep alone.
    state()->guideStep = 0;
    runner->TouchBegan(false);
    frame(3);
    runner->TouchBegan(false);
    frame(3);
    EXPECT_EQ(taskProgress(), 0);
}

}  // namespace
