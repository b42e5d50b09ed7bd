/*
 * Drives the daily task from pick to reward with a small task table, a fixed random source and a
 * clock the tests move by hand. A test starts the keeper on a chosen task, feeds it events through
 * checkTaskNum, and reads progress, completion and the queued reward ids. Restarts in between show
 * which parts reach the stored profile. Whether a start keeps the stored task or picks a new one
 * depends on the day, so tests that need another task on the same profile first move the clock.
 */
#include "Data/TaskManger.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/support/ServicesFixture.h"

namespace {

constexpr long long kNoon = 1767268800;  // 2026-01-01 12:00 UTC
// Adding this to the clock lands on the same time of the next day, which is enough for a new pick.
constexpr long long kDay = 24 * 3600;

/// Task rows by number: "type,target,mode,key".
std::string taskTable(std::initializer_list<std::array<int, 4>> rows) {
    std::string json = "{";
    int n = 0;
    for (const auto& r : rows) {
        ++n;
        if (n > 1) json += ",";
        // Row n gets the id 230000 + n and a reward of 100 * n coins, so a reward tells which row
        // it came from: row 4 is id 230004 and pays 400.
        json += "\"" + std::to_string(230000 + n) + "\":{\"type\":" + std::to_string(r[0]) +
                ",\"param1\":" + std::to_string(r[1]) + ",\"param2\":" + std::to_string(r[2]) +
                ",\"param3\":" + std::to_string(r[3]) + ",\"coin\":" + std::to_string(100 * n) +
                ",\"diamond\":3,\"randUp\":1,\"randDown\":1,\"key\":\"task_" + std::to_string(n) + "\"}";
    }
    return json + "}";
}

class DailyTask : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // Days are told apart in a known zone, whatever the machine is set to. From noon UTC an
        // added hour stays within the day. tzset makes the C library take up the new value.
        setenv("TZ", "UTC", 1);
        tzset();
        // The lambda reads the member at each call, so a test moves time just by changing now.
        GameClock::setSource([this] { return now; });
        // Events count at this step. At step 0 they are ignored, and the other tests would see no
        // progress.
        state()->guideStep = 4;
        useConfigs({{"dailyTaskTable.json", taskTable({
                                                {1, 500, 1, 1},         // 1: 500 m in one run
                                                {1, 500, 2, 2},         // 2: 500 m dashing, all day
                                                {4, 3, 2, 160005},      // 3: three gold coins
                                                {5, 2, 2, -1},          // 4: two stomps
                                                {8, 1, 1, 1},           // 5: enter a bonus map
                                                {3, 2, 3, -1},          // 6: a mode that never counts
                                                {2, 0, 2, -1},          // 7: target 0
                                                {1, 2147483647, 2, 1},  // 8: the int range's end
                                            })}});
    }
    /// Starts the task keeper as a new process would, picking task `pick` on a new day.
    TaskManger* start(int pick) {
        // 32 * 5 is 160, a multiple of the eight rows, so it vanishes when the pick is a
        // remainder: pick 3 gives 162, remainder 2, which is task 3 counted from 1.
        RandomSource::setGenerator([pick] { return static_cast<long>(pick - 1 + 32 * 5); });
        TaskManger* tasks = TaskManger::getInstance();
        // init runs on every start, because the keeper is a shared instance and would otherwise go
        // on with the task of the previous start.
        tasks->init();
        return tasks;
    }
    int progress(TaskManger* tasks) {
        std::string key;
        int current = -1, target = -1;
        tasks->getTaskData(key, current, target);
        return current;
    }
    long long now = kNoon;
};

TEST_F(DailyTask, FreshProfilePicksAndSavesAtOnce) {
    // The profile is not stored yet, so the key found after start can only come from the pick
    // itself.
    EXPECT_FALSE(settings()->hasKey(DBManager::kProfileSetting));
    TaskManger* tasks = start(3);
    EXPECT_EQ(tasks->getTaskNumber(), 3);
    EXPECT_TRUE(settings()->hasKey(DBManager::kProfileSetting));
    ASSERT_TRUE(restart());
    int number = 0, stored = -1;
    db()->getDailyTaskData(number, stored);
    EXPECT_EQ(number, 3);
    long long picked = 0;
    db()->getDailyTaskTime(picked);
    EXPECT_EQ(picked, kNoon);
    std::string key;
    int current, target;
    tasks->getTaskData(key, current, target);
    EXPECT_EQ(key, "task_3");
    EXPECT_EQ(target, 3);
}

TEST_F(DailyTask, EventsCountByKindAndKey) {
    struct Event {
        int amount, key, kind;
    };
    struct Case {
        int task;
        std::vector<Event> events;
        int progress;
    };
    // An event counts when its kind equals the row's type and its key fits the row's param3. Task
    // 1 takes the 10 and passes over the 5 with key 2 and the 7 of kind 4. Task 3 counts its own
    // coin twice among four coins.
    const Case cases[] = {
        {1, {{10, 1, 1}, {5, 2, 1}, {7, 1, 4}}, 10},  // all metres; a dash metre reported as key 2 only adds there
        {2, {{10, 1, 1}, {6, 2, 1}, {4, 2, 1}}, 10},  // only metres run dashing
        {3, {{1, 160005, 4}, {1, 160006, 4}, {1, 160007, 4}, {1, 160005, 4}}, 2},
        {4, {{1, 999, 5}, {1, -1, 5}}, 2},  // key not compared: done at target 2
        {5, {{1, 2, 8}}, 0},                // a boss map is not a bonus map
        {6, {{1, -1, 3}, {1, -1, 3}}, 0},   // mode 3 never counts
        {7, {{1, -1, 2}}, 0},               // target 0: done at the first event
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.task);
        // On the same day init would keep the task of the previous case and ignore the new pick.
        now += kDay;  // a new day: a new pick
        TaskManger* tasks = start(c.task);
        for (const Event& e : c.events) tasks->checkTaskNum(e.amount, e.key, e.kind);
        EXPECT_EQ(progress(tasks), c.progress);
    }
}

TEST_F(DailyTask, ACountNearTheIntRangesEndStopsAtTheTargetInsteadOfWrapping) {
    TaskManger* tasks = start(8);
    // This leaves 47 to the target. The next 100 would bring the sum to 2147483700, which is 53
    // more than an int holds.
    tasks->checkTaskNum(2147483600, 1, 1);
    EXPECT_FALSE(tasks->isDone());
    tasks->checkTaskNum(100, 1, 1);
    EXPECT_TRUE(tasks->isDone());
    EXPECT_EQ(progress(tasks), 2147483647);
    EXPECT_EQ(db()->pendingBonusIds, std::vector<int>{230008});
}

TEST_F(DailyTask, NothingCountsDuringTheGuidedRun) {
    TaskManger* tasks = start(4);
    state()->guideStep = 0;
    tasks->checkTaskNum(1, -1, 5);
    EXPECT_EQ(progress(tasks), 0);
    state()->guideStep = 100;
    tasks->checkTaskNum(1, -1, 5);
    EXPECT_EQ(progress(tasks), 1);
}

TEST_F(DailyTask, PerRunTaskStartsAgainEachRunWholeDayKeepsGoing) {
    // Task 1 has mode 1, which resetTaskNum clears, and task 2 has mode 2, which it leaves alone.
    // 300 of 500 keeps both unfinished, so completion plays no part.
    TaskManger* perRun = start(1);
    perRun->checkTaskNum(300, 1, 1);
    perRun->resetTaskNum();
    EXPECT_EQ(progress(perRun), 0);

    now += kDay;
    TaskManger* wholeDay = start(2);
    wholeDay->checkTaskNum(300, 2, 1);
    wholeDay->resetTaskNum();
    EXPECT_EQ(progress(wholeDay), 300);
}

TEST_F(DailyTask, FinishedTaskQueuesItsRewardOnce) {
    // Twenty ids, 229000 to 229019, fill the queue. The finished task adds 230004 at the back, and
    // 229000 leaves at the front.
    for (int i = 0; i < 20; ++i) db()->setDailyTaskBonusID(229000 + i);
    TaskManger* tasks = start(4);
    tasks->checkTaskNum(1, -1, 5);
    // 1 + 5 would be 6, and the count stops at the target of 2.
    tasks->checkTaskNum(5, -1, 5);
    EXPECT_TRUE(tasks->isDone());
    EXPECT_EQ(progress(tasks), 2);  // never above the target
    // A second reward for the same task would push out 229001 as well, and the check of the front
    // would fail.
    tasks->checkTaskNum(1, -1, 5);
    ASSERT_EQ(db()->pendingBonusIds.size(), 20u);
    EXPECT_EQ(db()->pendingBonusIds.front(), 229001);  // the oldest made room
    EXPECT_EQ(db()->pendingBonusIds.back(), 230004);
    tasks->resetTaskNum();
    EXPECT_EQ(progress(tasks), 2);
    bool isDiamond = true;
    int amount = 0;
    tasks->getTaskBonus(isDiamond, amount);
    EXPECT_FALSE(isDiamond);
    EXPECT_EQ(amount, 400);
}

TEST_F(DailyTask, RestartOnTheSameDayNeverPaysTwice) {
    TaskManger* tasks = start(4);
    tasks->checkTaskNum(2, -1, 5);
    ASSERT_TRUE(tasks->isDone());
    // The reward reaches the disk with some other save, before saveTaskData ran.
    db()->saveGameConfig();
    db()->pendingBonusIds.clear();  // claimed from the mailbox...
    db()->saveGameConfig();         // ...which saves as it closes

    ASSERT_TRUE(restart());
    now += 3600;  // later the same day
    // Pick 9 gives 168, remainder 0, so a fresh pick would be task 1. Getting task 4 shows that
    // the stored one was kept.
    tasks = start(9);
    EXPECT_EQ(tasks->getTaskNumber(), 4);
    EXPECT_TRUE(tasks->isDone());
    tasks->checkTaskNum(2, -1, 5);
    EXPECT_TRUE(db()->pendingBonusIds.empty());
}

TEST_F(DailyTask, RestartKeepsStoredProgressUntilTheDayChanges) {
    TaskManger* tasks = start(2);
    tasks->checkTaskNum(120, 2, 1);
    // saveTaskData comes before the profile is saved, so the 120 is in the profile by the time it
    // is written.
    tasks->saveTaskData();
    db()->saveGameConfig();

    ASSERT_TRUE(restart());
    now += 3600;
    tasks = start(5);
    EXPECT_EQ(tasks->getTaskNumber(), 2);
    EXPECT_EQ(progress(tasks), 120);
    EXPECT_FALSE(tasks->isDone());

    now += kDay;
    tasks = start(5);
    EXPECT_EQ(tasks->getTaskNumber(), 5);
    EXPECT_EQ(progress(tasks), 0);
}

TEST_F(DailyTask, StoredTaskNumberOutOfRangeIsPickedAgain) {
    // The stored time is today's, so the day gives no reason for a new pick. Only the number 77,
    // beyond the eight rows, does, and the progress of 5 goes with it.
    db()->setDailyTaskTime(kNoon);
    db()->setDailyTaskData(77, 5);
    TaskManger* tasks = start(3);
    EXPECT_EQ(tasks->getTaskNumber(), 3);
    EXPECT_EQ(progress(tasks), 0);
}

}  // namespace
