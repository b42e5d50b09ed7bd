// The course plan on its own: which map comes next in each run mode.
#include "Run/CoursePlan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Services/RandomSource.h"

namespace {

// Plans run without a layer or a scene. The fixed generator makes the choice of chunks repeatable,
// and TearDown clears it because it outlives the test.
class PlanAlone : public testing::Test {
protected:
    void SetUp() override {
        RandomSource::setGenerator([] { return 0L; });
    }  // every bag gives its first slot
    void TearDown() override { RandomSource::setGenerator(nullptr); }

    // Each call to next moves the plan on, so a second call of this helper continues where the
    // first stopped.
    static std::vector<std::string> files(CoursePlan& plan, RunMode mode, int count, bool bossWarning = false) {
        std::vector<std::string> out;
        for (int i = 0; i < count; ++i) out.push_back(plan.next(mode, bossWarning).file);
        return out;
    }
};

TEST_F(PlanAlone, TheNormalCourseLaysEachChunkOfTheStringAsTwoMaps) {
    CoursePlan plan;
    plan.start(3, "01");
    EXPECT_EQ(files(plan, RunMode::Normal, 2), (std::vector<std::string>{"Maps/start31.tmx", "Maps/start32.tmx"}));
    const std::string first = plan.next(RunMode::Normal, false).file;
    EXPECT_EQ(first.substr(0, 7), "Maps/E3") << first;
    EXPECT_TRUE(plan.isSecondHalfPending());
    // Cutting five characters takes off "1.tmx"; the same chunk's second map differs only in that
    // digit, as E10011 and E10012 do.
    EXPECT_EQ(plan.next(RunMode::Normal, false).file, first.substr(0, first.size() - 5) + "2.tmx");
    EXPECT_FALSE(plan.isSecondHalfPending());
    EXPECT_EQ(plan.getCourseIndex(), 2);
}

TEST_F(PlanAlone, SpecialCoursesCountTheirOwnMapsAndEnd) {
    CoursePlan plan;
    plan.start(1, "0");
    plan.next(RunMode::Normal, false);  // a chunk's first map: its second is pending
    EXPECT_EQ(plan.next(RunMode::Boss, true).file, "Maps/empty1.tmx") << "the warning map";
    EXPECT_FALSE(plan.isSecondHalfPending()) << "a special course drops the pending half";
    const std::vector<std::string> boss = files(plan, RunMode::Boss, 13);
    EXPECT_EQ(boss.front(), "Maps/boss001.tmx");
    EXPECT_EQ(boss[11], "Maps/boss0012.tmx");
    EXPECT_EQ(boss[12], "Maps/boss001.tmx") << "a cycle of twelve";
    // The count is 13 after fourteen maps, because the warning map is not counted.
    EXPECT_EQ(plan.getSpecialMapCount(), 13);

    // The count still stands at 13 from the boss course. It has to start afresh here for the bonus
    // course to open with its first map.
    plan.beginSpecialCourse();
    const std::vector<std::string> bonus = files(plan, RunMode::Bonus, 11);
    EXPECT_EQ(bonus.front(), "Maps/B10011.tmx");
    EXPECT_EQ(bonus.back(), "Maps/B100111.tmx");
    // After eleven maps the twelfth request names the end of the course in its step.
    EXPECT_EQ(plan.next(RunMode::Bonus, false).step, CoursePlan::Next::Step::BonusOver);

    plan.restartTutorial();  // the tutorial course counts with the course position
    const std::vector<std::string> tutorial = files(plan, RunMode::Tutorial, 11);
    EXPECT_EQ(tutorial.front(), "Maps/learn1.tmx");
    EXPECT_EQ(tutorial.back(), "Maps/learn11.tmx");
    EXPECT_EQ(plan.next(RunMode::Tutorial, false).step, CoursePlan::Next::Step::TutorialOver);
    plan.restartTutorial();
    EXPECT_EQ(plan.next(RunMode::Tutorial, false).file, "Maps/learn1.tmx") << "a replay starts over";
}

}  // namespace
