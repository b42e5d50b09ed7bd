#pragma once

/// One row of the ranking ladder ("Configs/ranktable.json").
struct RankConfig {
    int photo = 0;     ///< role id whose head marks the rank
    int score = 0;     ///< best score needed for the rank
    int level = 0;     ///< rank tier 1..5
    int distance = 0;  ///< metres of the rank's marker in a run
    int rank = 0;      ///< the row id (filled by DBManager::getNextRankConfigByRank only)
};
