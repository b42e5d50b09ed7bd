#pragma once

#include <memory>
#include <string>

#include "Run/RunMode.h"

class RandNum;

/// Which map the course lays next. The normal course reads the theme's course
/// string, one digit a chunk: 0 the start chunk, 1 to 4 a chunk of family E, M, H or
/// D drawn from that family's bag of ten; each chunk is two maps. The tutorial course
/// lays its eleven maps, the bonus course its eleven, the boss course its warning map
/// and then the boss maps in a cycle of twelve.
class CoursePlan {
public:
    CoursePlan();
    ~CoursePlan();
    CoursePlan(const CoursePlan&) = delete;
    CoursePlan& operator=(const CoursePlan&) = delete;

    /// A fresh course of `theme` (1 or 3) and its course string: new bags, position 0.
    void start(int theme, std::string course);
    /// What comes next in `mode` (`bossWarning`: the boss map's warning phase runs).
    struct Next {
        enum class Step { Lay, TutorialOver, BonusOver } step = Step::Lay;
        std::string file;  ///< the map to lay, for Lay
    };
    Next next(RunMode mode, bool bossWarning);
    /// A boss or bonus course, or the tutorial course again, begins: its maps count from 0.
    void beginSpecialCourse() { specialMapCount = 0; }
    /// The tutorial course from its first map again.
    void restartTutorial() { courseIndex = 0; }

    int getTheme() const { return theme; }
    /// Next course position; in a tutorial run the last tutorial map laid.
    int getCourseIndex() const { return courseIndex; }
    /// Maps laid since the boss or bonus course began.
    int getSpecialMapCount() const { return specialMapCount; }
    /// The chunk's first map is laid and its second is still to come.
    bool isSecondHalfPending() const { return secondHalfPending; }

private:
    int courseDigit();
    std::string nextNormalChunk();

    std::string courseString;
    int theme = 1;
    int courseIndex = 0;
    int specialMapCount = 0;
    bool secondHalfPending = false;
    std::string pendingSecondHalf;
    std::unique_ptr<RandNum> familyBags[4];  ///< E, M, H, D
};
