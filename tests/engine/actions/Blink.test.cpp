/*
 * Checks that a blinking node ends up with the visibility it had before, however the blink ends,
 * and that a blink hides the node first and shows it second. A table pairs a way to run the blink
 * with a way to end it, and one loop drives the rows through a node of their own. The run
 * functions tag the outermost action, so stopping by tag ends the whole composite and not just the
 * blink inside it.
 */
#include <functional>

#include "tests/engine/actions/ActionTest.h"

using namespace engine;

namespace {

constexpr int kBlinkTag = 1004;

struct BlinkCase {
    const char* name;
    bool startVisible;
    /// Runs the blink (tagged kBlinkTag) somehow; returns nothing.
    std::function<void(Node*)> run;
    // The counts land where visibility differs from the start, so a missing restore shows.
    // Blink::create(1, 4) has blinks of 15 frames: frame 5 is in the hidden half, frame 12 in the
    // shown half. The sequence spends 6 frames on its delay, so frame 12 is 6 frames into the
    // blink. The endless one has rounds of 18 frames with blinks of 9, so frame 25 is 7 frames
    // into round two, shown.
    int framesBeforeStop;  // then `stop` is called; -1: let it end
    std::function<void(Node*)> stop;
};

void runPlain(Node* node) {
    node->runAction(Blink::create(1, 4))->setTag(kBlinkTag);
}

void runInSequence(Node* node) {
    node->runAction(Sequence::create(DelayTime::create(0.1f), Blink::create(1, 4)))->setTag(kBlinkTag);
}

void runForever(Node* node) {
    node->runAction(RepeatForever::create(Blink::create(0.3f, 2)))->setTag(kBlinkTag);
}

}  // namespace

TEST_F(ActionTest, BlinkRestoresTheVisibilityItFound) {
    const auto stopByTag = [](Node* n) { n->stopActionByTag(kBlinkTag); };
    const auto stopAll = [](Node* n) { n->stopAllActions(); };
    const auto removeWithCleanup = [](Node* n) { n->removeFromParent(); };
    const BlinkCase cases[] = {
        {"visible, ends", true, runPlain, -1, nullptr},
        {"hidden, ends", false, runPlain, -1, nullptr},
        {"visible, stopped by tag while hidden", true, runPlain, 5, stopByTag},
        {"hidden, stopped by tag while shown", false, runPlain, 12, stopByTag},
        {"visible, all actions stopped", true, runPlain, 5, stopAll},
        {"visible, removed with cleanup", true, runPlain, 5, removeWithCleanup},
        {"visible, in a sequence that ends", true, runInSequence, -1, nullptr},
        {"visible, in a sequence stopped midway", true, runInSequence, 12, stopByTag},
        {"hidden, repeated forever and stopped", false, runForever, 25, stopByTag},
    };
    for (const BlinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The reference keeps the node readable after the case that removes it from its parent.
        RefPtr<Node> node = addNode();
        node->setVisible(c.startVisible);
        c.run(node.get());

        if (c.framesBeforeStop < 0) {
            // 72 frames outlast the longest case that ends, 0.1 s of delay plus 1 s of blinking.
            stepSeconds(1.2f);
            EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        } else {
            stepFrames(c.framesBeforeStop);
            c.stop(node.get());
        }
        EXPECT_EQ(node->isVisible(), c.startVisible);
        stepFrames(10);  // nothing blinks on afterwards
        EXPECT_EQ(node->isVisible(), c.startVisible);
        node->removeFromParent();
    }
}

TEST_F(ActionTest, BlinkHidesInTheFirstHalfOfEachBlink) {
    Node* node = addNode();
    node->runAction(Blink::create(1, 2));  // blinks of 0.5 s
    struct Sample {
        int frame;
        bool visible;
    };
    // A blink lasts 30 frames, hidden up to about frame 15. Frame 36 is 6 frames into the second
    // blink, so hidden again. The samples keep away from the switches near 15, 30 and 45, where
    // rounding could decide.
    const Sample samples[] = {{6, false}, {12, false}, {20, true}, {28, true}, {36, false}, {50, true}};
    int frame = 0;
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.frame);
        stepFrames(s.frame - frame);
        frame = s.frame;
        EXPECT_EQ(node->isVisible(), s.visible);
    }
}
