#pragma once

/// The ids of the mailbox's rewards: ranking rewards up to kLastRankingReward (tier 1 at
/// 230000 down to tier 5 at 229996), daily-task rewards above it, 230000 + the task's
/// number, which is also the task's row in "Configs/dailyTaskTable.json".
struct MailboxId {
    static constexpr int kLastRankingReward = 230000;

    static constexpr bool isRankingReward(int id) { return id <= kLastRankingReward; }
    static constexpr int ofDailyTask(int taskNumber) { return kLastRankingReward + taskNumber; }
};
