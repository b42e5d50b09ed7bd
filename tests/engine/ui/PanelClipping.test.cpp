/*
 * Checks by rendered pixels that a clipping panel cuts its descendants to its box. Both tests
 * build panels with addPanel, step one frame to draw them, then read single points from the
 * headless renderer, which must exist before that step. The clipping panels get no background, so
 * red at a point means a coloured panel was drawn there and survived the clips above it.
 */
#include <gtest/gtest.h>

#include "engine/ui/Panel.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HeadlessRenderer.h"

using namespace engine;
using namespace engine::ui;

namespace {

const Color4B kRed{255, 0, 0, 255};
// A pixel that nothing was drawn on reads as opaque black, hence alpha 255.
const Color4B kClear{0, 0, 0, 255};

class PanelClippingTest : public EngineTest {
protected:
    Panel* addPanel(Node* parent, Rect box, bool clipping, const Color3B* background = nullptr) {
        Panel* p = Panel::create();
        p->setPosition(box.origin);
        p->setContentSize(box.size);
        p->setClippingEnabled(clipping);
        if (background) p->setBackgroundColor(*background);
        parent->addChild(p);
        return p;
    }
};

// A 100 x 100 panel at (100, 100) holds a red child at (150, 150) reaching (350, 350).
TEST_F(PanelClippingTest, ClippingPanelHidesTheChildOutsideItsBox) {
    struct Case {
        const char* why;
        int pixelWidth, pixelHeight;  // design is 960 x 640
        bool clipping;
        Vec2 point;
        Color4B expected;
    };
    // Points stay in design units whatever the frame size: at 480 x 320, x 190 lands on pixel 95
    // and 214 on pixel 107, either side of the panel's edge at 200 (pixel 100).
    const Case cases[] = {
        {"inside both", 960, 640, true, {175, 175}, kRed},
        {"child outside the panel", 960, 640, true, {250, 250}, kClear},
        {"child right of the panel", 960, 640, true, {205, 175}, kClear},
        {"child above the panel", 960, 640, true, {175, 205}, kClear},
        {"without clipping the child shows", 960, 640, false, {250, 250}, kRed},
        {"half-size frame: inside", 480, 320, true, {190, 190}, kRed},
        {"half-size frame: outside", 480, 320, true, {214, 190}, kClear},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        director().reset();
        HeadlessRenderer headless(c.pixelWidth, c.pixelHeight, {960, 640});
        Scene* scene = runEmptyScene();
        Panel* clip = addPanel(scene, {100, 100, 100, 100}, c.clipping);
        const Color3B red{255, 0, 0};
        addPanel(clip, {50, 50, 200, 200}, false, &red);
        stepFrames(1);
        EXPECT_EQ(headless.pixelAtPoint(c.point), c.expected);
    }
}

TEST_F(PanelClippingTest, NestedClipsIntersectAndEndWithTheirPanel) {
    HeadlessRenderer headless(960, 640);
    Scene* scene = runEmptyScene();
    const Color3B red{255, 0, 0};
    // Two clipping panels that overlap in (150..200, 150..200) hold a red child over both.
    Panel* outer = addPanel(scene, {100, 100, 100, 100}, true);
    Panel* inner = addPanel(outer, {50, 50, 100, 100}, true);
    // Spans 50..450 both ways, so (125, 125) is hidden by inner's clip alone and (225, 225) by
    // outer's alone.
    addPanel(inner, {-100, -100, 400, 400}, false, &red);
    // Beside them, disjoint nested clips hide everything in them.
    Panel* left = addPanel(scene, {500, 100, 50, 50}, true);
    Panel* away = addPanel(left, {100, 0, 50, 50}, true);
    // Spans x 400..800 and y -100..300: over both boxes, but short of the sibling at y 400, whose
    // red must be its own.
    addPanel(away, {-200, -200, 400, 400}, false, &red);
    // After the clipping panels, a sibling draws unclipped again.
    Panel* later = addPanel(scene, {700, 400, 50, 50}, false, &red);
    later->setLocalZOrder(1);
    stepFrames(1);
    EXPECT_EQ(headless.pixelAtPoint({175, 175}), kRed);
    EXPECT_EQ(headless.pixelAtPoint({125, 125}), kClear);
    EXPECT_EQ(headless.pixelAtPoint({225, 225}), kClear);
    EXPECT_EQ(headless.pixelAtPoint({525, 125}), kClear);
    EXPECT_EQ(headless.pixelAtPoint({625, 125}), kClear);
    EXPECT_EQ(headless.pixelAtPoint({725, 425}), kRed);
}

}  // namespace
