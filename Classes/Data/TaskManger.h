#pragma once

#include <string>

#include "Data/TaskData.h"

/// Keeper of today's daily task: picks or restores it on first use, counts the
/// events that runs report and queues the reward in the mailbox when it is done.
/// Created on first use, never destroyed; main thread only.
class TaskManger {
public:
    /// Event kinds reported to checkTaskNum.
    enum EventKind {
        kDistance = 1,  ///< key 1 every metre, also key 2 while dashing; amount metres
        kMemberLost = 2,
        kDoubleJump = 3,
        kItemCollected = 4,  ///< key: item id
        kMonsterStomped = 5,
        kDeath = 6,
        kStartPropUsed = 7,  ///< key 160026
        kSpecialMap = 8,     ///< key 1 bonus map, 2 boss map
    };
    static constexpr int kTaskCount = 32;

    static TaskManger* getInstance();

    /// Counts one event (not during the guided first run).
    void checkTaskNum(const int& amount, const int& key, const int& kind);
    /// Run start: an open per-run task starts again from 0.
    void resetTaskNum();
    /// Copies the task number and progress into the profile, without saving.
    void saveTaskData();
    void getTaskData(std::string& textKey, int& currentProgress, int& target) const;
    /// (false, coins) or (true, diamonds); outputs unchanged for a task without reward.
    void getTaskBonus(bool& isDiamond, int& amount) const;

    int getTaskNumber() const { return taskNumber; }
    bool isDone() const { return done; }

    /// Picks or restores the task for the current day (first use; tests: a restart).
    void init();

private:
    TaskManger() = default;

    TaskData task;
    int progress = 0;
    int taskNumber = -1;
    bool done = false;
};
