/*
 * Checks the DBManager lookups for the score ladder, grades, mailbox rewards, daily tasks,
 * language texts and course strings. The packaged tables are used where real data matters, and
 * useConfigs swaps in small ones where a rule needs exact numbers; the next lookup reads them
 * without another init. On the ladder rank 1 is the best row and 98 the lowest, and 99 means that
 * no row is beaten.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/support/ServicesFixture.h"

namespace {

class LadderTables : public ServicesFixture {
protected:
    // Lets the cases be written relative to the packaged scores, so they hold when the table's
    // numbers change.
    int rowScore(int rank) {
        RankConfig config;
        db()->getRankConfigByIndex(rank, &config);
        return config.score;
    }
    /// A ladder whose rows r have the given distances (all other values 0, score 1000 - r).
    static std::string ladder(const std::map<int, int>& distances) {
        // The opening brace alone has size 1, so the first row gets no comma. Rank 98 with
        // distance 40 becomes a row with score 902 and level 4 (98 % 5 + 1).
        std::string json = "{";
        for (const auto& [rank, distance] : distances) {
            if (json.size() > 1) json += ",";
            json += "\"" + std::to_string(rank) + "\":{\"score\":" + std::to_string(1000 - rank) +
                    ",\"level\":" + std::to_string(rank % 5 + 1) + ",\"distance\":" + std::to_string(distance) +
                    ",\"photo\":110001}";
        }
        return json + "}";
    }
};

TEST_F(LadderTables, RealLadderIsOrderedFromBestToLowest) {
    // One above the best score, so that row 1 passes the same strict comparison as the rest. Two
    // equal scores would fail: whoever beat the lower of such rows would beat both, and its rank
    // could never be reached.
    int previous = rowScore(1) + 1;
    for (int r = 1; r <= 98; ++r) {
        RankConfig config;
        db()->getRankConfigByIndex(r, &config);
        SCOPED_TRACE(r);
        EXPECT_LT(config.score, previous);
        EXPECT_GE(config.level, 1);
        EXPECT_LE(config.level, 5);
        EXPECT_GE(config.photo, 110001);
        EXPECT_LE(config.photo, 110009);
        previous = config.score;
    }
}

TEST_F(LadderTables, RankOrderComparesStrictly) {
    struct Case {
        int best;
        int rank;
    };
    const Case cases[] = {
        {0, 99},
        {rowScore(98), 99},
        {rowScore(98) + 1, 98},
        {rowScore(10), 11},  // equal to row 10, above row 11
        {rowScore(1) + 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.best);
        // The rank is that of the best row whose score lies below the history score. Matching row
        // 98 exactly therefore still gives 99, and one point more gives 98.
        db()->setHistoryScore(c.best);
        int rank = 0, level = 0;
        db()->getRankOrder(rank, level);
        EXPECT_EQ(rank, c.rank);
        if (c.rank == 99) {
            EXPECT_EQ(level, 5);
        } else {
            RankConfig row;
            db()->getRankConfigByIndex(c.rank, &row);
            EXPECT_EQ(level, row.level);
        }
    }
    useConfigs({});
    int rank = 0, level = 0;
    // Without a ladder the answer is the same as for a score that beats no row.
    db()->getRankOrder(rank, level);
    EXPECT_EQ(rank, 99);
    EXPECT_EQ(level, 5);
}

TEST_F(LadderTables, NextMarkerLiesMoreThanFiftyMetresAhead) {
    // Rows 20..12 within 50 m of row 20, then a gap.
    useConfigs({{"ranktable.json", ladder({{98, 40},
                                           {97, 90},
                                           {96, 91},
                                           {21, 500},
                                           {20, 600},
                                           {19, 610},
                                           {15, 640},
                                           {12, 650},
                                           {11, 651},
                                           {10, 700},
                                           {1, 5000}})}});
    struct Case {
        int from;
        int rank;  // 0: nothing filled
        int distance;
    };
    const Case cases[] = {
        {20, 11, 651}, {99, 97, 90},  {98, 96, 91}, {97, 21, 500},
        {1, 0, 0},     {10, 1, 5000}, {2, 1, 5000},  // a rank without a row starts from 0 m
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        RankConfig config;
        // Preset so that a lookup without a result shows as 0, as from rank 1, which has nobody
        // ahead.
        config.rank = 0;
        // From rank 20 at 600 m, row 12 at 650 is exactly 50 ahead and does not count, so row 11
        // at 651 is taken. Rank 99 has no row and starts from 0 m: row 98 at 40 is too near and
        // row 97 at 90 answers. Ranks missing between two rows are passed over.
        db()->getNextRankConfigByRank(c.from, &config);
        EXPECT_EQ(config.rank, c.rank);
        EXPECT_EQ(config.distance, c.distance);
    }
    db()->getNextRankConfigByRank(20, nullptr);
}

TEST_F(LadderTables, GradesWalkTheRowsInOrder) {
    struct Case {
        int score, grade;
    };
    // The packaged bounds rise, the grades with them: up to 5000 a D (6), beyond 200000 an SS (1).
    const Case cases[] = {{0, 6}, {5000, 6}, {5001, 5}, {100000, 3}, {200001, 1}, {2000000000, 1}};
    // An upper bound belongs to its own grade: 5000 is still a 6 and 5001 is a 5.
    for (const Case& c : cases) EXPECT_EQ(db()->getScoreLevel(c.score), c.grade) << c.score;

    useConfigs({{"scorelevelTable.json",
                 R"({"240001":{"scoreUp":100000,"level":1},"240002":{"scoreUp":50000,"level":2},
                     "240003":{"scoreUp":-1,"level":3}})"}});
    // The first row that covers the score wins, not the closest bound: 10 stops at 100000 although
    // 50000 would fit too.
    EXPECT_EQ(db()->getScoreLevel(10), 1);
    // 100001 is above both bounds and falls to the row with scoreUp -1, which has no upper limit.
    EXPECT_EQ(db()->getScoreLevel(100001), 3);
    useConfigs({{"scorelevelTable.json", R"({"240001":{"scoreUp":10,"level":1}})"}});
    // A table without such an open row can run out, and the grade is then -1.
    EXPECT_EQ(db()->getScoreLevel(11), -1);
}

TEST_F(LadderTables, MailboxRewardsComeFromTheirTables) {
    struct Case {
        int id;
        int coins, diamonds;
    };
    const Case cases[] = {{230000, 10000, 50}, {229996, 800, 3}, {230001, 300, 0}, {230003, 0, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        int coins = -1, diamonds = -1;
        db()->getTaskBonusByIndex(c.id, coins, diamonds);
        EXPECT_EQ(coins, c.coins);
        EXPECT_EQ(diamonds, c.diamonds);
    }
    int coins = -1, diamonds = -1;
    // An id in neither table leaves both amounts as they were.
    db()->getTaskBonusByIndex(230099, coins, diamonds);
    EXPECT_EQ(coins, -1);
    testing::internal::CaptureStderr();
    useConfigs({});
    // Between them these two calls reach both reward tables, so both messages must show up in the
    // log.
    db()->getTaskBonusByIndex(1, coins, diamonds);
    db()->getTaskBonusByIndex(230001, coins, diamonds);
    std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_NE(logged.find("rankbonus.json is not exist"), std::string::npos);
    EXPECT_NE(logged.find("dailyTaskTable.json is not exist"), std::string::npos);
}

TEST_F(LadderTables, TaskRowsFillTheRecord) {
    TaskData task;
    db()->getTaskDataByID(230013, &task);
    EXPECT_EQ(task.type, 4);
    EXPECT_EQ(task.target, 200);
    EXPECT_EQ(task.mode, 1);
    // For this task the key is an item id, the same 160005 that the runner's task tests collect as
    // a gold coin.
    EXPECT_EQ(task.matchKey, 160005);
    EXPECT_EQ(task.textKey, "task_text_13");
    TaskData untouched;
    untouched.type = 9;
    db()->getTaskDataByID(230099, &untouched);
    EXPECT_EQ(untouched.type, 9);
    db()->getTaskDataByID(230001, nullptr);
}

TEST_F(LadderTables, LanguageLookups) {
    std::string out = "before";
    db()->getLanguageByKey("", out);
    EXPECT_EQ(out, "before");
    db()->getLanguageByKey("no_such_key", out);
    EXPECT_EQ(out, "before");
    db()->getLanguageByKey("return_1", out);
    EXPECT_EQ(out, "返回");
    std::string same = "continue_1";
    // Key and result are the same string here, so the lookup must be done with the key before it
    // writes the text.
    db()->getLanguageByKey(same, same);
    EXPECT_EQ(same, "继续");
}

TEST_F(LadderTables, CourseStringsOfTheRunThemes) {
    for (int theme : {1, 3}) {
        // Old text shows that the course replaces what was there and is not added to it.
        SCOPED_TRACE(theme);
        std::string course = "stale";
        db()->getMapStringLevel(theme, course);
        EXPECT_GE(course.size(), 81u);
        // npos means that no character other than the digits 0 to 4 was found.
        EXPECT_EQ(course.find_first_not_of("01234"), std::string::npos);
        EXPECT_EQ(course[0], '0');
    }
    useConfigs({{"tollgate.json", R"({"Map7":{"One":"01","Three":"3","Two":"2","Five":"5"}})"}});
    std::string course = "stale";
    db()->getMapStringLevel(7, course);
    // The parts are joined in the order One, Two, Three, Five, whatever their order in the file,
    // and the absent Four adds nothing: "01", "2", "3" and "5" give 01235.
    EXPECT_EQ(course, "01235");
    // A theme without an entry empties the string, unlike the language lookup, which leaves its
    // output alone.
    db()->getMapStringLevel(8, course);
    EXPECT_EQ(course, "");
}

}  // namespace
