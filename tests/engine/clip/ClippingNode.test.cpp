/*
 * Renders small scenes on a headless screen and samples colours to show where a clipping node lets
 * its children through. The stencil, a polygon or a sprite, marks an area; normal mode keeps
 * content inside it and inverted mode keeps content outside. A green backdrop under translucent
 * black or solid red content makes the two outcomes easy to tell apart. One test draws through a
 * recording renderer to see which frame pixels are read and written, and another follows the
 * stencil's running state instead of pixels.
 */
#include "engine/clip/ClippingNode.h"

#include <SDL2/SDL.h>

#include "engine/draw/DrawNode.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "tests/engine/draw/PixelTest.h"

using namespace engine;
using namespace pixeltest;

namespace {

// 255 * (255 - 204) / 255 = 51.
constexpr Color4B kDimmedGreen{0, 51, 0, 255};  // green under black at alpha 204

/// The tutorial's dim: a black layer at alpha 204 over the whole screen, with a
/// hole where a white polygon of alpha 0 (border 1, same colour) covers.
ClippingNode* dimWithHole(const Rect& hole, bool inverted) {
    DrawNode* stencil = DrawNode::create();
    const Vec2 corners[4] = {hole.origin,
                             {hole.getMaxX(), hole.getMinY()},
                             {hole.getMaxX(), hole.getMaxY()},
                             {hole.getMinX(), hole.getMaxY()}};
    // The polygon itself is invisible, yet it must still count as stencil: no alpha threshold is
    // set here, and the tests expect the hole to appear.
    const Color4B clearWhite{255, 255, 255, 0};
    stencil->drawPolygon(corners, 4, clearWhite, 1, clearWhite);
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setInverted(inverted);
    clip->setContentSize(Size(100, 100));
    clip->addChild(LayerColor::create({0, 0, 0, 204}, 100, 100));
    return clip;
}

class ClippingNodeDrawing : public PixelTest {
protected:
    void SetUp() override {
        // Must run first, because it creates the scene that the backdrop is added to.
        PixelTest::SetUp();
        // Order -1 keeps the backdrop beneath the clipping nodes the tests add later.
        scene->addChild(LayerColor::create(kGreen, 100, 100), -1);
    }
};

TEST_F(ClippingNodeDrawing, PolygonStencilCutsAHoleOrAWindow) {
    struct Case {
        const char* name;
        bool inverted;
        Color4B inside, outside;
    };
    const Case cases[] = {
        {"inverted: the hole shows the scene undimmed", true, kGreen, kDimmedGreen},
        {"normal: only the stencil's area is dimmed", false, kDimmedGreen, kGreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClippingNode* clip = dimWithHole(Rect(30, 40, 40, 20), c.inverted);
        scene->addChild(clip);
        stepFrames(1);
        // The hole spans x 30..70 and y 40..60, so the last two points sit one point inside
        // opposite corners and catch a stencil that is shifted or too small.
        for (Vec2 p : {Vec2(50, 50), Vec2(31, 41), Vec2(69, 59)}) {
            SCOPED_TRACE(testing::Message() << "inside at " << p.x << ", " << p.y);
            EXPECT_TRUE(colorNear(at(p.x, p.y), c.inside));
        }
        // Points five below, above, left and right of the hole, plus two near the screen's
        // corners.
        for (Vec2 p : {Vec2(10, 10), Vec2(50, 35), Vec2(50, 65), Vec2(25, 50), Vec2(75, 50), Vec2(95, 95)}) {
            SCOPED_TRACE(testing::Message() << "outside at " << p.x << ", " << p.y);
            EXPECT_TRUE(colorNear(at(p.x, p.y), c.outside));
        }
        // Without this the next case would draw on top of this one's dimming.
        clip->removeFromParent();
    }
}

TEST_F(ClippingNodeDrawing, StencilFollowsTheClippingNodeAndLaterSiblingsDrawUnclipped) {
    // The hole is given in the node's own coordinates; with the node at (40, 40) it should appear
    // at 40..60 on both axes.
    ClippingNode* clip = dimWithHole(Rect(0, 0, 20, 20), true);
    clip->setPosition(40, 40);
    scene->addChild(clip);
    DrawNode* later = DrawNode::create();
    // Lies within the hole, where the inverted node drops its own content. Red showing there
    // proves that clipping ended with the node and did not leak into siblings drawn after it.
    later->drawSolidRect({45, 45}, {50, 50}, kRed);
    scene->addChild(later, 1);
    stepFrames(1);
    EXPECT_TRUE(colorNear(at(55, 55), kGreen));
    EXPECT_TRUE(colorNear(at(47, 47), kRed));
    EXPECT_TRUE(colorNear(at(80, 80), kDimmedGreen));
    // The dim layer itself moved with the clipping node: its lower-left corner is at (40, 40).
    EXPECT_TRUE(colorNear(at(30, 30), kGreen));
}

TEST_F(ClippingNodeDrawing, WithoutAStencilTheContentIsNotClipped) {
    // Inversion must make no difference here: a missing stencil means no clipping, not an empty
    // area that would hide everything in normal mode.
    for (bool inverted : {true, false}) {
        SCOPED_TRACE(inverted ? "inverted" : "normal");
        ClippingNode* clip = ClippingNode::create();
        clip->setInverted(inverted);
        clip->addChild(LayerColor::create({0, 0, 0, 204}, 100, 100));
        scene->addChild(clip);
        stepFrames(1);
        EXPECT_TRUE(colorNear(at(50, 50), kDimmedGreen));
        clip->removeFromParent();
    }
}

/// 30 x 10 pixels in three bands left to right with alpha 0, 100 and 255.
Texture* bandedPicture() {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 30, 10, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < surface->h; ++y) {
        // The pitch is a row's length in bytes and may include padding, so rows are stepped
        // through a byte pointer before the cast to 32-bit pixels.
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            const uint32_t alpha = x < 10 ? 0 : (x < 20 ? 100 : 255);
            // ARGB8888 keeps alpha in the top byte; the rest makes every pixel white, so the bands
            // differ in alpha alone.
            row[x] = alpha << 24 | 0x00FFFFFF;
        }
    }
    return Texture::createWithSurface(surface);
}

TEST_F(ClippingNodeDrawing, SpriteStencilPassesPixelsAboveTheAlphaThreshold) {
    struct Case {
        const char* name;
        float threshold;
        bool inverted;
        Color4B band[3];  ///< colour over the alpha 0, 100 and 255 bands
        Color4B beside;   ///< colour beside the sprite
    };
    // Alpha 100 is about 0.39 of full, so the middle band passes threshold 0 but not 0.5.
    // Threshold 1 lets even the alpha 0 band through, so it acts as no alpha test at all rather
    // than as the strictest one.
    const Case cases[] = {
        {"threshold 1: the whole picture counts", 1, false, {kRed, kRed, kRed}, kGreen},
        {"threshold 0: every visible pixel counts", 0, false, {kGreen, kRed, kRed}, kGreen},
        {"threshold 0.5: only the opaque band", 0.5f, false, {kGreen, kGreen, kRed}, kGreen},
        {"inverted, threshold 0.5", 0.5f, true, {kRed, kRed, kGreen}, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite* stencil = Sprite::createWithTexture(bandedPicture());
        ASSERT_NE(stencil, nullptr);
        stencil->setScale(2);  // 60 x 20 points centred on the clipping node's origin
        ClippingNode* clip = ClippingNode::create(stencil);
        clip->setAlphaThreshold(c.threshold);
        clip->setInverted(c.inverted);
        clip->setPosition(50, 50);
        LayerColor* content = LayerColor::create(kRed, 100, 100);
        // Cancels the node's own offset, so the red covers the whole screen and only the stencil
        // limits where it shows.
        content->setPosition(-50, -50);
        clip->addChild(content);
        scene->addChild(clip);
        stepFrames(1);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(testing::Message() << "band " << i);
            // The scaled sprite covers x 20..80 in bands 20 wide, so the samples at 30, 50 and 70
            // hit their centres.
            EXPECT_TRUE(colorNear(at(30.0f + 20 * i, 50), c.band[i]));
        }
        // The sprite reaches only y 40..60, so this point lies above it.
        EXPECT_TRUE(colorNear(at(50, 80), c.beside));
        clip->removeFromParent();
    }
}

/// Draws through a real renderer and notes every area of the frame read or written.
class AreaRecorder : public Renderer {
public:
    // Keeps a reference, so the target must outlive the recorder.
    explicit AreaRecorder(Renderer& target) : target_(target) {}
    void setProjection(const Size& design, const Size& pixels) override { target_.setProjection(design, pixels); }
    void beginFrame() override { target_.beginFrame(); }
    void endFrame() override { target_.endFrame(); }
    void drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount) override {
        target_.drawTriangles(texture, vertices, vertexCount, indices, indexCount);
    }
    bool pixelAreaOf(const Rect& world, PixelArea& area) const override { return target_.pixelAreaOf(world, area); }
    bool readFramePixels(const PixelArea& area, std::vector<uint32_t>& pixels) override {
        // Reads and writes share one list, as the test expects the same area from both.
        areas.push_back(area);
        return target_.readFramePixels(area, pixels);
    }
    void writeFramePixels(const PixelArea& area, const std::vector<uint32_t>& pixels) override {
        areas.push_back(area);
        target_.writeFramePixels(area, pixels);
    }
    std::vector<PixelArea> areas;

private:
    Renderer& target_;
};

TEST_F(ClippingNodeDrawing, OnlyThePixelsItsStencilAndChildrenReachAreReadAndWritten) {
    for (bool inverted : {false, true}) {
        SCOPED_TRACE(inverted ? "inverted" : "normal");
        ClippingNode* clip = dimWithHole(Rect(30, 40, 40, 20), inverted);
        // Removes the full-screen dim but leaves the stencil in force, so a small child can take
        // its place and the touched area depends on both.
        clip->removeAllChildren();
        clip->addChild(LayerColor::create({0, 0, 0, 204}, 20, 10));  // (0..20, 0..10), beside the stencil
        AreaRecorder recorder(screen->renderer());
        // The frame is driven by hand so that drawing passes through the recorder. The clipping
        // node is never added to the scene; visiting it second puts it over the green backdrop.
        recorder.beginFrame();
        scene->visit(recorder, Affine());
        clip->visit(recorder, Affine());
        recorder.endFrame();
        // With no recorded areas the loop below would check nothing and still pass.
        ASSERT_FALSE(recorder.areas.empty());
        for (const PixelArea& area : recorder.areas) {
            // Design (0..70.5, 0..60.5) (the stencil's border reaches half a point out) on the
            // 100-pixel-high screen, rounded out and widened by two pixels.
            EXPECT_EQ(area.x, 0);
            // Rows count from the top: 100 - 60.5 = 39.5, rounded down to 39, less two is 37.
            EXPECT_EQ(area.y, 37);
            // The right edge goes from 70.5 up to 71, plus two; the left edge cannot go below 0.
            EXPECT_EQ(area.width, 73);
            // The area stops at the screen's bottom, so 100 - 37 rows remain.
            EXPECT_EQ(area.height, 63);
        }
        // What it shows is as before: the child is cut away (normal) or shows (inverted).
        EXPECT_TRUE(colorNear(screen->pixelAtPoint({10, 5}), inverted ? kDimmedGreen : kGreen));
        EXPECT_TRUE(colorNear(screen->pixelAtPoint({90, 90}), kGreen));
    }
}

TEST_F(ClippingNodeDrawing, TheStencilRunsWithTheClippingNode) {
    DrawNode* stencil = DrawNode::create();
    ClippingNode* clip = ClippingNode::create(stencil);
    // A stencil is not started on its own; it follows the node that owns it.
    EXPECT_FALSE(stencil->isRunning());
    scene->addChild(clip);
    EXPECT_TRUE(stencil->isRunning());
    DrawNode* replacement = DrawNode::create();
    // Swapping on a running node has to stop the old stencil and start the new one at once,
    // without the node leaving the scene.
    clip->setStencil(replacement);
    EXPECT_FALSE(stencil->isRunning());
    EXPECT_TRUE(replacement->isRunning());
    clip->removeFromParent();
    EXPECT_FALSE(replacement->isRunning());
}

}  // namespace
