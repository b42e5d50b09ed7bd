/*
 * Runs an action on one node, clones it in mid-run, runs the clone on a second node and compares
 * the two frame by frame. Both nodes start out alike, so a clone that carried over progress, or
 * lost a parameter, would draw a different history. The looks are matched by the age of the action
 * and not by the time of the frame.
 */
#include <functional>
#include <vector>

#include "tests/engine/actions/ActionTest.h"

using namespace engine;

namespace {

// The node properties that the actions under test can change. An action that alters something else
// needs a field here and a check in the loop below, or its clone is compared on nothing.
struct Look {
    Vec2 position;
    float scaleX, scaleY, rotation;
    uint8_t opacity;
    Color3B color;
    bool visible;
};

// The values fill Look by position, so their order must follow its fields.
Look lookOf(const Node* n) {
    return {n->getPosition(), n->getScaleX(), n->getScaleY(), n->getRotation(),
            n->getOpacity(),  n->getColor(),  n->isVisible()};
}

}  // namespace

TEST_F(ActionTest, ClonesBehaveLikeTheirOriginals) {
    // Factories and not finished actions, so an action is created just before it is run. The table
    // mixes plain intervals, instants, composites and eases, since composites and eases have inner
    // actions to clone as well.
    const std::function<Action*()> makers[] = {
        [] {
            return MoveBy::create(0.4f, {10, 20});
        },
        [] {
            return MoveTo::create(0.4f, {10, 20});
        },
        [] {
            return BezierBy::create(0.4f, {{0, 50}, {50, 50}, {60, 0}});
        },
        [] {
            return BezierTo::create(0.4f, {{0, 50}, {50, 50}, {60, 0}});
        },
        [] { return ScaleTo::create(0.4f, 2, 3); },
        [] { return ScaleBy::create(0.4f, 0.5f, 2); },
        [] { return RotateTo::create(0.4f, 270); },
        [] { return RotateBy::create(0.4f, -30); },
        [] { return FadeTo::create(0.4f, 90); },
        [] { return FadeOut::create(0.4f); },
        [] {
            return TintTo::create(0.4f, {1, 2, 3});
        },
        [] { return Blink::create(0.4f, 3); },
        [] { return OrbitCamera::create(0.4f, 1, 0, 0, -110, 0, 0); },
        [] {
            return Place::create({7, 8});
        },
        [] { return Hide::create(); },
        [] { return ToggleVisibility::create(); },
        [] {
            return Sequence::create(Hide::create(), MoveBy::create(0.2f, {5, 0}), Show::create());
        },
        [] { return Spawn::create(FadeTo::create(0.3f, 10), RotateBy::create(0.1f, 5)); },
        [] {
            return Repeat::create(MoveBy::create(0.1f, {1, 1}), 3);
        },
        [] { return RepeatForever::create(RotateBy::create(0.15f, 10)); },
        [] {
            return EaseBackIn::create(MoveBy::create(0.4f, {100, 0}));
        },
        [] { return EaseInOut::create(ScaleBy::create(0.4f, 2, 2), 3); },
        [] {
            return EaseElasticOut::create(MoveTo::create(0.4f, {0, 100}), 0.4f);
        },
    };
    // Nine frames are 0.15 s: the 0.4 s actions are still under way, while the instants are long
    // over.
    constexpr int kCloneAfterFrames = 9;
    // 40 frames are about 0.67 s, so the 0.4 s actions are followed past their end and the endless
    // rotation through several rounds.
    constexpr int kFrames = 40;
    for (size_t i = 0; i < std::size(makers); ++i) {
        SCOPED_TRACE(i);
        // Equal starting positions matter for both kinds of move: MoveTo would take another path
        // from elsewhere, and MoveBy would end elsewhere.
        Node* original = addNode({1, 1});
        Node* copy = addNode({1, 1});
        RefPtr<Action> action = original->runAction(makers[i]());  // kept to clone after it ended
        std::vector<Look> originalLooks, copyLooks;
        for (int frame = 0; frame < kFrames + kCloneAfterFrames; ++frame) {
            if (frame == kCloneAfterFrames) {
                // Cloned while running: the copy starts afresh.
                Action* clone = action->clone();
                ASSERT_NE(clone, nullptr);
                copy->runAction(clone);
            }
            stepFrames(1);
            originalLooks.push_back(lookOf(original));
            // The copy's history begins with its first step, in the loop's frame 9, so entry 0 in
            // both lists is the look after one step. The original gathers 49 looks and the copy
            // 40, which keeps the index below in range for both.
            if (frame >= kCloneAfterFrames) copyLooks.push_back(lookOf(copy));
        }
        for (size_t age = 0; age < copyLooks.size(); ++age) {
            SCOPED_TRACE(testing::Message() << "frame " << age);
            const Look& x = originalLooks[age];
            const Look& y = copyLooks[age];
            expectNear(x.position, y.position);
            EXPECT_NEAR(x.scaleX, y.scaleX, 1e-4);
            EXPECT_NEAR(x.scaleY, y.scaleY, 1e-4);
            EXPECT_NEAR(x.rotation, y.rotation, 1e-3);
            EXPECT_EQ(x.opacity, y.opacity);
            EXPECT_EQ(x.color, y.color);
            EXPECT_EQ(x.visible, y.visible);
        }
    }
}
