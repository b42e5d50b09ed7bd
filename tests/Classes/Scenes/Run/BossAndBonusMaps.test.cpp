// The boss map's timers, entry and way back, and the bonus map's entry, giant and
// way back, on a game layer in a plain scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Actors/Boss.h"
#include "Actors/Role.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Scene.h"
#include "tests/support/RunWorldFixture.h"

namespace {

using PState = Role::PState;

/// The bear, which a test can make a giant of the invincible prop.
class TestRunner : public Role {
public:
    static TestRunner* create() { return engine::createObject<TestRunner>(); }
    // Role::init must succeed before initRole fills in the runner; if it fails, the runner isn't
    // created with a half-made base.
    bool init() override { return Role::init() && initRole(110001); }
    /// Grown already, with a giant time that outlasts the test.
    void becomeGiant() {
        // Sets the prop's state by hand and the full scale at once, with no scale action running,
        // so a test can count the actions that the bonus map itself adds.
        invincible = true;
        invincibleTimer = 0;
        invincibleDuration = 1000;
        setScale(2);
    }

protected:
    TestRunner() = default;
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);
};

// Helpers that start a course, put a runner on it and find what the layer has put up. The warning
// layout and the flashes are children of the scene, while the boss is a child of the layer, so
// removing a layer takes its boss away but leaves a warning layout playing.
class BossAndBonusMaps : public RunWorldFixture {
protected:
    CourseHarness* startMaps(int theme, const std::string& course) {
        CourseHarness* layer = CourseHarness::create();
        scene->addChild(layer);
        layer->startCourse(theme, course);
        return layer;
    }
    // A team of one: the other two places stay null, so this runner is the one whose state and
    // dashes drive the layer.
    static TestRunner* addRunner(CourseHarness* layer) {
        TestRunner* runner = TestRunner::create();
        layer->setTeam({runner, nullptr, nullptr});
        return runner;
    }
    /// A layer in its boss warning phase, course laid with warning maps from now on.
    CourseHarness* warningLayer() {
        CourseHarness* layer = startMaps(1, std::string(81, '1'));
        // Winning the roll starts the warning phase at once, and its timers count from here. The
        // layer is already in the boss map's run mode then, although the boss comes only 6 seconds
        // later.
        layer->getRunPhases().bossRollWon();
        return layer;
    }
    engine::Node* warningLayout() const { return scene->getChildByTag(GameLayer::kBossWarningTag); }
    // Null while no child has the boss tag, so the tests use it as a yes or no as well.
    static Boss* bossOf(const GameLayer* layer) { return dynamic_cast<Boss*>(layer->getChildByTag(Boss::kLayerTag)); }
    /// How many times `node` is a child of the running scene.
    int timesOnScene(const engine::Node* node) const {
        int times = 0;
        for (engine::Node* child : scene->getChildren()) times += child == node;
        return times;
    }
    /// White flashes on the running scene.
    int flashes() const {
        int found = 0;
        for (engine::Node* child : scene->getChildren()) {
            found +=
                dynamic_cast<engine::LayerColor*>(child) != nullptr && child->getLocalZOrder() == GameLayer::kFlashZ;
        }
        return found;
    }
    static float screenWidth() { return engine::Director::getInstance()->getWinSize().width; }
    static float screenHeight() { return engine::Director::getInstance()->getWinSize().height; }
    /// Steps frames until `done` holds, at most `limit`; returns the frames stepped.
    template <class Done>
    int stepUntil(Done done, int limit) {
        // The condition is tested before the first step, so 0 means that it held already. Reaching
        // the limit isn't reported as a failure; callers check the condition again afterwards.
        int frames = 0;
        while (!done() && frames < limit) {
            stepFrames(1);
            ++frames;
        }
        return frames;
    }
};

TEST_F(BossAndBonusMaps, WarningAt3Point5AndBossMapAt6SecondsOfUnpausedRun) {
    struct Case {
        const char* what;
        double frameSeconds;
        int pauseAfter;    // unpaused frames before the pause
        int pausedFrames;  // frames stepped while paused
        int slack;         // frames the sum of frame times may be off by
    };
    // Frames of 0.125 s add up exactly in binary, so those cases allow no slack: the layout is due
    // at frame 28 and the boss at frame 48. Pausing after 27 frames holds the run one frame before
    // the layout. 1/60 s can't be stored exactly, so its sum may cross the limit a frame early or
    // late.
    const Case cases[] = {
        {"no pause", 0.125, 0, 0, 0},
        {"paused at once", 0.125, 0, 30, 0},
        {"paused just before the warning", 0.125, 27, 40, 0},
        {"paused between warning and boss", 0.125, 30, 100, 0},
        {"frames of 1/60 s", 1.0 / 60, 100, 500, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        director().setAnimationInterval(c.frameSeconds);
        CourseHarness* layer = warningLayer();
        int unpaused = 0, pausesLeft = c.pausedFrames;
        int warningAt = -1, bossAt = -1;
        // The bound ends the loop if the boss doesn't come; bossAt then stays -1 and the
        // comparison below fails.
        while (bossAt < 0 && unpaused < 1000) {
            // The count of unpaused frames stands still during the pause, so this holds on frame
            // after frame until the paused frames are used up. With 0 paused frames it never
            // holds.
            const bool pausing = unpaused == c.pauseAfter && pausesLeft > 0;
            layer->setRunPaused(pausing);
            // Read before the step, since in the case paused after 30 frames the layout is up
            // already and may stay; only a layout that appears during a paused frame is an error.
            const bool hadWarning = warningLayout() != nullptr;
            stepFrames(1);
            if (pausing) {
                --pausesLeft;
                // The layout plays on above the paused world, but no paused frame puts it up.
                if (!hadWarning) {
                    EXPECT_EQ(warningLayout(), nullptr);
                }
                EXPECT_EQ(bossOf(layer), nullptr);
                continue;
            }
            ++unpaused;
            if (warningAt < 0 && warningLayout()) warningAt = unpaused;
            if (bossOf(layer)) bossAt = unpaused;
            // The frame that brings the boss also lays the first map of the fight, so the check
            // for warning maps stops short of it.
            if (bossAt < 0) {
                for (const std::string& name : layer->laidNames()) ASSERT_EQ(name, "Maps/empty1.tmx");
            }
        }
        // The added 0.5 rounds to the nearest frame before the cast cuts the fraction off: at 1/60
        // s the layout is due at frame 210 and the boss at frame 360.
        const int warningFrame = static_cast<int>(3.5 / c.frameSeconds + 0.5);
        const int bossFrame = static_cast<int>(6 / c.frameSeconds + 0.5);
        EXPECT_NEAR(warningAt, warningFrame, c.slack);
        EXPECT_NEAR(bossAt, bossFrame, c.slack);
        EXPECT_FALSE(layer->isBossWarningUp());
        EXPECT_FALSE(layer->isBossWarningShown());
        EXPECT_TRUE(layer->roleIsinBossMap());
        EXPECT_EQ(layer->laidNames(), (std::vector<std::string>{"Maps/boss001.tmx"})) << "the fight's first map";
        // The layout hangs on the scene and outlives the layer. Without the wait below, the next
        // case would find this one's layout and take it for its own.
        layer->removeFromParent();
        // The layout goes once its action has played.
        stepUntil([&] { return warningLayout() == nullptr; }, 200);
        EXPECT_EQ(warningLayout(), nullptr);
    }
}

TEST_F(BossAndBonusMaps, TheWarningLayoutIsCentredAboveTheWorldAndShownOnce) {
    director().setAnimationInterval(0.125);
    CourseHarness* layer = warningLayer();
    stepFrames(28);  // 3.5 s
    engine::Node* warning = warningLayout();
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->getLocalZOrder(), GameLayer::kBossWarningZ);
    // The position is the screen's centre less 480 and 320, half of 960 by 640, so the layout is
    // placed by its lower left corner.
    EXPECT_EQ(warning->getPosition(), engine::Vec2(screenWidth() / 2 - 480, screenHeight() / 2 - 320));
    EXPECT_TRUE(layer->isBossWarningShown());
    int frames = 0;
    while (warningLayout() && frames < 100) {
        stepFrames(1);
        ++frames;
        int layouts = 0;
        for (engine::Node* child : scene->getChildren()) layouts += child->getTag() == GameLayer::kBossWarningTag;
        ASSERT_LE(layouts, 1) << frames;
    }
    // 2.4 s in frames of 0.125 s is 19.2 frames, so 18, 19 or 20 pass.
    EXPECT_NEAR(frames, 2.4 / 0.125, 1.5) << "it goes when its action of 2.4 s has played";
}

TEST_F(BossAndBonusMaps, ARunnerWhoDiesDuringTheWarningLeavesTheBossMapBeforeItBegan) {
    drawAlways(0);  // the same chunks every run
    struct Case {
        const char* what;
        int dieAfterFrames;
    };
    // At 60 frames a second these are 2 s and 4 s into the warning, on either side of the layout
    // at 3.5 s and both before the boss at 6 s.
    for (const Case& c : {Case{"before the layout", 120}, Case{"after the layout", 240}}) {
        SCOPED_TRACE(c.what);
        CourseHarness* layer = warningLayer();
        // Scrolls the layer so far that the run counts 2000 m, at 64 pixels a metre. The course
        // end moves along to the screen's left edge, so that maps are laid where the runner is and
        // not back at the start.
        layer->setPositionX(0.2f * screenWidth() - 2000 * 64);
        layer->setCourseEnd(-layer->getPositionX());
        TestRunner* runner = addRunner(layer);
        stepFrames(c.dieAfterFrames);
        ASSERT_TRUE(layer->roleIsinBossMap());
        ASSERT_NE(runner->getState(), PState::Dead);
        runner->setRoleState(PState::Dead, -1);
        bool bossSeen = false;
        stepUntil(
            [&] {
                // Remembers a boss seen on any frame of the wait, since one that came and went
                // again would be missed by a single look at the end.
                bossSeen = bossSeen || bossOf(layer);
                return !layer->roleIsinBossMap();
            },
            400);
        ASSERT_EQ(layer->getRunMode(), RunMode::Normal);
        EXPECT_FALSE(bossSeen);
        EXPECT_FALSE(layer->isBossWarningUp());
        EXPECT_EQ(layer->getBossRoll().getLastRoll(), state()->runDistance + 500)
            << "the next roll at least 650 m later";
        EXPECT_GE(state()->runDistance, 1999);
        EXPECT_EQ(runner->getState(), PState::Fly) << "a dash onto the fresh course";
        ASSERT_FALSE(layer->laidNames().empty());
        // rfind with start 0 can match only at the front, so this tests that the name begins with
        // the prefix, as the normal course's maps for '1' do.
        for (const std::string& name : layer->laidNames()) EXPECT_EQ(name.rfind("Maps/E1", 0), 0u) << name;

        // The next warning phase shows its layout as usual.
        stepUntil([&] { return warningLayout() == nullptr; }, 400);
        layer->getRunPhases().bossRollWon();
        // 215 frames are just under 3.6 s, past the 3.5 s at which the layout is due: a death in
        // the last warning must not keep the next one from showing its own.
        stepFrames(215);
        EXPECT_NE(warningLayout(), nullptr);
        layer->removeFromParent();
        stepUntil([&] { return warningLayout() == nullptr; }, 400);
    }
}

TEST_F(BossAndBonusMaps, TheBossComesInAtItsScreenPlaceHoweverFarTheLayerScrolled) {
    // The layer moves left as the run goes on, so the screen's left edge lies at -layerX in the
    // layer's coordinates; the places expected below are all worked out from it.
    for (float layerX : {0.0f, -1234.5f, -98765.0f}) {
        SCOPED_TRACE(layerX);
        CourseHarness* layer = warningLayer();
        layer->setPositionX(layerX);
        layer->setCourseEnd(-layerX);
        TestRunner* runner = addRunner(layer);
        layer->request(2);
        ASSERT_EQ(layer->getLaidMaps().size(), 2u);
        // A way back that an earlier boss map left unfinished does not carry over.
        RunPhases& maps = layer->getRunPhases();
        // Leaves a way back 4 s old, one second short of its end. If entering the new boss map
        // kept that time, the step of 1 s further down would reach 5 s and report the end of a
        // fight that has only begun.
        maps.bossMapBegun();
        maps.bossDied();
        ASSERT_EQ(maps.step(4), RunPhases::Due::Nothing);
        ASSERT_TRUE(layer->isBossLeaving());
        // Counted first because the flashes hang on the scene, so the check is for exactly one
        // more and not for a total.
        const int flashesBefore = flashes();

        layer->enterBossMap();
        Boss* boss = bossOf(layer);
        ASSERT_NE(boss, nullptr);
        // With a window 960 wide and the layer at -1234.5, x is 1234.5 + 768 = 2002.5, which is
        // 768 on the screen. Without -layerX the boss would stand far behind the runner.
        EXPECT_EQ(boss->getPosition(), engine::Vec2(-layerX + 0.8f * screenWidth(), 0.8f * screenHeight()));
        EXPECT_EQ(boss->getLocalZOrder(), GameLayer::kBossZ);
        EXPECT_EQ(boss->getBossState(), Boss::BState::JumpDown);
        EXPECT_FALSE(layer->isBossLeaving());
        EXPECT_EQ(maps.step(1), RunPhases::Due::Nothing) << "the old way back's last second leaves nothing due";
        EXPECT_TRUE(layer->getLaidMaps().empty()) << "the warning course went";
        EXPECT_EQ(layer->getCourseEnd(), -layerX);
        EXPECT_EQ(layer->getCoursePlan().getSpecialMapCount(), 0);
        EXPECT_EQ(runner->getState(), PState::Fly);
        EXPECT_EQ(flashes(), flashesBefore + 1);
        EXPECT_EQ(layer->request(1), (std::vector<std::string>{"Maps/boss001.tmx"}));
        ASSERT_EQ(layer->getLaidMaps().size(), 1u);
        EXPECT_EQ(layer->getLaidMaps()[0]->getPositionX(), -layerX) << "at the screen's left edge";
        stepFrames(121);
        EXPECT_EQ(flashes(), flashesBefore) << "the flash fades out in 2 s and goes";
        layer->removeFromParent();
    }
}

TEST_F(BossAndBonusMaps, TheWayBackStartsFiveSecondsOfUnpausedRunAfterTheBossDied) {
    struct Case {
        const char* what;
        int pauseAfter, pausedFrames;
    };
    const Case cases[] = {{"no pause", 0, 0}, {"paused", 20, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        director().setAnimationInterval(0.125);
        // The gifts lie in the shared state, which outlasts the layer of a case, so each case
        // starts with an empty list.
        state()->bossDeadGifts.clear();
        CourseHarness* layer = startMaps(1, std::string(81, '1'));
        state()->runDistance = 3210;
        putInRunMode(layer, RunMode::Boss);
        // This call starts the 5 s by itself; no boss node is needed on the layer.
        layer->bossDeadGift(engine::Vec2(100, 100));
        ASSERT_TRUE(layer->isBossLeaving());
        int unpaused = 0, pausesLeft = c.pausedFrames;
        while (layer->roleIsinBossMap() && unpaused < 100) {
            const bool pausing = unpaused == c.pauseAfter && pausesLeft > 0;
            layer->setRunPaused(pausing);
            stepFrames(1);
            if (pausing) {
                --pausesLeft;
            } else {
                ++unpaused;
            }
        }
        EXPECT_EQ(unpaused, 40);  // 5 s
        EXPECT_EQ(layer->getRunMode(), RunMode::Normal);
        EXPECT_FALSE(layer->isBossLeaving());
        // Leaving sets the last roll 500 m ahead of the run: 3210 + 500 = 3710.
        EXPECT_EQ(layer->getBossRoll().getLastRoll(), 3710);
        for (const std::string& name : layer->laidNames()) EXPECT_EQ(name.rfind("Maps/E1", 0), 0u) << name;
        layer->removeFromParent();
    }
}

TEST_F(BossAndBonusMaps, AWayBackCutShortDoesNotEndTheNextBossMap) {
    director().setAnimationInterval(0.125);
    state()->bossDeadGifts.clear();
    CourseHarness* layer = startMaps(1, std::string(81, '1'));
    putInRunMode(layer, RunMode::Boss);
    layer->addChild(Boss::create(Monster::Boss), GameLayer::kBossZ, Boss::kLayerTag);
    layer->bossDeadGift(engine::Vec2(100, 100));
    // Two of the five seconds are left when the boss map ends early. Had they stayed, they would
    // run out 16 frames into the next boss map.
    stepFrames(24);         // 3 s of the way back
    layer->levelBossMap();  // the runner died
    EXPECT_EQ(bossOf(layer), nullptr) << "the boss goes with the boss map";
    EXPECT_FALSE(layer->isBossLeaving());

    layer->getRunPhases().bossRollWon();  // the next boss map
    layer->enterBossMap();
    // Longer than a whole way back of 5 s, so neither a remainder nor a count started afresh by
    // mistake could stay hidden.
    stepFrames(48);  // 6 s
    EXPECT_TRUE(layer->roleIsinBossMap());
    EXPECT_NE(bossOf(layer), nullptr);
}

TEST_F(BossAndBonusMaps, PastTwentyFiveBossMapsTheBossIsToldToEscape) {
    CourseHarness* layer = startMaps(1, "0");
    putInRunMode(layer, RunMode::Boss);
    const std::vector<std::string> none = layer->request(3);  // no boss: nothing to tell
    ASSERT_EQ(none.size(), 3u);
    // Sets the count of special maps back after the three laid without a boss, so that the loop's
    // map 1 is the first one counted.
    layer->getCoursePlan().beginSpecialCourse();
    Boss* boss = Boss::create(Monster::Boss);
    // With its own update off, the boss changes state only when the layer tells it to.
    boss->unscheduleUpdate();
    layer->addChild(boss, GameLayer::kBossZ, Boss::kLayerTag);
    for (int map = 1; map <= 27; ++map) {
        SCOPED_TRACE(map);
        layer->request(1);
        // Maps 1 to 25 leave the boss's state alone; laying map 26 sends it off, and it is still
        // escaping at map 27.
        EXPECT_EQ(boss->getBossState() == Boss::BState::Escape, map > 25);
    }
    EXPECT_EQ(layer->laidNames().back(), "Maps/boss003.tmx");
}

TEST_F(BossAndBonusMaps, EarningTheBonusDashesIntoAGiantsShakingBonusMap) {
    struct Case {
        const char* what;
        bool giantAlready;
    };
    for (const Case& c : {Case{"runner of normal size", false}, Case{"giant of the invincible prop", true}}) {
        SCOPED_TRACE(c.what);
        drawAlways(0);  // the same chunks every run
        CourseHarness* layer = startMaps(1, std::string(81, '1'));
        TestRunner* runner = addRunner(layer);
        // Gives the runner a second to land, so that the dash starts from a normal run.
        stepFrames(60);  // on the ground
        if (c.giantAlready) runner->becomeGiant();
        state()->bonusProgress = 100;

        layer->readyForBonusMap();
        EXPECT_TRUE(layer->isReadyForBonusMap());
        EXPECT_EQ(runner->getState(), PState::Fly);
        EXPECT_EQ(layer->getRunMode(), RunMode::Normal) << "the bonus map waits for the dash's end";
        // The end of the dash is what enters the bonus map, and only because the layer was made
        // ready before.
        const int frames = stepUntil([&] { return layer->roleIsinBonusMap(); }, 120);
        EXPECT_NEAR(frames, 60, 2) << "a one-second dash";
        ASSERT_TRUE(layer->roleIsinBonusMap());
        EXPECT_TRUE(layer->isReadyForBonusMap()) << "set through the bonus map";
        EXPECT_EQ(state()->bonusProgress, 0);
        EXPECT_TRUE(runner->roleIsInbInvincible());
        EXPECT_EQ(layer->laidNames(), (std::vector<std::string>{"Maps/B10011.tmx"}));
        // A giant of the prop has nothing to grow into, so neither the shake nor the scale-up is
        // started for it.
        EXPECT_EQ(layer->getActionByTag(GameLayer::kShakeActionTag) != nullptr, !c.giantAlready);
        EXPECT_EQ(runner->getNumberOfRunningActions(), c.giantAlready ? 0u : 1u) << "the scale-up";
        // Half a second and one frame: the scale-up has ended by now and must stop at 2, the same
        // size the prop's giant had from the start.
        stepFrames(31);
        EXPECT_FLOAT_EQ(runner->getScale(), 2);

        // The bonus maps are used up.
        const int flashesBefore = flashes();
        // Takes the remaining maps straight from the plan without laying them, up to the eleventh.
        // createMap then finds none left, and that is what leaves the bonus map.
        for (int map = layer->getCoursePlan().getSpecialMapCount(); map < 11; ++map) {
            layer->getCoursePlan().next(RunMode::Bonus, false);
        }
        layer->createMap();
        EXPECT_EQ(flashes(), flashesBefore + 1);
        EXPECT_EQ(layer->getRunMode(), RunMode::Normal);
        EXPECT_FALSE(layer->isReadyForBonusMap());
        EXPECT_FALSE(runner->roleIsInbInvincible());
        EXPECT_EQ(runner->getState(), PState::Fly);
        EXPECT_EQ(layer->getNumberOfRunningActions(), 0u) << "the shake ended";
        EXPECT_EQ(layer->getPositionY(), 0);
        stepFrames(31);
        // Back to normal size in both cases, even though the prop's giant time of 1000 s is far
        // from over.
        EXPECT_FLOAT_EQ(runner->getScale(), 1);
        stepFrames(60);  // the dash ends outside the bonus map
        // Leaving cleared the ready mark, so the end of this second dash must not lead into the
        // bonus map again.
        EXPECT_EQ(layer->getRunMode(), RunMode::Normal);
        layer->removeFromParent();
    }
}

TEST_F(BossAndBonusMaps, ADashEndingInsideTheBonusMapEntersItAgainFromItsFirstMap) {
    drawAlways(0);  // the same chunks every run
    CourseHarness* layer = startMaps(1, std::string(81, '1'));
    TestRunner* runner = addRunner(layer);
    layer->getRunPhases().bonusEarned();
    // Entered directly, without the dash that normally comes first, so the only dash in this test
    // is the one below.
    layer->enterBnousMap();
    stepFrames(60);  // grown, and running on the bonus course
    ASSERT_TRUE(layer->roleIsinBonusMap());
    ASSERT_NE(runner->getState(), PState::Dead);
    // Takes the plan well past its first map; otherwise a course that simply went on couldn't be
    // told from one that began again.
    layer->request(3);
    ASSERT_GE(layer->getCoursePlan().getSpecialMapCount(), 4);
    const float giantScale = runner->getScale();
    ASSERT_FLOAT_EQ(giantScale, 2);

    runner->setRoleState(PState::Fly, 0.5f);
    stepUntil([&] { return runner->getState() != PState::Fly; }, 120);
    ASSERT_NE(runner->getState(), PState::Fly);
    EXPECT_TRUE(layer->roleIsinBonusMap());
    ASSERT_FALSE(layer->laidNames().empty());
    EXPECT_EQ(layer->laidNames().front(), "Maps/B10011.tmx");
    // The count equals the number of maps laid since the restart, so the earlier ones no longer
    // count and the old maps are gone from the layer.
    EXPECT_EQ(layer->getCoursePlan().getSpecialMapCount(), static_cast<int>(layer->laidNames().size()));
    EXPECT_TRUE(runner->roleIsInbInvincible());
    EXPECT_EQ(runner->getNumberOfRunningActions(), 0u) << "no second scale-up";
    // The runner is a giant already; scaling up from the present size a second time would leave it
    // larger than 2.
    EXPECT_FLOAT_EQ(runner->getScale(), giantScale);
}

TEST_F(BossAndBonusMaps, LeavingTheBonusMapReturnsToTheCourseItInterrupted) {
    enum Run { kFirstTutorial, kReplayedTutorial, kNormalRun };
    struct Case {
        const char* what;
        Run run;
        RunMode back;
        std::string next;  // prefix of the next map laid
    };
    const Case cases[] = {
        {"first tutorial run", kFirstTutorial, RunMode::Tutorial, "Maps/learn4.tmx"},
        {"replayed tutorial", kReplayedTutorial, RunMode::Tutorial, "Maps/learn4.tmx"},
        {"normal run", kNormalRun, RunMode::Normal, "Maps/M100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the first chunk is a '1'. A normal run that comes back to a map of the '2' kind has
        // gone on from its place, while one that started over would lay a map beginning with
        // "Maps/E1".
        CourseHarness* layer = startMaps(1, "1" + std::string(80, '2'));
        switch (c.run) {
            case kFirstTutorial:
                state()->guideStep = 0;
                putInRunMode(layer, RunMode::Tutorial);
                layer->request(3);
                break;
            case kReplayedTutorial:
                // With the step at 1 and not 0, the way back to the tutorial can't be decided by
                // the guide step; it has to come from the run mode that the bonus map interrupted.
                state()->guideStep = 1;  // set by the replay button
                layer->restartGuide();
                layer->request(2);
                break;
            case kNormalRun:
                state()->guideStep = 100;
                layer->request(2);
                break;
        }
        layer->getRunPhases().bonusEarned();
        layer->enterBnousMap();
        std::vector<std::string> bonusMaps;
        // The number is appended without padding, so the names run from B10011 to B10019 and then
        // B100110 and B100111.
        for (int i = 1; i <= 11; ++i) bonusMaps.push_back("Maps/B1001" + std::to_string(i) + ".tmx");
        // Running out is noticed only when a twelfth map is asked for. That request switches the
        // run mode back, and the interrupted course goes on with the request after it.
        EXPECT_EQ(layer->request(12), bonusMaps) << "the twelfth request lays nothing";
        EXPECT_EQ(layer->getRunMode(), c.back);
        const std::vector<std::string> next = layer->request(1);
        ASSERT_EQ(next.size(), 1u);
        EXPECT_EQ(next[0].rfind(c.next, 0), 0u) << next[0];
        layer->removeFromParent();
    }
}

TEST_F(BossAndBonusMaps, NoBossRollFromEarningTheBonusUntilItIsLeft) {
    drawAlways(0);  // every roll would succeed
    CourseHarness* layer = startMaps(1, std::string(81, '1'));
    layer->request(2);
    state()->runDistance = 5000;
    // Pulls the course end back to the screen's left edge, so that the next frame has to lay maps;
    // the boss roll is made while the course is extended.
    auto extendOnce = [&] {
        layer->setCourseEnd(-layer->getPositionX());
        stepFrames(1);
    };
    layer->readyForBonusMap();
    for (int i = 0; i < 3; ++i) extendOnce();
    EXPECT_EQ(layer->getRunMode(), RunMode::Normal);
    layer->enterBnousMap();
    for (int i = 0; i < 3; ++i) extendOnce();
    EXPECT_EQ(layer->getRunMode(), RunMode::Bonus);
    // A roll, won or lost, would leave its mark here: the last roll still stands at its starting
    // 0, and the chance hasn't moved from 20.
    EXPECT_EQ(layer->getBossRoll().getLastRoll(), 0) << "no roll at all";
    EXPECT_EQ(layer->getBossRoll().getChance(), 20);

    layer->levelBnousMap();
    extendOnce();
    // One extension is enough, since draws of 0 win the roll and 5000 m is far enough for it; this
    // also shows that the bonus map alone held the roll back before.
    EXPECT_EQ(layer->getRunMode(), RunMode::Boss) << "rolls again once the bonus map is left";
    EXPECT_EQ(layer->getBossRoll().getLastRoll(), 5000);
}

TEST_F(BossAndBonusMaps, ABannerShownAgainStartsOverOnOneParent) {
    CourseHarness* layer = startMaps(1, std::string(81, '1'));
    engine::Armature* banner = layer->getBonusBanner();
    ASSERT_NE(banner, nullptr);
    layer->readyForBonusMap();
    stepFrames(30);
    // Comes 30 frames into a showing of 72. If the first showing went on, the banner would leave
    // after 42 more frames, before the check 60 frames on; started over, it stays until 72 and is
    // gone by the check at 80.
    layer->readyForBonusMap();  // before the first showing ended
    EXPECT_EQ(banner->getParent(), scene);
    EXPECT_EQ(timesOnScene(banner), 1);
    EXPECT_EQ(banner->getLocalZOrder(), GameLayer::kBonusBannerZ);
    EXPECT_EQ(banner->getPosition(), engine::Vec2(screenWidth() / 2, screenHeight() / 2));
    EXPECT_EQ(banner->getCurrentMovementName(), "Animation1");
    stepFrames(60);  // the first showing would have ended by now
    EXPECT_EQ(banner->getParent(), scene);
    stepFrames(20);
    EXPECT_EQ(banner->getParent(), nullptr) << "its 72 frames have played";
    EXPECT_EQ(layer->getBonusBanner(), banner) << "kept for the next showing";
    layer->readyForBonusMap();
    EXPECT_EQ(banner->getParent(), scene);

    // The speed-up banner shares the completion handling.
    engine::Armature* speedUp = layer->getSpeedUpBanner();
    ASSERT_NE(speedUp, nullptr);
    putInRunMode(layer, RunMode::Normal);
    layer->startCourse(1, std::string(81, '2'));
    // The next map then begins 10 pixels behind the runner, who is inside it on the following
    // frame. Entering this '2' map raises the speed tier and shows the banner.
    layer->setCourseEnd(layer->getRunnerX() - 10);
    layer->request(1);
    stepFrames(1);
    ASSERT_EQ(layer->getSpeedTier(), 1);
    EXPECT_EQ(speedUp->getParent(), scene);
    stepFrames(65);
    EXPECT_EQ(speedUp->getParent(), nullptr);

    // A layer that leaves takes its banners off the scene.
    layer->readyForBonusMap();
    // Holds a reference of its own, so the banner can still be asked for its parent after the
    // layer has gone and let go of it.
    engine::RefPtr<engine::Armature> watch(banner);
    layer->removeFromParent();
    EXPECT_EQ(banner->getParent(), nullptr);
}

}  // namespace
