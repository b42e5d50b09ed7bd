/*
 * Pins what the end of a run does: first the arithmetic of final score and coins as plain function
 * calls, then a real ResultLayer over a prepared profile and run state. An overlay test sets its
 * inputs, calls endRun(), and reads the outcome back from labels, profile, run state and the
 * bridge's events. The inputs have to come first, because the overlay does its work as it is made.
 * restart() loads the stored profile again, which separates what the result saved from what it
 * changed in memory alone. The last test follows the return button to the lobby or a gift offer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/LanguageText.h"
#include "Data/TaskManger.h"
#include "Scenes/Lobby/ReadyScene.h"
#include "Scenes/Run/ResultLayer.h"
#include "engine/armature/Armature.h"
#include "engine/render/Label.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"
#include "tests/support/OverlayFixture.h"
#include "tests/support/ScreenSizes.h"

namespace {

using engine::ui::TouchEventType;

constexpr int kCoinRoleIndex = 4;  // role 110005

// The lookups walk the live node tree by name, type or position, so they depend on the layout's
// widget names and work only while the overlay exists.
class ResultOverlay : public OverlayFixture {
protected:
    void SetUp() override {
        OverlayFixture::SetUp();
        layer->carryOut = false;
        // Starts from the lobby value, so an offer found later was set by the result.
        state()->pendingGiftOffer = GlobalData::kGiftFlowLobby;
    }
    /// Ends a run of `metres` and `score` over a profile whose best score is `best`.
    ResultLayer* endRun(int metres, float score, int best = 0) {
        // All three inputs go in before create(), because the overlay compares, pays and fills its
        // labels from them. With `best` left at 0, any final score above 0 is a new record;
        // callers pass 1 << 30 where a record must stay out of the way.
        db()->setHistoryScore(best);
        state()->runDistance = metres;
        state()->runScore = score;
        ResultLayer* overlay = ResultLayer::create();
        // A failed create() is handed on as null for the caller's ASSERT_NE to report.
        if (overlay) director().getRunningScene()->addChild(overlay, ResultLayer::kZOrder);
        return overlay;
    }
    // The stars hang directly under the overlay, while the pet's armature sits deeper, in the team
    // frame, so the first Armature among the direct children is the stars.
    static engine::Armature* starsOf(ResultLayer* overlay) {
        for (engine::Node* child : overlay->getChildren()) {
            if (auto* armature = dynamic_cast<engine::Armature*>(child)) return armature;
        }
        return nullptr;
    }
    static engine::Node* panelOf(ResultLayer* overlay) {
        return overlay->getLayoutRoot()->getChildByName("resultScene_di");
    }
    /// The label placed exactly at the panel's anchor widget `name`.
    static engine::Label* labelAt(ResultLayer* overlay, const char* name) {
        engine::Node* panel = panelOf(overlay);
        const engine::Vec2 at = panel->getChildByName(name)->getPosition();
        // Only direct children of the panel are looked at, and both coordinates must match without
        // tolerance. The first match wins; null means that no label stands there.
        for (engine::Node* child : panel->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            if (label && label->getPosition().x == at.x && label->getPosition().y == at.y) return label;
        }
        return nullptr;
    }
    /// The labels in the parent of the panel's anchor widget `name` placed at the anchor moved by `offset`.
    static std::vector<engine::Label*> labelsNear(ResultLayer* overlay, const char* name, engine::Vec2 offset) {
        // The search uses the anchor's own parent, since positions can be compared only within one
        // parent.
        const engine::Node* anchor = panelOf(overlay)->getChildByName(name);
        const engine::Vec2 at = anchor->getPosition() + offset;
        // Every match is kept, so a caller can demand exactly one and catch a row drawn twice.
        std::vector<engine::Label*> found;
        for (engine::Node* child : anchor->getParent()->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            if (label && label->getPosition() == at) found.push_back(label);
        }
        return found;
    }
    int coins() {
        int sweets = 0, coins = 0, diamonds = 0;
        db()->getMoney(sweets, coins, diamonds);
        return coins;
    }
    int best() {
        int score = 0;
        db()->getHistoryScore(score);
        return score;
    }
};

// The sum is metres × 10 plus the score as floats, cut to an int at the end: 321 m and 45.9 give
// 3255.9, so 3255. For 1677722 m the exact sum 16777223 lies midway between two floats and the tie
// goes to 16777224. Adding in double or in int would break the last two cases.
TEST(ResultNumbers, FinalScoreAddsInSinglePrecision) {
    struct Case {
        int metres;
        float score;
        int finalScore;
    };
    const Case cases[] = {
        {0, 0, 0},
        {100, 0.5f, 1000},
        {321, 45.9f, 3255},
        {1, 0.99999994f, 11},       // the float sum rounds up to 11
        {1677722, 3.0f, 16777224},  // beyond 2^24 floats step by 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.metres) + " m, score " + std::to_string(c.score));
        EXPECT_EQ(ResultLayer::finalScore(c.metres, c.score), c.finalScore);
    }
}

// The fraction is dropped after the bonus, not before: 1999 / 200 = 9.995 pays 9, and with 50 %
// 14.99 pays 14, where cutting first would leave 9 × 1.5 = 13.
TEST(ResultNumbers, CoinsAreTheFinalScoreOverTwoHundredRaisedByTheBonus) {
    struct Case {
        int finalScore;
        int coinBonus;
        int coins;
    };
    // 1120 / 200 in single precision lies just below 5.6: with 25 % that gives 6, not 7.
    const Case cases[] = {
        {1999, 0, 9}, {1999, 50, 14}, {199, 0, 0}, {200, 0, 1}, {0, 100, 0}, {1120, 25, 6}, {20000, 100, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.finalScore) + " with " + std::to_string(c.coinBonus) + "%");
        EXPECT_EQ(ResultLayer::coinReward(c.finalScore, c.coinBonus), c.coins);
    }
}

// A record needs a final score strictly above the old best: 500 m give 5000, which only equals it.
// rankTier holds the tier of the old best, with 1 the highest and 5 unranked, and rankImproved
// turns false when a record leaves the tier as it was. The event follows the tier reached and not
// the climb: tier 2 sends ranking_lva, tier 1 sends ranking_lvs even if the player was there
// already, and tiers 3 and 4 send none.
TEST_F(ResultOverlay, NewRecordsAndTheRankChange) {
    struct Case {
        const char* name;
        int best;
        int metres;  // score 0: the final score is metres × 10
        bool record;
        int tierBefore;
        bool improved;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"equal to the best", 5000, 500, false, 4, true /* unchanged */, {}},
        {"below the best", 5000, 100, false, 4, true, {}},
        {"unranked to tier 3", 0, 2000, true, 5, true, {}},
        {"tier 3 to tier 2", 50000, 10000, true, 3, true, {"ranking_lva"}},
        {"tier 2 to tier 1", 100000, 80000, true, 2, true, {"ranking_lvs"}},
        {"tier 1 stays", 800000, 90000, true, 1, false, {"ranking_lvs"}},
        {"tier 4 stays", 5000, 1200, true, 4, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Events from the case before must not count here, and rankImproved starts as true so that
        // a false must have been written by the result.
        bridge().events.clear();
        state()->rankImproved = true;
        db()->setHistoryScore(c.best);
        // Stores the old best, so a new best read after restart() must come from the result's own
        // save.
        db()->saveGameConfig();
        ResultLayer* overlay = endRun(c.metres, 0, c.best);
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(panelOf(overlay)->getChildByName("Image_new")->isVisible(), c.record);
        EXPECT_EQ(state()->rankTier, c.tierBefore);
        EXPECT_EQ(state()->rankImproved, c.improved);
        EXPECT_EQ(bridge().events, c.events);
        // The best-score row shows the best before the run, also on a record.
        ASSERT_NE(labelAt(overlay, "lishifenshu"), nullptr);
        EXPECT_EQ(labelAt(overlay, "lishifenshu")->getString(), std::to_string(c.best));
        EXPECT_EQ(overlay->getFinalScoreLabel()->getString(), std::to_string(c.metres * 10));
        const int expectedBest = c.record ? c.metres * 10 : c.best;
        EXPECT_EQ(best(), expectedBest);
        restart();
        EXPECT_EQ(best(), expectedBest) << "saved";
        overlay->removeFromParent();
    }
}

// With a best of 1 << 30 none of these runs is a record, so the grade is seen to follow from the
// final score alone: 100 m give 1000 and the lowest picture, 30000 m give 300000 and the highest.
TEST_F(ResultOverlay, TheGradeRisesWithTheFinalScore) {
    struct Case {
        int metres;  // score 0: the final score is metres × 10
        const char* picture;
    };
    const Case cases[] = {
        {100, "UI/UI/resultScene_d.png"},  {1000, "UI/UI/resultScene_c.png"},  {3000, "UI/UI/resultScene_b.png"},
        {7000, "UI/UI/resultScene_a.png"}, {15000, "UI/UI/resultScene_s.png"}, {30000, "UI/UI/resultScene_ss.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.metres);
        ResultLayer* overlay = endRun(c.metres, 0, 1 << 30);
        ASSERT_NE(overlay, nullptr);
        auto* grade = dynamic_cast<engine::ui::ImageView*>(panelOf(overlay)->getChildByName("resultScene_dj"));
        ASSERT_NE(grade, nullptr);
        EXPECT_EQ(grade->getPicture(), c.picture);
        overlay->removeFromParent();
    }
}

// The two bonuses act differently: 50 % raises the coins from 3255 / 200 = 16.275 to 24.4, shown
// as 24, while the 35 % is displayed as it is and leaves the payout alone. The score row shows 45
// for 45.9, cut and not rounded, and without the points for distance.
TEST_F(ResultOverlay, TheRowsShowTheRunsDistanceScoreCoinsAndTeamBonus) {
    state()->coinBonusTotal = 50;
    state()->scoreBonusTotal = 35;
    ResultLayer* overlay = endRun(321, 45.9f, 1 << 30);  // final score 3255: 16 coins, 24 with the bonus
    ASSERT_NE(overlay, nullptr);
    struct Row {
        const char* anchor;
        const char* textKey;
        std::string number;
    };
    const Row rows[] = {
        {"juli", "game_distance_1", "321"}, {"defen", "game_goal_1", "45"}, {"qianbi", "money_1", "24"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.anchor);
        // Caption and number share an anchor and are told apart by their offsets from it, so a
        // change to either offset in the overlay has to be made here too.
        const std::vector<engine::Label*> captions = labelsNear(overlay, row.anchor, {0, -17});
        const std::vector<engine::Label*> numbers = labelsNear(overlay, row.anchor, {65, -15});
        ASSERT_EQ(captions.size(), 1u);
        ASSERT_EQ(numbers.size(), 1u);
        EXPECT_EQ(captions[0]->getString(), languageText(row.textKey) + ":");
        EXPECT_FALSE(captions[0]->isBitmapFont());
        EXPECT_EQ(numbers[0]->getString(), row.number);
        EXPECT_TRUE(numbers[0]->isBitmapFont());
    }

    // The team bonus: caption and number side by side, centred together on their anchor.
    const engine::Node* anchor = panelOf(overlay)->getChildByName("zuduijiacheng");
    engine::Label* caption = nullptr;
    engine::Label* number = nullptr;
    // The pair is found by text and height, since x depends on how wide the caption turns out in
    // the current language.
    for (engine::Node* child : anchor->getParent()->getChildren()) {
        auto* label = dynamic_cast<engine::Label*>(child);
        if (!label || label->getPositionY() != anchor->getPositionY()) continue;
        if (label->getString() == languageText("team_add_1") + ":") caption = label;
        if (label->getString() == "35") number = label;
    }
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(number, nullptr);
    // Both x values are left edges, so the number begins where the caption ends. With a caption 80
    // wide, a number 20 wide and the anchor at 300, the caption stands at 250, the number at 330
    // and the right edge at 350; the middle of 250 and 350 is 300.
    EXPECT_FLOAT_EQ(number->getPositionX(), caption->getPositionX() + caption->getContentSize().width);
    const float right = number->getPositionX() + number->getContentSize().width;
    EXPECT_FLOAT_EQ((caption->getPositionX() + right) / 2, anchor->getPositionX());
}

// Unlike the best score and the coins, these two changes do not survive restart(). The unlock
// looks at the distance of this run, from 1000 m inclusive, and needs no record.
TEST_F(ResultOverlay, TheResultUnlocksRolesAndCopiesTheDaysTaskIntoTheProfile) {
    constexpr int kDistanceRoleIndex = 1;  // role 110002 opens after a run of 1000 m
    struct Case {
        int metres;
        bool unlocked;
    };
    for (const Case& c : {Case{999, false}, Case{1000, true}}) {
        SCOPED_TRACE(c.metres);
        db()->setRoleLevelByID(kDistanceRoleIndex, -1);
        useDailyTask(TaskManger::kDoubleJump);
        // useDailyTask() starts the count again in each case, so the second case also ends at 3
        // and not at 6.
        TaskManger::getInstance()->checkTaskNum(3, -1, TaskManger::kDoubleJump);
        int number = 0, stored = -1;
        db()->getDailyTaskData(number, stored);
        ASSERT_EQ(stored, 0) << "a run's progress stays out of the profile until its result";

        ResultLayer* overlay = endRun(c.metres, 0, 1 << 30);
        ASSERT_NE(overlay, nullptr);
        int level = -1;
        db()->getRoleLevelByID(kDistanceRoleIndex, level);
        EXPECT_EQ(level >= 0, c.unlocked);
        db()->getDailyTaskData(number, stored);
        EXPECT_EQ(number, TaskManger::getInstance()->getTaskNumber());
        EXPECT_EQ(stored, 3);
        restart();  // both wait for the next save of the profile
        db()->getRoleLevelByID(kDistanceRoleIndex, level);
        EXPECT_EQ(level, -1);
        db()->getDailyTaskData(number, stored);
        EXPECT_EQ(stored, 0);
        overlay->removeFromParent();
    }
}

// Distance and score count together: 199 m and 9.5 make 1999 points and pay 9, or 14 with 50 %,
// while 19 m and 9.9 make 199 and pay nothing. The payout is added to the balance, so each case
// measures from the amount before it.
TEST_F(ResultOverlay, CoinsArePaidAndSaved) {
    struct Case {
        int metres;
        float score;
        int coinBonus;
        int paid;
    };
    const Case cases[] = {{199, 9.5f, 0, 9}, {199, 9.5f, 50, 14}, {19, 9.9f, 0, 0}, {112, 0, 25, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.metres) + " m with " + std::to_string(c.coinBonus) + "%");
        state()->coinBonusTotal = c.coinBonus;
        const int before = coins();
        ResultLayer* overlay = endRun(c.metres, c.score, 1 << 30);
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(coins(), before + c.paid);
        restart();
        EXPECT_EQ(coins(), before + c.paid);
        overlay->removeFromParent();
    }
}

// Size follows the number of digits: 999999 m and 9 points make 9999999, seven digits at full
// size, and 1000000 m make 10000000, eight digits at 0.8.
TEST_F(ResultOverlay, LongFinalScoresShrink) {
    struct Case {
        int metres;
        float score;
        float scale;
    };
    const Case cases[] = {{999999, 9, 1.0f}, {1000000, 0, 0.8f}, {1234, 0, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.metres);
        ResultLayer* overlay = endRun(c.metres, c.score);
        ASSERT_NE(overlay, nullptr);
        EXPECT_FLOAT_EQ(overlay->getFinalScoreLabel()->getScale(), c.scale);
        overlay->removeFromParent();
    }
}

// Role levels have three stages: -1 is locked, 0 unlocked and 1 or more owned, so a role that is
// open but not yet bought still lets the count rise. The limit of 3000 m is inclusive.
TEST_F(ResultOverlay, ShortRunsCountWhileTheCoinRoleIsNotOwned) {
    struct Case {
        int roleLevel;
        int metres;
        int added;
    };
    const Case cases[] = {{-1, 3000, 1}, {-1, 3001, 0}, {0, 10, 1}, {1, 10, 0}, {3, 3000, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.roleLevel) + ", " + std::to_string(c.metres) + " m");
        db()->setRoleLevelByID(kCoinRoleIndex, c.roleLevel);
        state()->shortRunCount = 3;  // no upper bound
        ResultLayer* overlay = endRun(c.metres, 0);
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(state()->shortRunCount, 3 + c.added);
        overlay->removeFromParent();
    }
}

// A -1 stands for an empty team slot, which shows the placeholder picture, or for no pet.
TEST_F(ResultOverlay, TheTeamAndThePetAsChosen) {
    struct Case {
        int team[3];
        int pet;
        std::vector<std::string> heads;
        std::string petAnimation;  // "" no pet
    };
    const std::string empty = "UI/UI/ready_wenhao.png";
    const Case cases[] = {
        {{110002, -1, -1}, 140003, {"songshu.png", empty, empty}, "pet_Poley"},
        {{110001, 110005, 110009}, -1, {"xiong.png", "tortoise.png", "reindeer.png"}, ""},
        {{110004, 110006, -1}, 140009, {"rabbit.png", "Halle.png", empty}, "pet_flower"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.team[0]);
        for (int slot = 0; slot < 3; ++slot) db()->setSelectRoleByIndex(slot, c.team[slot]);
        db()->setSelectPet(c.pet);
        ResultLayer* overlay = endRun(100, 0);
        ASSERT_NE(overlay, nullptr);
        // The frame bears the same name as the first head inside it, so the panel is asked for the
        // frame and the frame for slot 0.
        engine::Node* frame = panelOf(overlay)->getChildByName("resultScene_kuang");
        const char* names[] = {"resultScene_kuang", "resultScene_kuang_2", "resultScene_kuang_3"};
        for (int slot = 0; slot < 3; ++slot) {
            auto* head = dynamic_cast<engine::ui::ImageView*>(frame->getChildByName(names[slot]));
            ASSERT_NE(head, nullptr);
            EXPECT_EQ(head->getPicture(), c.heads[slot]);
        }
        // The layout's own pet widget is hidden with or without a pet; the pet that shows is an
        // armature added to the frame.
        EXPECT_FALSE(frame->getChildByName("resultScene_chongwu")->isVisible());
        std::string shown;
        for (engine::Node* child : frame->getChildren()) {
            if (auto* pet = dynamic_cast<engine::Armature*>(child)) shown = pet->getArmatureName();
        }
        EXPECT_EQ(shown, c.petAnimation);
        overlay->removeFromParent();
    }
}

// The panel finishes long before the stars: after 2 + 170 = 172 frames it has its full size while
// the stars are still in their first loop, and after 187 frames that loop of 180 is over.
TEST_F(ResultOverlay, TheEntranceAndTheStarsPlay) {
    ResultLayer* overlay = endRun(100, 0);
    ASSERT_NE(overlay, nullptr);
    engine::Armature* stars = starsOf(overlay);
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->getCurrentMovementName(), "xx");
    EXPECT_FLOAT_EQ(stars->getSpeedScale(), 0.2f);
    stepFrames(2);
    EXPECT_LT(panelOf(overlay)->getScaleX(), 1.0f) << "the entrance has begun";
    // "xx" is 36 frames long: at a fifth of the speed its first loop takes 180 frames.
    stepFrames(170);
    EXPECT_EQ(stars->getCurrentMovementName(), "xx");
    EXPECT_FLOAT_EQ(panelOf(overlay)->getScaleX(), 1.0f) << "the entrance has ended";
    stepFrames(15);
    EXPECT_EQ(stars->getCurrentMovementName(), "xunhuan");
    EXPECT_FLOAT_EQ(stars->getSpeedScale(), 1.0f);
}

TEST_F(ResultOverlay, TheStarsKeepTheirPlaceOnTheCentredPanelAtEverySize) {
    float designGap = 0;  // from the team bonus line up to the stars, at the design size
    for (const ScreenSize& size : kScreenSizes) {
        SCOPED_TRACE(size.name());
        // The size is set before endRun(), since the overlay is laid out for the screen it is
        // created on.
        useScreen(size);
        ResultLayer* overlay = endRun(100, 0);
        ASSERT_NE(overlay, nullptr);
        engine::Armature* stars = starsOf(overlay);
        ASSERT_NE(stars, nullptr);
        const engine::Vec2 frame = GameApp::designFrameOrigin();
        EXPECT_FLOAT_EQ(stars->getPositionX(), director().getWinSize().width / 2);
        EXPECT_FLOAT_EQ(stars->getPositionY(), frame.y + 230);
        const engine::Node* teamLine = panelOf(overlay)->getChildByName("zuduijiacheng");
        // The line's position is relative to its parent, so it is turned into world space before
        // it is set against the stars, which are not in the panel.
        const float gap = stars->getPositionY() - teamLine->getParent()->convertToWorldSpace(teamLine->getPosition()).y;
        // The reference is taken when the 960 wide size comes up, so that size has to precede the
        // others in kScreenSizes; until then designGap is 0.
        if (size.width == 960) designGap = gap;
        EXPECT_FLOAT_EQ(gap, designGap) << "as far above the team bonus line as at 960 x 640";
        overlay->removeFromParent();
    }
}

// Offers appear here only with guideStep at 100, and they leave it alone. Exactly 2 short runs,
// with neither the package bought nor the role owned, bring offer 250001 and reset the count.
// Where that does not apply, a run of up to 1000 m brings 250003. The other cases lead to the
// lobby, where a set PROP_GUIDE moves guideStep to 13, except that step 4 moves to 5 whatever the
// setting.
TEST_F(ResultOverlay, TheReturnButtonsRoad) {
    enum Road { Lobby, Offer250001, Offer250003 };
    struct Case {
        const char* name;
        int guideStep;
        bool giftBought;
        int coinRoleLevel;
        int shortRunsAtRelease;
        int metres;
        bool propGuide;
        Road road;
        int guideStepAfter;
        int shortRunsAfter;
    };
    const Case cases[] = {
        {"two short runs", 100, false, -1, 2, 3500, true, Offer250001, 100, 0},
        {"two short runs, role bought", 100, false, 1, 2, 3500, false, Lobby, 100, 2},
        {"two short runs, package bought", 100, true, -1, 2, 3500, true, Lobby, 13, 2},
        {"package bought, 1000 m", 100, true, -1, 2, 1000, true, Offer250003, 100, 2},
        {"package bought, 1001 m", 100, true, -1, 2, 1001, true, Lobby, 13, 2},
        {"three short runs", 100, false, -1, 3, 900, false, Offer250003, 100, 3},
        {"three short runs, long run", 100, false, -1, 3, 4000, false, Lobby, 100, 3},
        {"free play", 4, false, -1, 2, 500, true, Lobby, 5, 2},
        {"free play, props seen", 4, false, -1, 2, 500, false, Lobby, 5, 2},
        {"guided run", 0, false, -1, 2, 500, true, Lobby, 13, 2},
        {"guided run, props seen", 0, false, -1, 2, 500, false, Lobby, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(dynamic_cast<HudRunScene*>(director().getRunningScene()), nullptr);
        state()->guideStep = c.guideStep;
        state()->pendingGiftOffer = GlobalData::kGiftFlowLobby;
        settings()->setBoolForKey("GIFT_BUY250001", c.giftBought);
        settings()->setBoolForKey("PROP_GUIDE", c.propGuide);
        db()->setRoleLevelByID(kCoinRoleIndex, c.coinRoleLevel);
        giftNotifications = 0;
        ResultLayer* overlay = endRun(c.metres, 0);
        ASSERT_NE(overlay, nullptr);
        // Set after the overlay exists, because creating it can count the run as short: 900 m
        // without the role would turn 3 into 4.
        state()->shortRunCount = c.shortRunsAtRelease;
        // The handler is called directly and without a sender, first as a press, then as a
        // release. The release takes the overlay off the scene, so the pointer is not used after
        // it.
        overlay->resumeClick(nullptr, TouchEventType::Began);
        overlay->resumeClick(nullptr, TouchEventType::Ended);
        EXPECT_TRUE(onScene<ResultLayer>().empty());
        EXPECT_EQ(state()->guideStep, c.guideStepAfter);
        EXPECT_EQ(state()->shortRunCount, c.shortRunsAfter);
        EXPECT_EQ(giftNotifications, c.road == Lobby ? 0 : 1);
        const int pending = c.road == Offer250001   ? GlobalData::kGiftFlowOffer250001
                            : c.road == Offer250003 ? GlobalData::kGiftFlowOffer250003
                                                    : GlobalData::kGiftFlowLobby;
        EXPECT_EQ(state()->pendingGiftOffer, pending);
        // The HUD's observer presents the offer; the run scene stays up beneath it.
        stepFrames(1);
        // Read after the frame has passed, since the road to the lobby replaces the running scene.
        // ReadyScene is then the first child of that scene, not the scene itself.
        engine::Scene* now = director().getRunningScene();
        if (c.road == Lobby) {
            ASSERT_FALSE(now->getChildren().empty());
            EXPECT_NE(dynamic_cast<ReadyScene*>(now->getChildren()[0]), nullptr);
            // The lobby has taken the run's place, so the next case needs a new run, and the
            // setting from SetUp() has to be repeated for its layer. After an offer the old run
            // scene serves on.
            startRun();
            layer->carryOut = false;
        } else {
            EXPECT_EQ(now, run);
        }
    }
}

}  // namespace
