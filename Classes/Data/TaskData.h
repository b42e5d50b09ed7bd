#pragma once

#include <string>

/// One row of the daily-task table ("Configs/dailyTaskTable.json").
struct TaskData {
    int type = 0;      ///< event kind 1..8
    int target = 0;    ///< amount to reach ("param1")
    int mode = 0;      ///< 1 per run, 2 whole day ("param2")
    int matchKey = 0;  ///< key an event of kinds 1, 4, 7, 8 must carry ("param3")
    int coin = 0;
    int diamond = 0;
    int randUp = 0;
    int randDown = 0;
    std::string textKey;  ///< language key of the task's text
};
