/*
 * Chooses map files by run mode. In the normal course each string digit yields a chunk: its first
 * map is returned at once and its second is held for the next call. start has to come before
 * normal play, as it creates the bags that digits 1 to 4 draw from. courseIndex serves both as the
 * tutorial's map count and as the position in the course string, so start sets it back to 0.
 */
#include "Run/CoursePlan.h"

#include <cstdio>

#include "Services/RandNum.h"
#include "engine/base/Log.h"

namespace {

constexpr int kTutorialMaps = 11;
constexpr int kBonusMaps = 11;
constexpr int kBossMapCycle = 12;
constexpr int kCourseRepeatFrom = 40;  // course position read after the last one
constexpr int kCourseLast = 80;        // last course position read on the first pass

std::string format(const char* pattern, int a) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, a);
    return buffer;
}

std::string format(const char* pattern, int a, int b) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, a, b);
    return buffer;
}

}  // namespace

CoursePlan::CoursePlan() = default;
CoursePlan::~CoursePlan() = default;

void CoursePlan::start(int courseTheme, std::string course) {
    for (auto& bag : familyBags) bag = std::make_unique<RandNum>(1, 10);
    theme = courseTheme;
    courseIndex = 0;
    specialMapCount = 0;
    courseString = std::move(course);
    secondHalfPending = false;
    pendingSecondHalf.clear();
}

CoursePlan::Next CoursePlan::next(RunMode mode, bool bossWarning) {
    using Step = Next::Step;
    // Leaving the normal course drops a held second map, so the course later resumes with a new
    // chunk.
    if (mode != RunMode::Normal) secondHalfPending = false;
    switch (mode) {
        case RunMode::Tutorial:
            // The count rises before the test: calls 1 to 11 lay maps and the twelfth reports the
            // end.
            if (++courseIndex > kTutorialMaps) return {Step::TutorialOver, ""};
            return {Step::Lay, format("Maps/learn%d.tmx", courseIndex)};
        case RunMode::Bonus:
            if (++specialMapCount > kBonusMaps) return {Step::BonusOver, ""};
            return {Step::Lay, format("Maps/B1001%d.tmx", specialMapCount)};
        case RunMode::Boss: {
            // Returns before the count rises, so warning maps do not use up places in the boss
            // cycle.
            if (bossWarning) return {Step::Lay, format("Maps/empty%d.tmx", theme)};
            // Counts 1 to 11 name their own map, 12 leaves remainder 0 and is turned back into 12,
            // and 13 starts again at 1.
            const int n = ++specialMapCount % kBossMapCycle;
            return {Step::Lay, format("Maps/boss00%d.tmx", n == 0 ? kBossMapCycle : n)};
        }
        case RunMode::Normal:
            break;
    }
    if (secondHalfPending) {
        secondHalfPending = false;
        return {Step::Lay, pendingSecondHalf};
    }
    const std::string base = nextNormalChunk();
    // Theme 1, family E and draw 3 give the base "E1003", so the two maps are "Maps/E10031.tmx"
    // and "Maps/E10032.tmx".
    pendingSecondHalf = "Maps/" + base + "2.tmx";
    secondHalfPending = true;
    return {Step::Lay, "Maps/" + base + "1.tmx"};
}

int CoursePlan::courseDigit() {
    // The first pass reads positions 0 to 80, later passes 40 to 80.
    if (courseIndex > kCourseLast) courseIndex = kCourseRepeatFrom;
    const int length = static_cast<int>(courseString.size());
    if (length == 0) {
        engine::log("GameLayer: theme %d has no course string, laying the start chunk", theme);
        return 0;
    }
    if (courseIndex >= length) {
        // A short course string repeats from where a full one would, or from its start.
        engine::log("GameLayer: the course string of theme %d ends at %d digits", theme, length);
        // A string of 60 digits goes back to 40; one of exactly 40 has no position 40 and goes
        // back to 0.
        courseIndex = length > kCourseRepeatFrom ? kCourseRepeatFrom : 0;
    }
    // The position moves on before the digit is checked, so a bad digit costs one start chunk and
    // is not read again at the next call.
    const char digit = courseString[static_cast<size_t>(courseIndex++)];
    if (digit < '0' || digit > '4') {
        engine::log("GameLayer: course digit '%c' of theme %d is not 0 to 4, laying the start chunk", digit, theme);
        return 0;
    }
    return digit - '0';
}

std::string CoursePlan::nextNormalChunk() {
    static constexpr const char* kFamilyFormats[] = {"E%d00%d", "M%d00%d", "H%d00%d", "D%d00%d"};
    const int digit = courseDigit();
    // Digit 0 draws nothing from the bags, and leaves digits 1 to 4 to index the family arrays as
    // 0 to 3.
    if (digit == 0) return theme == 1 ? "start1" : "start3";
    return format(kFamilyFormats[digit - 1], theme, familyBags[digit - 1]->getRandNum());
}
