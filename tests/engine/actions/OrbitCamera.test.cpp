/*
 * Checks that an orbit about the vertical axis looks like a turning card: the x scale becomes the
 * y scale times the cosine of the current angle. The first test samples single orbits at half time
 * and at the end, and the second chains two of them into a card flip.
 */
#include <cmath>
#include <numbers>

#include "tests/engine/actions/ActionTest.h"

using namespace engine;

TEST_F(ActionTest, OrbitCameraScalesWidthByTheCosineOfTheAngle) {
    struct Case {
        // Angles are in degrees. startScaleX is what the node has before the run and must not
        // affect the result.
        float angle, delta, scaleY, startScaleX;
        float midScaleX, endScaleX;  // after half the duration and at the end
    };
    const float c45 = std::cos(std::numbers::pi_v<float> / 4);
    const float cos110 = std::cos(110 * std::numbers::pi_v<float> / 180);
    const float cos36 = std::cos(36 * std::numbers::pi_v<float> / 180);
    // From 72 by -72 the angle is 36 at half time, so x is cos 36, about 0.81, whatever it was
    // before. By -110 the end is cos 110, about -0.34, and the negative scale mirrors the node.
    const Case cases[] = {
        {0, -90, 1, 1, c45, 0},   // card folds away
        {90, -90, 1, 0, c45, 1},  // card unfolds, even from a flat x scale
        {0, -110, 1, 1, std::cos(55 * std::numbers::pi_v<float> / 180), cos110},  // past edge-on: mirrored
        {72, -72, 1, 0.3f, cos36, 1},
        {90, -90, 0.5f, 0, 0.5f * c45, 0.5f},  // follows the node's own (vertical) scale
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " by " << c.delta << ", scale y " << c.scaleY);
        Node* node = addNode();
        node->setScaleX(c.startScaleX);
        node->setScaleY(c.scaleY);
        node->runAction(OrbitCamera::create(0.3f, 1, 0, c.angle, c.delta, 0, 0));
        stepFrames(9);
        EXPECT_NEAR(node->getScaleX(), c.midScaleX, 1e-4);
        stepFrames(9);
        EXPECT_NEAR(node->getScaleX(), c.endScaleX, 1e-6);
        EXPECT_EQ(node->getScaleY(), c.scaleY);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionTest, CardFlipTurnsOneSideAwayAndTheOtherIn) {
    Node* front = addNode();
    Node* back = addNode();
    back->setVisible(false);
    front->runAction(Sequence::create(OrbitCamera::create(0.3f, 1, 0, 0, -90, 0, 0), CallFunc::create([=] {
                                          front->setVisible(false);
                                          back->setVisible(true);
                                          back->runAction(OrbitCamera::create(0.3f, 1, 0, 90, -90, 0, 0));
                                      })));
    stepFrames(18);
    EXPECT_FALSE(front->isVisible());
    // An exact zero is required: the float cosine of 90 degrees is about -4e-8 and would fail
    // here.
    EXPECT_EQ(front->getScaleX(), 0);
    stepFrames(18);
    EXPECT_TRUE(back->isVisible());
    EXPECT_EQ(back->getScaleX(), 1);
}
