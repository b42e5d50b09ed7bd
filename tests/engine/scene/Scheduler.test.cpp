/*
 * Drives the scheduler directly, without nodes or a scene, by calling update() with a fixed frame
 * time. The tests pin the order of work within a frame, what happens when callbacks change the
 * schedule while it is running, on which frames timers fire, and how long a target lives.
 * Callbacks record into a log or a list of frame numbers, which is then compared with the expected
 * sequence. Timers are identified by target and key together, per-frame updates by target alone.
 */
#include "engine/scene/Scheduler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Ref;
using engine::Scheduler;

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr unsigned kForever = Scheduler::kRepeatForever;

// A bare counted object to hang work on. Most tests keep it on the stack; the constructor with a
// counter is for the test that creates one on the heap and watches it being destroyed.
class Target : public Ref {
public:
    Target() = default;
    explicit Target(int* deaths) : deaths_(deaths) {}
    ~Target() override {
        if (deaths_) ++*deaths_;
    }

private:
    int* deaths_ = nullptr;
};

using Log = std::vector<std::string>;

// Builds a callback that ignores the time step. The text is copied but the log is held by
// reference, so the log must exist for as long as the callback may be called.
std::function<void(float)> record(Log& log, std::string what) {
    return [&log, what](float) { log.push_back(what); };
}

class SchedulerTest : public ::testing::Test {
protected:
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scheduler.update(kFrameSeconds);
    }

    Scheduler scheduler;
    Target a, b, c;
    Log log;
};

TEST_F(SchedulerTest, FrameRunsQueuedCallsThenUpdatesByPriorityThenStepThenTimersInSchedulingOrder) {
    // An interval of 0 means once per frame. The timers are registered first and last, around the
    // updates and the step, so registration order alone could not produce the expected log.
    scheduler.schedule(record(log, "timer a"), &a, 0, kForever, 0, false, "k");
    scheduler.scheduleUpdate(&b, record(log, "update b (0)"), 0, false);
    // Registered after b but with a lower priority number, so it runs first. The updates of b and
    // c share priority 0 and keep their order of scheduling.
    scheduler.scheduleUpdate(&a, record(log, "update a (-1)"), -1, false);
    scheduler.scheduleUpdate(&c, record(log, "update c (0)"), 0, false);
    scheduler.setStepAfterUpdates(record(log, "step"));
    scheduler.schedule(record(log, "timer b"), &b, 0, kForever, 0, false, "k");
    scheduler.performNextFrame([this] { log.push_back("queued"); });

    step();
    EXPECT_EQ(log, (Log{"queued", "update a (-1)", "update b (0)", "update c (0)", "step", "timer a", "timer b"}));
}

TEST_F(SchedulerTest, WorkScheduledDuringAFrameFirstRunsInTheNextFrame) {
    scheduler.scheduleUpdate(
        &a,
        [this](float) {
            // Without this guard, the second frame would queue the call again and repeat both
            // registrations.
            if (!scheduler.isScheduled("late", &b)) {
                scheduler.schedule(record(log, "late timer"), &b, 0, kForever, 0, false, "late");
                // Priority -100 sorts ahead of the update now running, and the timer and queued
                // call belong to other phases. None of them may slip into the current frame.
                scheduler.scheduleUpdate(&b, record(log, "late update"), -100, false);
                scheduler.performNextFrame([this] { log.push_back("late call"); });
            }
        },
        0, false);

    step();
    EXPECT_TRUE(log.empty());
    step();
    // In the second frame the new work takes its normal places: queued call, update, timer.
    EXPECT_EQ(log, (Log{"late call", "late update", "late timer"}));
}

TEST_F(SchedulerTest, UnschedulingFromInsideACallbackTakesEffectAtOnce) {
    struct Case {
        const char* name;
        // Receives a fresh scheduler, log and two targets. The callbacks keep references to them,
        // which the loop below keeps alive through all three frames.
        std::function<void(Scheduler&, Log&, Target&, Target&)> setUp;
        Log expectedAfterThreeFrames;
    };
    const Case cases[] = {
        {"timer unschedules itself",
         [](Scheduler& s, Log& log, Target& x, Target&) {
             s.schedule(
                 [&s, &log, &x](float) {
                     log.push_back("x");
                     s.unschedule("k", &x);
                 },
                 &x, 0, kForever, 0, false, "k");
         },
         {"x"}},
        {"update unschedules itself",
         [](Scheduler& s, Log& log, Target& x, Target&) {
             s.scheduleUpdate(
                 &x,
                 [&s, &log, &x](float) {
                     log.push_back("x");
                     s.unscheduleUpdate(&x);
                 },
                 0, false);
         },
         {"x"}},
        {"earlier timer unschedules a later one before it runs",
         [](Scheduler& s, Log& log, Target& x, Target& y) {
             // This timer was scheduled first and so runs first. Its removal of the later timer
             // must count within the same frame, so y is never logged, not even once.
             s.schedule(
                 [&s, &log, &y](float) {
                     log.push_back("x");
                     s.unschedule("k", &y);
                 },
                 &x, 0, kForever, 0, false, "k");
             s.schedule(record(log, "y"), &y, 0, kForever, 0, false, "k");
         },
         {"x", "x", "x"}},
        {"later timer unschedules an earlier one",
         [](Scheduler& s, Log& log, Target& x, Target& y) {
             // Here x has already run when y removes it, so it appears exactly once, in the first
             // frame.
             s.schedule(record(log, "x"), &x, 0, kForever, 0, false, "k");
             s.schedule(
                 [&s, &log, &x](float) {
                     log.push_back("y");
                     s.unscheduleAllForTarget(&x);
                 },
                 &y, 0, kForever, 0, false, "k");
         },
         {"x", "y", "y", "y"}},
        {"update unschedules everything",
         [](Scheduler& s, Log& log, Target& x, Target& y) {
             s.scheduleUpdate(
                 &x,
                 [&s, &log](float) {
                     log.push_back("x");
                     // Reaches work of both kinds that is still to come in this frame: the update
                     // with priority 1 and the timer of the other target.
                     s.unscheduleAll();
                 },
                 0, false);
             s.scheduleUpdate(&y, record(log, "y update"), 1, false);
             s.schedule(record(log, "y timer"), &y, 0, kForever, 0, false, "k");
         },
         {"x"}},
        {"timer unschedules and re-adds itself",
         [](Scheduler& s, Log& log, Target& x, Target&) {
             s.schedule(
                 [&s, &log, &x](float) {
                     log.push_back("x");
                     s.unschedule("k", &x);
                     // Still uses the captured references after the entry was unscheduled, so the
                     // scheduler must keep a running callback intact until it returns. The new
                     // entry reuses the key just freed and first runs in the next frame, giving x,
                     // again, again.
                     s.schedule(record(log, "again"), &x, 0, kForever, 0, false, "k");
                 },
                 &x, 0, kForever, 0, false, "k");
         },
         {"x", "again", "again"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scheduler s;
        Target x, y;
        Log caseLog;
        c.setUp(s, caseLog, x, y);
        for (int i = 0; i < 3; ++i) s.update(kFrameSeconds);
        EXPECT_EQ(caseLog, c.expectedAfterThreeFrames);
    }
}

TEST_F(SchedulerTest, SchedulingTheSameWorkTwiceKeepsOneEntry) {
    scheduler.scheduleUpdate(&a, record(log, "update a"), 0, false);
    // The target already has an update at this priority, so the call changes nothing: the first
    // callback stays, and so does its place ahead of b.
    scheduler.scheduleUpdate(&a, record(log, "second update a"), 0, false);
    scheduler.scheduleUpdate(&b, record(log, "update b"), 0, false);
    scheduler.schedule(record(log, "timer"), &a, 0, kForever, 0, false, "k");
    // The same target and key find the existing timer, and the callback given here is dropped.
    scheduler.schedule(record(log, "second timer"), &a, 0, kForever, 0, false, "k");
    step();
    EXPECT_EQ(log, (Log{"update a", "update b", "timer"}));

    // A new priority moves the single entry.
    log.clear();
    // The priority changes but the original callback is kept, so "ignored" is never logged and a
    // now runs after b.
    scheduler.scheduleUpdate(&a, record(log, "ignored"), 5, false);
    step();
    EXPECT_EQ(log, (Log{"update b", "update a", "timer"}));
}

TEST_F(SchedulerTest, TimersFireOnTheFramesTheirDelayIntervalAndRepeatGive) {
    struct Case {
        const char* name;
        float interval;
        // Counts the calls after the first, so 0 means a single call and 2 means three.
        unsigned repeat;
        // When set, it replaces the first interval instead of adding to it. At 60 frames a second
        // 0.05 s is 3 frames and 0.1 s is 6, so the case with both fires on frames 3, 9 and 15.
        float delay;
        int frames;
        std::vector<int> firingFrames;
    };
    // With no delay, the first call of a timer comes after one full interval, as in frame 15 for
    // 0.25 s. The last row has an interval of 5 ms against a frame of about 16.7 ms: three
    // intervals pass per frame, but there is still one call, with no catching up.
    const Case cases[] = {
        {"every frame, two repeats", 0, 2, 0, 6, {1, 2, 3}},
        {"once, no delay", 0, 0, 0, 5, {1}},
        {"once after 0.1 s", 0, 0, 0.1f, 10, {6}},
        {"every 0.1 s, one repeat", 0.1f, 1, 0, 20, {6, 12}},
        {"delay then interval", 0.1f, 2, 0.05f, 20, {3, 9, 15}},
        {"every 0.25 s", 0.25f, kForever, 0, 46, {15, 30, 45}},
        {"every second for ever", 1.0f, kForever, 0, 180, {60, 120, 180}},
        {"interval shorter than a frame fires once per frame", 0.005f, kForever, 0, 4, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scheduler s;
        Target x;
        std::vector<int> fired;
        int frame = 0;
        s.schedule([&](float) { fired.push_back(frame); }, &x, c.interval, c.repeat, c.delay, false, "k");
        // Advances the variable captured by the callback; declaring a new one in the loop would
        // leave the callback recording 0.
        for (frame = 1; frame <= c.frames; ++frame) s.update(kFrameSeconds);
        EXPECT_EQ(fired, c.firingFrames);
        // The finite timers have made their last call within the frames given and must have
        // removed themselves.
        EXPECT_EQ(s.isScheduled("k", &x), c.repeat == kForever);
    }
}

TEST_F(SchedulerTest, TimerReceivesTheTimeSinceItsPreviousCall) {
    std::vector<float> received;
    scheduler.schedule([&](float dt) { received.push_back(dt); }, &a, 0.1f, 1, 0.05f, false, "k");
    // The calls fall on frames 3 and 9, so 12 frames leave room for a third call, which the size
    // check would catch.
    step(12);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_NEAR(received[0], 0.05f, 1e-4);
    EXPECT_NEAR(received[1], 0.1f, 1e-4);
}

TEST_F(SchedulerTest, ReschedulingInsideTheCallbackRestartsWithTheNewTiming) {
    std::vector<int> fired;
    int frame = 0;
    scheduler.schedule(
        [&](float) {
            fired.push_back(frame);
            // A null callback keeps the one already registered and only changes the timing. The
            // size check limits this to the first call. From frame 1, 0.1 s is 6 more frames, so
            // the second call is on frame 7, and with repeat 0 it is the last.
            if (fired.size() == 1) scheduler.schedule(nullptr, &a, 0.1f, 0, 0, false, "k");
        },
        &a, 0, kForever, 0, false, "k");
    for (frame = 1; frame <= 20; ++frame) step();
    EXPECT_EQ(fired, (std::vector<int>{1, 7}));
    EXPECT_FALSE(scheduler.isScheduled("k", &a));
}

TEST_F(SchedulerTest, PausedTargetNeitherRunsNorAccumulatesTime) {
    std::vector<int> fired;
    int frame = 0;
    scheduler.schedule([&](float) { fired.push_back(frame); }, &a, 0.1f, 0, 0, false, "k");
    scheduler.scheduleUpdate(&a, record(log, "update a"), 0, false);
    scheduler.scheduleUpdate(&b, record(log, "update b"), 0, false);

    for (frame = 1; frame <= 12; ++frame) {
        // The target misses frames 2, 3 and 4, since both changes are made before the step of
        // their frame.
        if (frame == 2) scheduler.pauseTarget(&a);
        if (frame == 5) scheduler.resumeTarget(&a);
        EXPECT_EQ(scheduler.isTargetPaused(&a), frame >= 2 && frame < 5);
        step();
    }
    // The timer needs 6 running frames: frame 1 and then frames 5 to 9. Had the pause counted, it
    // would have fired on frame 6.
    EXPECT_EQ(fired, (std::vector<int>{9}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "update a"), 12 - 3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "update b"), 12);
}

TEST_F(SchedulerTest, TargetDroppedInsideItsCallbackLivesUntilTheCallbackReturns) {
    int deaths = 0;
    // Starts with one reference, which belongs to this test and is given up inside the callback.
    auto* owned = new Target(&deaths);
    int deathsSeenInside = -1;
    scheduler.schedule(
        [&](float) {
            scheduler.unscheduleAllForTarget(owned);
            owned->release();  // the owner's last reference
            // Both the entry and the owner's reference are gone by now, so the count is still 0
            // only if the scheduler holds its own reference during the call.
            deathsSeenInside = deaths;
        },
        owned, 0, kForever, 0, false, "k");
    step();
    EXPECT_EQ(deathsSeenInside, 0);
    EXPECT_EQ(deaths, 1);
    step();  // nothing of the dead target is left to run
}

TEST_F(SchedulerTest, UnscheduleAllForTargetLeavesOtherTargetsAlone) {
    scheduler.scheduleUpdate(&a, record(log, "update a"), 0, false);
    scheduler.schedule(record(log, "timer a"), &a, 0, kForever, 0, false, "k");
    scheduler.scheduleUpdate(&b, record(log, "update b"), 0, false);
    scheduler.schedule(record(log, "timer b"), &b, 0, kForever, 0, false, "k");
    // Both timers use the key "k", so this also shows that equal keys on different targets are
    // separate entries.
    scheduler.unscheduleAllForTarget(&a);
    step();
    EXPECT_EQ(log, (Log{"update b", "timer b"}));
    EXPECT_FALSE(scheduler.isScheduled("k", &a));
    EXPECT_TRUE(scheduler.isScheduled("k", &b));
}

}  // namespace
