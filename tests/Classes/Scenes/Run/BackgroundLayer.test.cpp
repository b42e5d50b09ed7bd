/*
 * Draws the run's backdrop in a test scene and checks its two parts: a sky picture stretched over
 * the window and a front strip of two pictures that scroll left and take turns going to the back.
 * The fixture puts a new BackgroundLayer into an empty scene, createBackgroundMap fills its two
 * holders for a theme, and update moves the strip. The tests call update by hand, so positions
 * follow from the number of calls; the window size test also draws a frame and reads pixels back.
 */
#include "Scenes/Run/BackgroundLayer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "tests/support/HeadlessRenderer.h"
#include "tests/support/ScreenSizes.h"
#include "tests/support/ServicesFixture.h"

namespace {

class Background : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        layer = BackgroundLayer::create();
        ASSERT_NE(layer, nullptr);
        runEmptyScene()->addChild(layer);
    }
    engine::Sprite* front(int tag) const { return layer->getFrontHolder()->getChildByTag<engine::Sprite>(tag); }
    engine::Sprite* sky() const { return layer->getBackHolder()->getChildByTag<engine::Sprite>(1); }
    // Cuts the path down to the part from "ground/" on, so the expected names don't depend on the
    // resource root; a path without that folder comes back whole.
    static std::string fileOf(const engine::Sprite* sprite) {
        const std::string& path = sprite->getTexture()->getPath();
        const size_t at = path.find("ground/");
        return at == std::string::npos ? path : path.substr(at);
    }

    BackgroundLayer* layer = nullptr;
};

TEST_F(Background, StripOfTwoPicturesWrapsEdgeToEdge) {
    layer->createBackgroundMap(1);
    ASSERT_NE(front(1), nullptr);
    ASSERT_EQ(front(1)->getContentSize().width, 1024);
    EXPECT_EQ(front(1)->getPosition(), engine::Vec2(0, 128));
    EXPECT_EQ(front(2)->getPosition(), engine::Vec2(1024, 128));
    // One call moves the strip 9 to the left: 113 calls take A from 0 to -1017, so 7 of its 1024
    // pixels are still on the screen's side of the left edge and it must not wrap yet.
    for (int call = 1; call <= 113; ++call) layer->update(1.0f / 60);
    EXPECT_EQ(front(1)->getPositionX(), -1017);
    // The 114th call takes A to -1026 and B to -2, and A goes right behind B.
    layer->update(1.0f / 60);
    EXPECT_EQ(front(1)->getPositionX(), 1022);
    EXPECT_EQ(front(2)->getPositionX(), -2);
    // The same happens to B one picture width later, whatever dt says.
    for (int call = 0; call < 114; ++call) layer->update(0);
    EXPECT_EQ(front(2)->getPositionX(), front(1)->getPositionX() + 1024);
    EXPECT_EQ(front(1)->getPositionY(), 128);
}

TEST_F(Background, EachThemeShowsItsPicturesAndTheStripStartsAgain) {
    struct Case {
        int theme;
        const char* sky;
        const char* front;
    };
    const Case cases[] = {
        {1, "ground/bg.png", "ground/before.png"},     {5, "ground/bg_5.png", "ground/before_5_2.png"},
        {4, "ground/bg_4.png", "ground/before_4.png"}, {3, "ground/bg_3.png", "ground/before_3.png"},
        {3, "ground/bg_3.png", "ground/before_3.png"},  // twice in a row
    };
    const engine::Size screen = director().getWinSize();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theme);
        // Scrolls the strip away from its start, 450 pixels in 50 calls, so the check for x 0
        // below shows that createBackgroundMap starts it again, also when the theme stays the
        // same.
        for (int i = 0; i < 50; ++i) layer->update(0);
        layer->createBackgroundMap(c.theme);
        ASSERT_EQ(layer->getBackHolder()->getChildrenCount(), 1u);
        ASSERT_EQ(layer->getFrontHolder()->getChildrenCount(), 2u);
        EXPECT_EQ(fileOf(sky()), c.sky);
        EXPECT_EQ(fileOf(front(1)), c.front);
        EXPECT_EQ(fileOf(front(2)), c.front);
        EXPECT_EQ(front(1)->getPositionX(), 0);
        EXPECT_EQ(sky()->getScaleX(), 20);
        EXPECT_EQ(sky()->getPosition(), engine::Vec2(screen.width / 2, screen.height / 2));
    }
}

TEST_F(Background, TheSkyFillsTheWindowAtEverySize) {
    for (const ScreenSize& size : kScreenSizes) {
        SCOPED_TRACE(size.name());
        HeadlessRenderer screen(size.width, size.height, {960, 640}, size.policy());
        // The pictures are built again for each size, because the sky is placed by the window size
        // at the time of the call.
        layer->createBackgroundMap(1);
        ASSERT_NE(sky(), nullptr);
        const engine::Size window = director().getWinSize();
        const engine::Rect box = sky()->getBoundingBox();
        EXPECT_LE(box.getMinX(), 0);
        EXPECT_LE(box.getMinY(), 0);
        EXPECT_GE(box.getMaxX(), window.width);
        EXPECT_GE(box.getMaxY(), window.height);
        // Above the sky's own picture and below the front strip (where pits show it):
        // the four corners of the surface show the sky, not the black behind it.
        stepFrames(1);
        for (int x : {0, size.width - 1}) {
            for (int y : {0, size.height - 1}) {
                const engine::Color4B at = screen.pixel(x, y);
                EXPECT_GT(at.r + at.g + at.b, 100) << "black at pixel " << x << ", " << y;
            }
        }
    }
}

TEST_F(Background, UnknownThemeKeepsThePicturesAndAnEmptyLayerScrollsNothing) {
    layer->update(0);  // no pictures yet: nothing to move, nothing breaks
    layer->createBackgroundMap(1);
    // Theme 2 has no pictures here: the call must leave theme 1's strip in place, neither emptied
    // nor doubled.
    layer->createBackgroundMap(2);
    EXPECT_EQ(fileOf(front(1)), "ground/before.png");
    EXPECT_EQ(layer->getFrontHolder()->getChildrenCount(), 2u);
}

}  // namespace
