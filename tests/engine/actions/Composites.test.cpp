// Sequences, spawns and repeats: timing, order of zero-duration items, and how
// many times each child is started, finished and stopped.

#include <string>
#include <vector>

#include "tests/engine/actions/ActionTest.h"

using namespace engine;

namespace {

// Counters that outlive the action, so they can be read after the composite has let go of its
// child. A probe writes through a plain pointer, so the log must stay alive until the probe has
// stopped.
struct ProbeLog {
    int starts = 0;
    int finalUpdates = 0;  // update(1)
    int stops = 0;
    // Starts outside 0..1, so a probe that was never updated cannot pass for one that finished.
    float lastProgress = -1;
};

/// Records how a composite drives it.
class Probe : public ActionInterval {
public:
    static Probe* create(float duration, ProbeLog* log) { return createObject<Probe>(duration, log); }
    bool init(float duration, ProbeLog* log) {
        setDuration(duration);
        log_ = log;
        return true;
    }
    // The clone shares the log, so its starts and stops add to the same counters.
    Probe* clone() const override { return create(getDuration(), log_); }
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        ++log_->starts;
    }
    void stop() override {
        ++log_->stops;
        ActionInterval::stop();
    }
    void update(float progress) override {
        // The comparison is exact on purpose: a composite that leaves its child at 0.9999 has not
        // finished it, and the count stays behind.
        if (progress == 1) ++log_->finalUpdates;
        log_->lastProgress = progress;
    }

private:
    ProbeLog* log_ = nullptr;
};

}  // namespace

// Runs a probe inside the composites for just their full length and expects one start, one final
// update and one stop for each round.
TEST_F(ActionTest, EveryFinishedChildGetsOneFinalUpdateAndOneStop) {
    struct Case {
        const char* name;
        std::function<Action*(ProbeLog*)> make;
        // The length of the whole composite, so the action must be gone on its last frame: two
        // rounds of 0.1 + 0.1 s make 0.4 s, or 24 frames. Zero-length cases get 0.1 s, as they
        // still need a step to run in.
        float seconds;
        int rounds;
    };
    const Case cases[] = {
        {"alone", [](ProbeLog* l) { return Probe::create(0.5f, l); }, 0.5f, 1},
        {"instant length alone", [](ProbeLog* l) { return Probe::create(0, l); }, 0.1f, 1},
        {"second in a sequence",
         [](ProbeLog* l) { return Sequence::create(DelayTime::create(0.25f), Probe::create(0.25f, l)); }, 0.5f, 1},
        {"zero length in a sequence",
         [](ProbeLog* l) { return Sequence::create(Probe::create(0, l), DelayTime::create(0.2f)); }, 0.2f, 1},
        {"shorter one in a spawn",
         [](ProbeLog* l) { return Spawn::create(Probe::create(0.2f, l), DelayTime::create(0.5f)); }, 0.5f, 1},
        {"repeated three times", [](ProbeLog* l) { return Repeat::create(Probe::create(0.25f, l), 3); }, 0.75f, 3},
        {"zero length repeated four times", [](ProbeLog* l) { return Repeat::create(Probe::create(0, l), 4); }, 0.1f,
         4},
        {"eased", [](ProbeLog* l) { return EaseBackOut::create(Probe::create(0.5f, l)); }, 0.5f, 1},
        {"repeat of a sequence",
         [](ProbeLog* l) {
             return Repeat::create(Sequence::create(Probe::create(0.1f, l), DelayTime::create(0.1f)), 2);
         },
         0.4f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProbeLog log;
        Node* node = addNode();
        node->runAction(c.make(&log));
        stepSeconds(c.seconds);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(log.starts, c.rounds);
        EXPECT_EQ(log.finalUpdates, c.rounds);
        EXPECT_EQ(log.stops, c.rounds);
        EXPECT_EQ(log.lastProgress, 1);
        // A few more frames would reveal a composite that goes on updating a finished child.
        stepFrames(5);
        EXPECT_EQ(log.finalUpdates, c.rounds);
    }
}

// Interrupts composites in mid-run and expects as many stops as starts: no child is left running
// and none is stopped twice.
TEST_F(ActionTest, StoppingACompositeStopsItsRunningChildOnce) {
    struct Case {
        const char* name;
        std::function<Action*(ProbeLog*)> make;
        // Starts within the first 0.3 s. With rounds of 0.2 s the repeats are in their second, so
        // they count 2: the first round stopped at its own end, the second through stopAction. The
        // others are still in their only run of 1 s.
        int starts;
    };
    const Case cases[] = {
        {"sequence", [](ProbeLog* l) { return Sequence::create(DelayTime::create(0.1f), Probe::create(1, l)); }, 1},
        {"spawn", [](ProbeLog* l) { return Spawn::create(Probe::create(1, l), DelayTime::create(2)); }, 1},
        {"repeat", [](ProbeLog* l) { return Repeat::create(Probe::create(0.2f, l), 5); }, 2},
        {"repeat forever", [](ProbeLog* l) { return RepeatForever::create(Probe::create(0.2f, l)); }, 2},
        {"ease", [](ProbeLog* l) { return EaseSineIn::create(Probe::create(1, l)); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProbeLog log;
        Node* node = addNode();
        Action* action = node->runAction(c.make(&log));
        stepSeconds(0.3f);
        node->stopAction(action);
        EXPECT_EQ(log.starts, c.starts);
        EXPECT_EQ(log.stops, c.starts);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionTest, SequenceSplitsTimeAcrossItsItems) {
    Node* node = addNode();
    node->runAction(Sequence::create(MoveBy::create(0.5f, {100, 0}), MoveBy::create(0.5f, {0, 100})));
    stepSeconds(0.25f);
    expectNear(node->getPosition(), {50, 0});
    stepSeconds(0.25f);
    expectNear(node->getPosition(), {100, 0});
    // Steps to one frame before the end and then onto it, so an end that comes a frame early or
    // late is caught.
    stepFrames(kFramesPerSecond / 2 - 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    stepFrames(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    expectNear(node->getPosition(), {100, 100});
}

TEST_F(ActionTest, SequenceItemsTakeTheirStartWhenReached) {
    Node* node = addNode({0, 0});
    node->runAction(Sequence::create(DelayTime::create(0.5f), MoveTo::create(0.5f, {100, 0})));
    stepSeconds(0.25f);
    // The move must read its start only when its turn comes at 0.5 s. From 50 it is half way to
    // 100 at 0.75 s, which gives 75. Had it taken its start when the sequence began, it would be
    // at 50.
    node->setPosition({50, 0});  // moved by someone else before the move begins
    stepSeconds(0.5f);
    expectNear(node->getPosition(), {75, 0});
}

TEST_F(ActionTest, ZeroDurationItemsRunInOrderWhenReached) {
    Node* node = addNode();
    std::vector<std::string> calls;
    std::vector<unsigned> frames;
    // The text pointer is captured by value because the parameter is gone by the time the action
    // runs. The two lists are captured by reference and live as long as the test.
    auto record = [&](const char* what) {
        return CallFunc::create([&, what] {
            calls.push_back(what);
            frames.push_back(director().getTotalFrames());
        });
    };
    node->runAction(Sequence::create(record("a"), record("b"), Hide::create(), DelayTime::create(0.5f), record("c"),
                                     Show::create(), record("d")));
    // One step reaches both calls and the Hide, since items without duration do not wait for a
    // frame of their own.
    stepFrames(1);
    EXPECT_FALSE(node->isVisible());
    stepSeconds(0.5f);
    EXPECT_TRUE(node->isVisible());
    // Stops the test on a mismatch, as the lines below index the frame list and need four entries.
    ASSERT_EQ(calls, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(frames[1], frames[0]);
    // The first step covers the sequence's first 1/60 s, so 0.5 s have passed at the end of step 30.
    EXPECT_EQ(frames[2], frames[0] + kFramesPerSecond / 2 - 1);
    EXPECT_EQ(frames[3], frames[2]);
}

TEST_F(ActionTest, CallFuncNPassesTheTarget) {
    Node* node = addNode();
    Node* seen = nullptr;
    node->runAction(CallFuncN::create([&](Node* n) { seen = n; }));
    stepFrames(1);
    EXPECT_EQ(seen, node);
}

TEST_F(ActionTest, SpawnRunsItemsTogetherEachToItsOwnEnd) {
    Node* node = addNode({0, 0});
    node->runAction(Spawn::create(MoveBy::create(0.5f, {100, 0}), FadeOut::create(1), RotateTo::create(1, 90)));
    stepSeconds(0.5f);
    EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
    EXPECT_NEAR(node->getRotation(), 45, 1e-3);
    // Half of 255 is 127.5, so the tolerance allows for rounding either way.
    EXPECT_NEAR(node->getOpacity(), 128, 1);
    stepSeconds(0.5f);
    EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
    EXPECT_EQ(node->getRotation(), 90);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Counts rounds with a call at the end of each, for ordinary, zero-length and zero-times repeats.
TEST_F(ActionTest, RepeatRunsItsActionTheGivenNumberOfTimes) {
    struct Case {
        unsigned times;
        float roundSeconds;
    };
    const Case cases[] = {{1, 0.25f}, {3, 0.25f}, {4, 0}, {7, 0.1f}, {0, 0.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.times << " x " << c.roundSeconds << " s");
        Node* node = addNode();
        int count = 0;
        node->runAction(Repeat::create(
            Sequence::create(DelayTime::create(c.roundSeconds), CallFunc::create([&count] { ++count; })), c.times));
        // Checks the count one round before the end, e.g. 2 calls after 0.5 s for 3 x 0.25 s.
        // Zero-length rounds have no moment in between to look at, and with zero times the
        // unsigned subtraction would wrap around.
        if (c.times > 1 && c.roundSeconds > 0) {
            stepSeconds(c.roundSeconds * (c.times - 1));
            EXPECT_EQ(count, int(c.times) - 1);
        }
        // Runs well past the end, so that a round too many would be counted.
        stepSeconds(c.roundSeconds * c.times + 0.5f);
        EXPECT_EQ(count, int(c.times));
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionTest, RepeatForeverKeepsItsRhythm) {
    Node* node = addNode({0, 0});
    int rounds = 0;
    // A round of 7.5 frames: the time a step passes a round's end must count for the next round.
    node->runAction(
        RepeatForever::create(Sequence::create(DelayTime::create(0.125f), CallFunc::create([&] { ++rounds; }))));
    node->runAction(RepeatForever::create(Sequence::create(EaseSineInOut::create(MoveBy::create(0.5f, {0, 100})),
                                                           EaseSineInOut::create(MoveBy::create(0.5f, {0, -100})))));
    // 1800 frames hold 240 rounds of 7.5 frames. If the time left over at a round's end were
    // dropped, a round would take 8 frames and the count would be 225. The other action makes 30
    // full trips up and down and is back at its start.
    stepSeconds(30);
    EXPECT_EQ(rounds, 240);
    // The looser tolerance leaves room for rounding that adds up over many relative moves.
    expectNear(node->getPosition(), {0, 0}, 1e-2f);
    stepSeconds(0.5f);
    expectNear(node->getPosition(), {0, 100}, 1e-2f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
}

// A round without duration uses up no time, so the repeat has to limit itself to one round a step,
// or it would never leave the frame.
TEST_F(ActionTest, RepeatForeverOfAnInstantRunsOncePerFrame) {
    Node* node = addNode();
    int calls = 0;
    node->runAction(RepeatForever::create(CallFunc::create([&] { ++calls; })));
    stepFrames(7);
    EXPECT_EQ(calls, 7);
}

// Creation itself reports the missing item by returning null, so nothing half-built can reach
// runAction.
TEST_F(ActionTest, NullItemsGiveNoComposite) {
    EXPECT_EQ(Sequence::create(DelayTime::create(1), static_cast<ActionInterval*>(nullptr)), nullptr);
    EXPECT_EQ(Spawn::create(static_cast<ActionInterval*>(nullptr)), nullptr);
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(EaseSineIn::create(nullptr), nullptr);
    EXPECT_EQ(CallFunc::create(nullptr), nullptr);
}
