#pragma once

/// Which course the game layer lays.
enum class RunMode { Boss = 0, Bonus = 1, Normal = 2, Tutorial = 3 };
