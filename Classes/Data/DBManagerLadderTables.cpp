// DBManager: the ranking ladder, result grades, mailbox rewards, texts and course strings.
#include <algorithm>
#include <string>

#include "Data/ConfigTable.h"
#include "Data/DBManager.h"
#include "Data/MailboxId.h"

namespace {

constexpr const char* kRoleParseError = "GetParseErrorRole %s";
constexpr int kBestRank = 1;
constexpr int kLowestRank = 98;
constexpr int kUnrankedRank = 99;
constexpr int kUnrankedTier = 5;
constexpr int kNextMarkerGap = 50;  // metres a marker must lie beyond the current one
constexpr int kFirstGradeRow = 240001;
constexpr int kLastGradeRow = 240006;

}  // namespace

// Scans from rank 1 down and stops at the first row whose score is strictly below bestScore, so an
// equal score does not take the place. With scores 900, 700 and 500 for ranks 1 to 3, a best score
// of 700 gives rank 3. Rows without a score are passed over.
void DBManager::getRankOrder(int& rank, int& level) {
    ConfigTable table = ConfigTable::load("ranktable.json", kRoleParseError);
    for (int r = kBestRank; r <= kLowestRank; ++r) {
        const rapidjson::Value* row = table.row(r);
        int score = 0;
        if (!ConfigTable::read(row, "score", score) || score >= bestScore) continue;
        rank = r;
        // Set before the read, so a row without a level gives tier 5 and not the caller's earlier
        // value.
        level = kUnrankedTier;
        ConfigTable::read(row, "level", level);
        return;
    }
    rank = kUnrankedRank;
    level = kUnrankedTier;
}

void DBManager::getRankConfigByIndex(const int& rank, RankConfig* config) {
    ConfigTable table = ConfigTable::load("ranktable.json", kRoleParseError);
    if (!config) return;
    const rapidjson::Value* row = table.row(rank);
    ConfigTable::read(row, "distance", config->distance);
    ConfigTable::read(row, "photo", config->photo);
    ConfigTable::read(row, "score", config->score);
    ConfigTable::read(row, "level", config->level);
}

// Climbs from the place above `rank` towards rank 1. With rank 10 at 1000 m and ranks 9, 8 and 7
// at 1030, 1050 and 1080 m, rank 7 is chosen, because exactly 50 m is not enough. When no marker
// qualifies, the record stays as it was.
void DBManager::getNextRankConfigByRank(const int& rank, RankConfig* config) {
    ConfigTable table = ConfigTable::load("ranktable.json", kRoleParseError);
    if (!config) return;
    int base = 0;
    // Rank 99 has no row to start from: its base stays 0 and the loop begins at 98.
    if (rank <= kLowestRank) ConfigTable::read(table.row(rank), "distance", base);
    for (int j = std::min(rank - 1, kLowestRank); j >= kBestRank; --j) {
        const rapidjson::Value* row = table.row(j);
        int distance = 0;
        if (!ConfigTable::read(row, "distance", distance) || distance - base <= kNextMarkerGap) continue;
        config->distance = distance;
        ConfigTable::read(row, "photo", config->photo);
        ConfigTable::read(row, "score", config->score);
        ConfigTable::read(row, "level", config->level);
        config->rank = j;
        return;
    }
}

// The first bound that reaches the score wins, so bounds must rise with the row id. A negative
// bound has no limit: with 100, 500 and -1, score 100 takes the first row's level, 101 the
// second's and 501 the third's.
int DBManager::getScoreLevel(const int& score) {
    ConfigTable table = ConfigTable::load("scorelevelTable.json", "scorelevelTable.jsonGetParseErrorRole %s");
    for (int id = kFirstGradeRow; id <= kLastGradeRow; ++id) {
        const rapidjson::Value* row = table.row(id);
        int upTo = 0;
        if (!ConfigTable::read(row, "scoreUp", upTo)) continue;
        if (upTo < 0 || upTo >= score) return ConfigTable::intOr0(row, "level");
    }
    return -1;
}

void DBManager::getTaskBonusByIndex(const int& mailboxId, int& outCoins, int& outDiamonds) {
    // The kind of id picks both the table and its member names. An id without a row leaves the
    // outputs unchanged.
    if (MailboxId::isRankingReward(mailboxId)) {
        ConfigTable table = ConfigTable::load("rankbonus.json", kRoleParseError);
        const rapidjson::Value* row = table.row(mailboxId);
        ConfigTable::read(row, "number1", outCoins);
        ConfigTable::read(row, "number2", outDiamonds);
        return;
    }
    ConfigTable table = ConfigTable::load("dailyTaskTable.json", kRoleParseError);
    const rapidjson::Value* row = table.row(mailboxId);
    ConfigTable::read(row, "coin", outCoins);
    ConfigTable::read(row, "diamond", outDiamonds);
}

void DBManager::getTaskDataByID(const int& rowId, TaskData* task) {
    ConfigTable table = ConfigTable::load("dailyTaskTable.json", kRoleParseError);
    const rapidjson::Value* row = table.row(rowId);
    // Past this check absent members become 0 or "", so a found row overwrites every field set
    // below, while a missing row changes none.
    if (!task || !row) return;
    task->type = ConfigTable::intOr0(row, "type");
    task->target = ConfigTable::intOr0(row, "param1");
    task->mode = ConfigTable::intOr0(row, "param2");
    task->matchKey = ConfigTable::intOr0(row, "param3");
    task->coin = ConfigTable::intOr0(row, "coin");
    task->diamond = ConfigTable::intOr0(row, "diamond");
    task->randUp = ConfigTable::intOr0(row, "randUp");
    task->randDown = ConfigTable::intOr0(row, "randDown");
    task->textKey = ConfigTable::stringOrEmpty(row, "key");
}

void DBManager::getLanguageByKey(const std::string& key, std::string& out) {
    if (key.empty()) return;
    const std::string name = key;  // `out` may be `key`
    ConfigTable table = ConfigTable::load("languageTable.json", kRoleParseError);
    // A key without a "cn" text leaves `out` alone, so a caller can preset a fallback.
    ConfigTable::read(table.row(name.c_str()), "cn", out);
}

void DBManager::getMapStringLevel(const int& theme, std::string& out) {
    // The parts are appended, so old text must go first; an unknown theme therefore yields "".
    out.clear();
    ConfigTable table = ConfigTable::load("tollgate.json", "GetParseErrorskill %s");
    const rapidjson::Value* row = table.row(("Map" + std::to_string(theme)).c_str());
    // Theme 2 reads row "Map2" and joins its parts in this order; an absent part adds nothing.
    for (const char* part : {"One", "Two", "Three", "Four", "Five"}) {
        std::string piece;
        if (ConfigTable::read(row, part, piece)) out += piece;
    }
}
