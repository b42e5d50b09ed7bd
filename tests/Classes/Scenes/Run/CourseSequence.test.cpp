/*
 * Checks which map files a run lays, and in what order, on the normal, tutorial, bonus and boss
 * courses. Each test starts a layer with a theme and a course string, asks it for a number of maps
 * through request and compares the names that come back. A normal chunk is two maps, so chunk n,
 * counted from 0, sits at indices 2n and 2n + 1 of the answer. Where exact chunk numbers matter,
 * drawAlways fixes the random draw first.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Scenes/Lobby/ReadyScene.h"
#include "tests/support/RunWorldFixture.h"

namespace {

using Names = std::vector<std::string>;

class CourseSequence : public RunWorldFixture {};

// The digits 0 to 4 pick start, E, M, H and D. Apart from the start maps, a name is family, theme,
// 00, chunk number and half: on theme 1 a draw of 2 takes the third entry of a fresh bag, so digit
// 1 gives E10031 and E10032.
TEST_F(CourseSequence, NormalCourseLaysBothMapsOfEachChunkByThemeAndBagDraw) {
    struct Case {
        int theme;
        std::string course;
        long draw;
        Names expected;
    };
    const Case cases[] = {
        {1,
         "01234",
         2,
         {"Maps/start11.tmx", "Maps/start12.tmx", "Maps/E10031.tmx", "Maps/E10032.tmx", "Maps/M10031.tmx",
          "Maps/M10032.tmx", "Maps/H10031.tmx", "Maps/H10032.tmx", "Maps/D10031.tmx", "Maps/D10032.tmx"}},
        // Slot 0 of a bag: first 1, then the 10 swapped into its place.
        {3,
         "011",
         0,
         {"Maps/start31.tmx", "Maps/start32.tmx", "Maps/E30011.tmx", "Maps/E30012.tmx", "Maps/E300101.tmx",
          "Maps/E300102.tmx"}},
        // Each family has its own bag: M's first draw is still 1 after E drew twice.
        {3,
         "1124",
         0,
         {"Maps/E30011.tmx", "Maps/E30012.tmx", "Maps/E300101.tmx", "Maps/E300102.tmx", "Maps/M30011.tmx",
          "Maps/M30012.tmx", "Maps/D30011.tmx", "Maps/D30012.tmx"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.course + " theme " + std::to_string(c.theme));
        drawAlways(c.draw);
        CourseHarness* layer = startLayer(c.theme, c.course);
        EXPECT_EQ(layer->request(static_cast<int>(c.expected.size())), c.expected);
        layer->removeFromParent();
    }
}

TEST_F(CourseSequence, TenChunksOfAFamilyComeOnceEachBeforeAnyRepeats) {
    CourseHarness* layer = startLayer(1, std::string(20, '1'));
    std::set<std::string> firstTen, secondTen;
    const Names names = layer->request(40);
    ASSERT_EQ(names.size(), 40u);
    // Even indices hold the first halves, so i below 20 covers the first ten chunks and the rest
    // the next ten. A set drops duplicates, so a size of 10 proves that no chunk came twice.
    for (size_t i = 0; i < 40; i += 2) (i < 20 ? firstTen : secondTen).insert(names[i]);
    EXPECT_EQ(firstTen.size(), 10u);
    EXPECT_EQ(secondTen, firstTen);
    // Chunk numbers run to 10, not 9: this name is theme 1, chunk 10, first half.
    EXPECT_TRUE(firstTen.count("Maps/E100101.tmx"));
}

TEST_F(CourseSequence, AfterPosition80TheCourseGoesOnFromPosition40) {
    // Position 40 is the only M, positions 81 to 84 (never read) are H.
    std::string course(85, '1');
    course[40] = '2';
    for (size_t i = 81; i < course.size(); ++i) course[i] = '3';
    drawAlways(0);
    CourseHarness* layer = startLayer(1, course);
    // 83 chunks are positions 0 to 80 and then two more, read from positions 40 and 41.
    const Names names = layer->request(2 * 83);
    // "Maps/" fills indices 0 to 4 of a name, so index 5 is the family letter. Chunk 81, for
    // example, is read from names[162].
    auto family = [&](int chunk) { return names[static_cast<size_t>(2 * chunk)][5]; };
    EXPECT_EQ(family(40), 'M');
    EXPECT_EQ(family(80), 'E');
    EXPECT_EQ(family(81), 'M') << "chunk 82 comes from position 40";
    EXPECT_EQ(family(82), 'E');
    for (int chunk = 0; chunk < 83; ++chunk) EXPECT_NE(family(chunk), 'H') << "chunk " << chunk;
}

// A character outside the known digits, such as x, is laid as the pair of start maps and the
// course goes on.
TEST_F(CourseSequence, ShortOrBrokenCourseStringsKeepLayingMaps) {
    struct Case {
        std::string course;
        Names expectedFirstMaps;
    };
    const Case cases[] = {
        // Too short to reach position 40: it starts over.
        {"01",
         {"Maps/start11.tmx", "Maps/start12.tmx", "Maps/E10011.tmx", "Maps/E10012.tmx", "Maps/start11.tmx",
          "Maps/start12.tmx"}},
        {"", {"Maps/start11.tmx", "Maps/start12.tmx", "Maps/start11.tmx", "Maps/start12.tmx"}},
        {"1x", {"Maps/E10011.tmx", "Maps/E10012.tmx", "Maps/start11.tmx", "Maps/start12.tmx"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("course \"" + c.course + "\"");
        drawAlways(0);
        CourseHarness* layer = startLayer(1, c.course);
        EXPECT_EQ(layer->request(static_cast<int>(c.expectedFirstMaps.size())), c.expectedFirstMaps);
        // A long course on it never crashes and keeps laying.
        EXPECT_EQ(layer->request(200).size(), 200u);
        layer->removeFromParent();
    }
    // A string that stops between positions 40 and 80 repeats from 40.
    std::string course(50, '1');
    course[40] = '4';
    CourseHarness* layer = startLayer(1, course);
    const Names names = layer->request(2 * 51);
    // The string ends at position 49, so the 51st chunk, at index 100, is read from position 40
    // again, the only D.
    EXPECT_EQ(names[2 * 50][5], 'D');
}

TEST_F(CourseSequence, TutorialLaysElevenMapsThenTheTwelfthRequestGoesToTheLobby) {
    CourseHarness* layer = startLayer(1, "0123");
    putInRunMode(layer, RunMode::Tutorial);
    Names expected;
    for (int i = 1; i <= 11; ++i) expected.push_back("Maps/learn" + std::to_string(i) + ".tmx");
    EXPECT_EQ(layer->request(11), expected);
    EXPECT_TRUE(layer->request(1).empty());
    // The twelfth request only asks for the lobby; the running scene is looked up after one more
    // frame.
    stepFrames(1);
    engine::Scene* running = director().getRunningScene();
    ASSERT_NE(running, scene);
    ASSERT_EQ(running->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<ReadyScene*>(running->getChildren()[0]), nullptr);
}

TEST_F(CourseSequence, BonusCourseLaysElevenMapsThenTheTwelfthRequestLeavesIt) {
    struct Case {
        RunMode course;
    };
    for (const Case& c : {Case{RunMode::Normal}, Case{RunMode::Tutorial}}) {
        SCOPED_TRACE(static_cast<int>(c.course));
        CourseHarness* layer = startLayer(1, "0123");
        RunPhases& maps = layer->getRunPhases();
        // The bonus course is reached step by step: the run starts in the mode to come back to,
        // then the bonus is earned, then entered.
        maps.startRun(c.course);
        maps.bonusEarned();
        maps.bonusEntered();
        layer->setPositionX(-3000);
        Names expected;
        for (int i = 1; i <= 11; ++i) expected.push_back("Maps/B1001" + std::to_string(i) + ".tmx");
        EXPECT_EQ(layer->request(11), expected);
        EXPECT_TRUE(layer->request(1).empty());
        // Back on the interrupted course, from the screen's left edge; a replayed
        // tutorial returns to its tutorial maps.
        EXPECT_EQ(layer->getRunMode(), c.course);
        EXPECT_FALSE(layer->isReadyForBonusMap());
        EXPECT_TRUE(layer->getLaidMaps().empty());
        // The layer stands at -3000, so the screen's left edge is at 3000 in the layer's own
        // coordinates, and laying goes on from there.
        EXPECT_EQ(layer->getCourseEnd(), 3000);
        EXPECT_EQ(layer->getCoursePlan().getSpecialMapCount(), 0);
        layer->removeFromParent();
    }
}

TEST_F(CourseSequence, BossCourseShowsWarningMapsThenCyclesTwelveBossMaps) {
    for (int theme : {1, 3}) {
        SCOPED_TRACE(theme);
        CourseHarness* layer = startLayer(theme, "0123");
        layer->getRunPhases().bossRollWon();
        const std::string warning = "Maps/empty" + std::to_string(theme) + ".tmx";
        EXPECT_EQ(layer->request(2), (Names{warning, warning}));
        // The warning maps leave the count at 0; it starts with the first map after bossMapBegun.
        EXPECT_EQ(layer->getCoursePlan().getSpecialMapCount(), 0);
        layer->getRunPhases().bossMapBegun();
        const Names names = layer->request(30);
        EXPECT_EQ(names[0], "Maps/boss001.tmx");
        EXPECT_EQ(names[11], "Maps/boss0012.tmx");
        EXPECT_EQ(names[12], "Maps/boss001.tmx") << "the 13th boss map";
        // Index 25 is two full rounds of twelve plus one, hence the second boss map. The count
        // below does not wrap with the names and reaches 30.
        EXPECT_EQ(names[25], "Maps/boss002.tmx") << "the 26th boss map";
        EXPECT_EQ(layer->getCoursePlan().getSpecialMapCount(), 30);
        layer->removeFromParent();
    }
}

TEST_F(CourseSequence, SpecialCoursesDropAPendingSecondHalfAndTheCourseGoesOnAtTheNextPosition) {
    drawAlways(0);
    CourseHarness* layer = startLayer(1, "012");
    EXPECT_EQ(layer->request(1), (Names{"Maps/start11.tmx"}));
    EXPECT_TRUE(layer->getCoursePlan().isSecondHalfPending());
    putInRunMode(layer, RunMode::Bonus);
    EXPECT_EQ(layer->request(1), (Names{"Maps/B10011.tmx"}));
    EXPECT_FALSE(layer->getCoursePlan().isSecondHalfPending());
    putInRunMode(layer, RunMode::Normal);
    // start12, the pending half, is never laid: position 0 counts as done, and the course
    // continues with the E chunk of position 1.
    EXPECT_EQ(layer->request(2), (Names{"Maps/E10011.tmx", "Maps/E10012.tmx"}));
}

}  // namespace
