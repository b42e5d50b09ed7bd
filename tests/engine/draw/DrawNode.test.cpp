/*
 * Draws shapes through a DrawNode and samples pixels inside, on and outside their expected
 * outlines. The shape table pairs a drawing lambda with its samples, and the loop gives each case
 * a fresh node in an emptied scene, stepping one frame before it reads. The other tests check that
 * shapes already drawn follow later changes to the node's transform, opacity and colour, and that
 * clearing removes them.
 */
#include "engine/draw/DrawNode.h"

#include <functional>

#include "tests/engine/draw/PixelTest.h"

using namespace engine;
using namespace pixeltest;

namespace {

class DrawNodeDrawing : public PixelTest {};

TEST_F(DrawNodeDrawing, ShapesCoverTheirAreaInTheirColour) {
    struct Sample {
        float x, y;
        Color4B color;
        bool thinLine = false;  ///< one point wide: any pixel next to the point may carry it
    };
    struct Case {
        const char* name;
        std::function<void(DrawNode&)> draw;
        std::vector<Sample> samples;
    };
    const Vec2 square[4] = {{20, 20}, {80, 20}, {80, 80}, {20, 80}};
    // Samples sit on both sides of an edge. The first border is 4 wide and centred on the square's
    // edge at x = 20, so it covers 18..22: 19 and 21 are blue, 16 is background and 25 is fill.
    const Case cases[] = {
        {"polygon with a 4-point border centred on its edges",
         [&](DrawNode& n) { n.drawPolygon(square, 4, kRed, 4, kBlue); },
         {{50, 50, kRed},
          {25, 50, kRed},
          {21, 50, kBlue},
          {19, 50, kBlue},
          {50, 79, kBlue},
          {16, 50, kBlack},
          {50, 84, kBlack}}},
        {"polygon without a border",
         [&](DrawNode& n) { n.drawPolygon(square, 4, kGreen, 0, kBlue); },
         {{50, 50, kGreen}, {21, 21, kGreen}, {19, 50, kBlack}}},
        {"border only",
         [&](DrawNode& n) {
             // A fill of alpha 0 leaves the background visible. The border covers only 19..21,
             // hence the samples half a point inside the edge.
             n.drawPolygon(square, 4, {0, 0, 0, 0}, 2, kWhite);
         },
         {{50, 50, kBlack}, {20.5f, 50, kWhite}, {50, 79.5f, kWhite}}},
        {"solid rectangle from two corners",
         [](DrawNode& n) {
             n.drawSolidRect({10, 60}, {40, 90}, kGreen);
         },
         {{25, 75, kGreen}, {11, 61, kGreen}, {45, 75, kBlack}, {25, 55, kBlack}}},
        {"rectangle outline",
         [](DrawNode& n) {
             n.drawRect({10, 10}, {90, 90}, kWhite);
         },
         {{50, 50, kBlack}, {10, 50, kWhite, true}, {50, 90, kWhite, true}, {7, 50, kBlack}, {13, 50, kBlack}}},
        {"dot",
         [](DrawNode& n) {
             // (58, 58) is about 11.3 from the centre, outside radius 10, though it would lie
             // within a 20 x 20 square: the dot must be round.
             n.drawDot({50, 50}, 10, kBlue);
         },
         {{50, 50, kBlue}, {58, 50, kBlue}, {50, 42, kBlue}, {58, 58, kBlack}, {63, 50, kBlack}}},
        {"solid circle",
         [](DrawNode& n) {
             n.drawSolidCircle({30, 30}, 15, 0, 40, kRed);
         },
         {{30, 30, kRed}, {30, 43, kRed}, {44, 44, kBlack}}},
        {"circle outline with a line to the centre",
         [](DrawNode& n) {
             // The angle is 0, so the extra line runs from the centre to the right and crosses
             // (65, 50). (50, 65) stays black because the circle is not filled.
             n.drawCircle({50, 50}, 30, 0, 60, true, kGreen);
         },
         {{50, 65, kBlack},
          {50, 80, kGreen, true},
          {20, 50, kGreen, true},
          {65, 50, kGreen, true},
          {65, 40, kBlack},
          {50, 84, kBlack}}},
        {"thick segment with square ends",
         [](DrawNode& n) {
             // The 5 is a half-width: the segment covers y 45..55, and its ends reach 5 further,
             // to x 15 and 85.
             n.drawSegment({20, 50}, {80, 50}, 5, kWhite);
         },
         {{50, 50, kWhite}, {50, 54, kWhite}, {50, 57, kBlack}, {17, 50, kWhite}, {12, 50, kBlack}}},
        {"later shapes on top",
         [](DrawNode& n) {
             // The two overlap in 40..60, where the second one drawn must win.
             n.drawSolidRect({0, 0}, {60, 60}, kRed);
             n.drawSolidRect({40, 40}, {100, 100}, kBlue);
         },
         {{20, 20, kRed}, {50, 50, kBlue}, {80, 80, kBlue}}},
        {"fewer than three points draw nothing",
         [&](DrawNode& n) { n.drawPolygon(square, 2, kRed, 2, kRed); },
         {{50, 50, kBlack}, {50, 20, kBlack}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Shapes left from the previous case would show up at this one's background samples.
        scene->removeAllChildren();
        DrawNode* node = DrawNode::create();
        c.draw(*node);
        scene->addChild(node);
        stepFrames(1);
        for (const Sample& s : c.samples) {
            SCOPED_TRACE(testing::Message() << "at (" << s.x << ", " << s.y << ")");
            if (s.thinLine) {
                EXPECT_TRUE(nearby(s.x, s.y, s.color));
            } else {
                EXPECT_TRUE(colorNear(at(s.x, s.y), s.color));
            }
        }
    }
}

TEST_F(DrawNodeDrawing, FollowsTheNodeTransformOpacityAndColour) {
    DrawNode* node = DrawNode::create();
    node->drawSolidRect({0, 0}, {20, 20}, kWhite);
    // Scaled by 2 and moved, the 20-point square covers x 50..90 and y 10..50, so (88, 48) is just
    // inside the far corner.
    node->setPosition(50, 10);
    node->setScale(2);
    scene->addChild(node);
    stepFrames(1);
    EXPECT_TRUE(colorNear(at(55, 15), kWhite));
    EXPECT_TRUE(colorNear(at(88, 48), kWhite));
    EXPECT_TRUE(colorNear(at(45, 15), kBlack));

    node->setOpacity(128);
    node->setColor(Color3B::RED);
    stepFrames(1);
    // The white square is not drawn again. The red tint leaves (255, 0, 0), and opacity 128 over
    // black gives 255 * 128 / 255 = 128.
    EXPECT_TRUE(colorNear(at(60, 30), {128, 0, 0, 255}));

    // Translucent shape colours blend with what lies below.
    node->setOpacity(255);
    // White is the neutral tint; the red one would wipe out the blue drawn next.
    node->setColor(Color3B::WHITE);
    node->clear();
    node->drawSolidRect({0, 0}, {20, 20}, {0, 0, 255, 64});
    stepFrames(1);
    // Blue at alpha 64 over black gives 64, while the frame itself stays opaque.
    EXPECT_TRUE(colorNear(at(60, 30), {0, 0, 64, 255}));
}

TEST_F(DrawNodeDrawing, ClearRemovesEveryShape) {
    DrawNode* node = DrawNode::create();
    node->drawDot({50, 50}, 20, kRed);
    node->drawLine({0, 10}, {100, 10}, kRed);
    scene->addChild(node);
    stepFrames(1);
    // Proves the dot was visible, so black after clearing means something.
    ASSERT_TRUE(colorNear(at(50, 50), kRed));
    node->clear();
    stepFrames(1);
    EXPECT_TRUE(colorNear(at(50, 50), kBlack));
    EXPECT_TRUE(colorNear(at(50, 10), kBlack));
}

}  // namespace
