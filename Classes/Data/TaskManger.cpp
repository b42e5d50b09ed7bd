/*
 * Holds one daily task in memory as a table row, a number, a progress count and a done flag, and
 * mirrors the number and progress to the profile through DBManager. init fills this state, then
 * checkTaskNum moves progress towards the row's target and queues the mailbox bonus on reaching
 * it. A count short of the target stays in memory until saveTaskData copies it to the profile.
 */
#include "Data/TaskManger.h"

#include "Data/DBManager.h"
#include "Data/GlobalData.h"
#include "Data/GuideStep.h"
#include "Data/MailboxId.h"
#include "Services/GameClock.h"
#include "Services/RandomSource.h"

namespace {

constexpr int kPerRun = 1;
constexpr int kWholeDay = 2;

// For the other kinds checkTaskNum ignores the key, so an event counts whatever key it carries.
bool comparesKey(int kind) {
    return kind == TaskManger::kDistance || kind == TaskManger::kItemCollected || kind == TaskManger::kStartPropUsed ||
           kind == TaskManger::kSpecialMap;
}

}  // namespace

TaskManger* TaskManger::getInstance() {
    static TaskManger* instance = [] {
        auto* manager = new TaskManger();
        manager->init();
        return manager;
    }();
    return instance;
}

void TaskManger::init() {
    DBManager* db = DBManager::getInstance();
    long long picked = 0;
    db->getDailyTaskTime(picked);
    long long now = GameClock::now();
    task = TaskData();
    int storedNumber = 0;
    int storedProgress = 0;
    db->getDailyTaskData(storedNumber, storedProgress);
    bool storedTaskValid = storedNumber >= 1 && storedNumber <= kTaskCount;
    // A stored time of 0 counts as no task picked yet, and a number outside 1..kTaskCount is
    // replaced by a new pick instead of being looked up.
    if (picked != 0 && storedTaskValid && GameClock::sameLocalDay(picked, now)) {
        taskNumber = storedNumber;
        progress = storedProgress;
        db->getTaskDataByID(MailboxId::ofDailyTask(taskNumber), &task);
        // A task finished before a restart has already queued its reward.
        done = progress >= task.target;
        return;
    }
    progress = 0;
    done = false;
    // The remainder is 0..31, so the sum is 1..32, the same range the restore above accepts.
    taskNumber = static_cast<int>(RandomSource::next() % kTaskCount) + 1;
    db->setDailyTaskData(taskNumber, progress);
    db->setDailyTaskTime(now);
    db->saveGameConfig();
    db->getTaskDataByID(MailboxId::ofDailyTask(taskNumber), &task);
}

void TaskManger::checkTaskNum(const int& amount, const int& key, const int& kind) {
    if (GlobalData::getInstance()->guideStep == GuideStep::TutorialRun || kind != task.type || done) return;
    if (task.mode != kPerRun && task.mode != kWholeDay) return;
    if (comparesKey(kind) && key != task.matchKey) return;
    // Counted wide: a count that reaches the target stops there and never wraps.
    const long long reached = static_cast<long long>(progress) + amount;
    // With progress 90, target 100 and amount 25, reached is 115: the task is done and progress
    // stays at 100.
    if (reached < task.target) {
        progress = static_cast<int>(reached);
        return;
    }
    progress = task.target;
    done = true;
    DBManager* db = DBManager::getInstance();
    db->setDailyTaskBonusID(MailboxId::ofDailyTask(taskNumber));
    // Stored with the reward, so a restart cannot count the finished task again and pay twice.
    db->setDailyTaskData(taskNumber, progress);
}

void TaskManger::resetTaskNum() {
    // A finished task keeps its full count, because init derives done from the stored progress
    // after a restart.
    if (task.mode == kPerRun && !done) progress = 0;
}

void TaskManger::saveTaskData() {
    DBManager::getInstance()->setDailyTaskData(taskNumber, progress);
}

void TaskManger::getTaskData(std::string& textKey, int& currentProgress, int& target) const {
    textKey = task.textKey;
    currentProgress = progress;
    target = task.target;
}

void TaskManger::getTaskBonus(bool& isDiamond, int& amount) const {
    // Coins take precedence: a row with both rewards reports its coins alone.
    if (task.coin > 0) {
        isDiamond = false;
        amount = task.coin;
    } else if (task.diamond > 0) {
        isDiamond = true;
        amount = task.diamond;
    }
}
