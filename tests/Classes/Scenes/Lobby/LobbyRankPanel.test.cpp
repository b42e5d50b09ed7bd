// The lobby's rank panel: the ladder window of the player's tier with the player's own
// row in view at every rank, what each row shows, and the flip between the panels.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Scenes/Lobby/ReadyScene.h"
#include "engine/render/Label.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetSearch.h"
#include "tests/support/MenuFixture.h"

namespace {

// The plate picture that marks the player's own row; the helpers recognise that row by nothing
// else.
constexpr const char* kOwnPlate = "UI/UI/di.png";

// Turns two opposite corners into world space and orders them by minimum and absolute difference,
// so the size stays positive even where a parent mirrors the node. List and rows sit under
// different parents and can be compared only this way.
engine::Rect worldBox(const engine::Node* node) {
    const engine::Vec2 a = node->convertToWorldSpace({0, 0});
    const engine::Size size = node->getContentSize();
    const engine::Vec2 b = node->convertToWorldSpace({size.width, size.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Gives the player a best score that lands on a wanted rank, opens the lobby and inspects the rows
// of the rank list it builds. The rows are identified by what they show: the plate picture marks
// the player's own, and the number on the crown gives the rank. The helpers read from the lobby
// opened last, so openAt() has to run first.
class RankPanel : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        state()->guideStep = 100;
        // Today's login gift is taken: it would cover the lobby.
        GameClock::setSource([] { return kNow; });
        db()->setDailyBonusTime(kNow);
    }
    static constexpr long long kNow = 1780000000;  // a time of day far from midnight in any zone
    /// A best score that ranks `rank` (1 to 98: just above that row's score; 99: below every row).
    static int bestScoreFor(int rank) {
        if (rank > 98) return 0;
        // The score is taken from the table in use, so the helper also works after a test has
        // replaced the table.
        RankConfig row;
        db()->getRankConfigByIndex(rank, &row);
        return row.score + 1;
    }
    static int tierOf(int rank) {
        // Rank 99 has no row to read a tier from; it belongs to tier 5, the last window.
        if (rank > 98) return 5;
        RankConfig row;
        db()->getRankConfigByIndex(rank, &row);
        return row.level;
    }
    ReadyScene* openAt(int rank) {
        // The score goes in before the scene runs, because the lobby works out rank, tier and
        // scroll position as it opens.
        db()->setHistoryScore(bestScoreFor(rank));
        runScene(ReadyScene::scene());
        lobby = runningScreen<ReadyScene>();
        return lobby;
    }
    // Returned in child order, which need not be rank order; a caller that cares about order has
    // to sort.
    std::vector<engine::ui::Widget*> rows() {
        std::vector<engine::ui::Widget*> found;
        for (engine::Node* child : lobby->getRankList()->getInnerContainer()->getChildren())
            if (auto* row = dynamic_cast<engine::ui::Widget*>(child)) found.push_back(row);
        return found;
    }
    static engine::Node* plateOf(engine::Node* row) { return row->getChildByName("rankinglistContent_di"); }
    static std::string pictureOf(engine::Node* widget) {
        // A missing node or one that is not an image fails the cast and is not dereferenced, so
        // the caller's comparison fails instead of the test crashing.
        auto* image = dynamic_cast<engine::ui::ImageView*>(widget);
        return image ? image->getPicture() : "";
    }
    static bool isOwn(engine::Node* row) { return pictureOf(plateOf(row)) == kOwnPlate; }
    /// The number on a row's crown.
    static int numberOf(engine::Node* row) {
        // The number label has no name to search by, so it is found by standing at exactly the
        // crown's position. -1 means no label is there.
        engine::Node* crown = plateOf(row)->getChildByName("rankinglistContent_hg");
        for (engine::Node* child : plateOf(row)->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child);
                label && label->getPosition() == crown->getPosition())
                return std::stoi(label->getString());
        return -1;
    }
    // Finds an unnamed label by the named widget it is placed on, plus an offset for labels set
    // beside it. Positions are compared exactly, so a shifted label comes back as nullptr.
    static engine::Label* labelAt(engine::Node* row, const char* widget, engine::Vec2 offset = {}) {
        engine::Node* anchor = plateOf(row)->getChildByName(widget);
        for (engine::Node* child : plateOf(row)->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child);
                label && label->getPosition() == anchor->getPosition() + offset)
                return label;
        return nullptr;
    }
    engine::ui::Widget* ownRow() {
        for (engine::ui::Widget* row : rows())
            if (isOwn(row)) return row;
        return nullptr;
    }
    /// Whether the whole of the row shows in the list's window.
    bool inView(engine::Node* row) {
        // Compares top and bottom edges only, since the list scrolls vertically. Half a unit of
        // slack absorbs rounding at the ends.
        const engine::Rect view = worldBox(lobby->getRankList());
        const engine::Rect box = worldBox(row);
        return box.getMinY() >= view.getMinY() - 0.5f && box.getMaxY() <= view.getMaxY() + 0.5f;
    }
    engine::ui::Widget* tab(engine::Node* panel, const char* name) {
        // The search is confined to one panel because both panels hold tabs with the same names.
        return engine::ui::WidgetSearch::seekWidgetByName(panel, name);
    }

    ReadyScene* lobby = nullptr;
};

TEST_F(RankPanel, AtEveryRankThePlayersRowIsShownInItsTiersWindow) {
    struct Window {
        int first, last;
    };
    // Rank 20 is in the first two windows: it closes tier 1's and opens tier 2's. The last window
    // has 19 rows of its own, where the others have 20.
    const Window windows[] = {{1, 20}, {20, 39}, {40, 59}, {60, 79}, {80, 98}};
    for (int rank = 1; rank <= 99; ++rank) {
        SCOPED_TRACE("rank " + std::to_string(rank));
        openAt(rank);
        ASSERT_NE(lobby->getRankList(), nullptr);
        const int tier = tierOf(rank);
        EXPECT_EQ(state()->rankTier, tier);
        // Tiers count from 1, the array from 0.
        const Window window = windows[tier - 1];
        ASSERT_TRUE((rank >= window.first && rank <= window.last) || rank == 99) << "the table's tier fits the window";

        std::vector<int> numbers;
        for (engine::ui::Widget* row : rows()) numbers.push_back(numberOf(row));
        std::vector<int> expected;
        for (int n = window.first; n <= window.last; ++n) expected.push_back(n);
        // A player below the whole ladder replaces nobody, so the row is added: 80 to 98 plus 99
        // makes 20 rows.
        if (rank == 99) expected.push_back(99);
        // Sorted because the rows come in child order. Comparing whole lists then shows a missing,
        // doubled or stray rank alike.
        std::sort(numbers.begin(), numbers.end());
        EXPECT_EQ(numbers, expected) << "the player's row takes the place of the ladder's row at that rank";

        engine::ui::Widget* own = ownRow();
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(numberOf(own), rank);
        const float rowHeight = own->getContentSize().height;
        // Slots count upwards from 0 at the bottom, as positions do. Adding 0.5 rounds to the
        // nearest slot, so a tiny float error does not drop a row by one.
        const int slot = int(own->getPositionY() / rowHeight + 0.5f);
        const int topSlot = int(rows().size()) - 1;
        // The percentage runs from 0 at the top slot to 100 at the bottom one. Rank 25 is in the
        // 20-row window from 20, in slot 14 of 19, so it opens at 5 / 19 * 100, about 26.3.
        EXPECT_FLOAT_EQ(lobby->getRankScrollPercent(), float(topSlot - slot) / topSlot * 100);
        EXPECT_TRUE(inView(own)) << "slot " << slot;
    }
}

TEST_F(RankPanel, TheLaddersEndsOpenAtTheirEnds) {
    struct Case {
        int rank;
        size_t rows;
        int ownSlot;
        float percent;
    };
    // Slots and percentages are written out here instead of being derived from the row's position.
    // Rank 90 is ten rows below rank 80 in the 19-row window: slot 18 - 10 = 8 and 10 / 18 * 100,
    // about 55.6.
    const Case cases[] = {
        {1, 20, 19, 0}, {25, 20, 14, 5.f / 19 * 100}, {99, 20, 0, 100}, {90, 19, 8, 10.f / 18 * 100}, {80, 19, 18, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        openAt(c.rank);
        EXPECT_EQ(rows().size(), c.rows);
        const float rowHeight = ownRow()->getContentSize().height;
        EXPECT_EQ(ownRow()->getPosition(), engine::Vec2(7, c.ownSlot * rowHeight));
        EXPECT_FLOAT_EQ(lobby->getRankScrollPercent(), c.percent);
        // The scrolled area is exactly as high as its rows, so the shorter last window leaves no
        // empty strip.
        EXPECT_EQ(lobby->getRankList()->getInnerContainerSize().height, (c.rows == 19 ? 19 : 20) * rowHeight);
    }
}

TEST_F(RankPanel, ARowShowsItsHeadScoreAndGradeAndThePlayersRowStandsOut) {
    // Gives the player a head of their own, so that the own row can be told from the head in the
    // ladder's row 25.
    db()->setSelectRoleByIndex(0, 110004);
    openAt(25);
    for (engine::ui::Widget* row : rows()) {
        const int number = numberOf(row);
        SCOPED_TRACE(number);
        engine::Node* plate = plateOf(row);
        const bool own = isOwn(row);
        RankConfig config;
        // For the player's row this is the ladder entry it replaced; the photo and score checks
        // below therefore switch to the player's role and best score.
        db()->getRankConfigByIndex(number, &config);
        const std::string crown = pictureOf(plate->getChildByName("rankinglistContent_hg"));
        // This window begins at rank 20, so all its rows wear the common fourth crown.
        EXPECT_EQ(crown, "UI/UI/rankingScene_hg_4.png");
        engine::Node* head =
            plate->getChildByName("rankinglistContent_touxiangk")->getChildByName("rankinglistContent_touxiangbian");
        const char* heads[] = {"xiong.png", "songshu.png", "houzi.png",  "rabbit.png",  "tortoise.png",
                               "Halle.png", "unicorn.png", "cookie.png", "reindeer.png"};
        // Role ids count from 110001, so 110004 picks index 3, rabbit.png.
        EXPECT_EQ(pictureOf(head), heads[(own ? 110004 : config.photo) - 110001]);
        engine::Label* score = labelAt(row, "rankinglistContent_mingzi");
        ASSERT_NE(score, nullptr);
        int best = 0;
        db()->getHistoryScore(best);
        EXPECT_EQ(score->getString(), std::to_string(own ? best : config.score));
        EXPECT_EQ(pictureOf(plate->getChildByName("rankinglistContent_mingzi")),
                  own ? "UI/UI/tiao.png" : "UI/UI/rankinglistContent_mingzi.png");
        // The caption is set 30 to the right of and 3 below its layout widget, so the lookup needs
        // the offset.
        engine::Label* caption = labelAt(row, "Label_10", {30, -3});
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getString(), text("high_score_2"));
        EXPECT_EQ(caption->getTextColor(),
                  own ? engine::Color4B(255, 255, 255, 255) : engine::Color4B(255, 255, 0, 255));
        EXPECT_EQ(pictureOf(plate->getChildByName("Image_9")), "UI/UI/resultScene_a.png") << "tier 2 all through";
    }
}

TEST_F(RankPanel, TheFirstThreeWearCrowns) {
    // With the player at rank 2, one of the three special crowns is on the own row, so that row is
    // covered as well as the ladder's.
    openAt(2);
    for (engine::ui::Widget* row : rows()) {
        const int number = numberOf(row);
        // Rank 4 stands for the rest, which share its crown.
        if (number > 4) continue;
        SCOPED_TRACE(number);
        const std::string expected = "UI/UI/rankingScene_hg_" + std::to_string(number <= 3 ? number : 4) + ".png";
        EXPECT_EQ(pictureOf(plateOf(row)->getChildByName("rankinglistContent_hg")), expected);
    }
}

TEST_F(RankPanel, TheTabsFlipBetweenThePanelsAndTheLadderOpensAtThePlayer) {
    // Rank 70 sits in the middle of the window from 60 to 79, out of view when the list is at its
    // top. The checks for the row being in view thus depend on the scrolling.
    openAt(70);
    engine::ui::Widget* props = lobby->getPropPanel();
    engine::ui::Widget* rank = lobby->getRankPanel();
    ASSERT_NE(rank, nullptr);
    EXPECT_FALSE(rank->isVisible());
    EXPECT_EQ(rank->getPosition(), props->getPosition()) << "one place for both";

    tapOn(tab(props, "ready_fh_anniu_1"));
    EXPECT_GT(props->getNumberOfRunningActions(), 0u) << "the prop panel turns away";
    stepFrames(40);  // away and back in, 0.3 s each
    EXPECT_FALSE(props->isVisible());
    EXPECT_TRUE(rank->isVisible());
    EXPECT_EQ(rank->getNumberOfRunningActions(), 0u);
    // Checked after the flip has ended, because the row's world position depends on the panel's
    // transform.
    EXPECT_TRUE(inView(ownRow()));

    tapOn(tab(rank, "ready_fh_anniu_1"));
    EXPECT_EQ(rank->getNumberOfRunningActions(), 0u) << "the showing panel's tab does nothing";
    // Scrolled away and flipped back and forth, the ladder opens at the player's row again.
    lobby->getRankList()->jumpToTop();
    // Proves that the scroll really moved the row out, without which the last check would say
    // nothing.
    EXPECT_FALSE(inView(ownRow()));
    tapOn(tab(rank, "ready_dj_anniu_1_0"));
    stepFrames(40);
    EXPECT_TRUE(props->isVisible());
    EXPECT_FALSE(rank->isVisible());
    tapOn(tab(props, "ready_fh_anniu_1"));
    stepFrames(40);
    EXPECT_TRUE(inView(ownRow()));
}

TEST_F(RankPanel, ATableWhoseTiersMissTheirWindowsStillShowsThePlayer) {
    // Row 15 in tier 2: the window of tier 2 (rows 20 to 39) would not hold rank 15.
    std::string table = "{";
    for (int n = 1; n <= 98; ++n) {
        // Only row 15 breaks the pattern. The other tiers follow the usual bounds, so tier 2's
        // window still holds ranks 20 to 39.
        const int level = n == 15 ? 2 : n < 20 ? 1 : n < 40 ? 2 : n < 60 ? 3 : n < 80 ? 4 : 5;
        table += (n > 1 ? "," : "") + std::string("\"") + std::to_string(n) +
                 "\":{\"score\":" + std::to_string((100 - n) * 1000) + ",\"level\":" + std::to_string(level) +
                 ",\"distance\":" + std::to_string((100 - n) * 50) + ",\"photo\":110001}";
    }
    // Must come before openAt(), which reads the score for the rank from this table: row 15 has
    // 85000, so the player gets 85001 and stays under row 14's 86000.
    usePackagedDataWith({{"ranktable.json", table + "}"}});
    openAt(15);
    EXPECT_EQ(state()->rankTier, 2);
    ASSERT_NE(ownRow(), nullptr);
    EXPECT_EQ(numberOf(ownRow()), 15);
    EXPECT_TRUE(inView(ownRow()));
    // The window keeps its 20 rows: the player's row takes a place in it and is not added as a
    // 21st.
    EXPECT_EQ(rows().size(), 20u);
}

}  // namespace
