/*
 * Checks that a nine-slice sprite keeps its border at picture size while the middle stretches to
 * the node's size. The fixture makes a 100 x 100 screen and an empty scene before each test; the
 * tests then write a picture, create a panel from it, set its size, step a frame and sample
 * points. Panels sit with their lower-left corner at a known point, so a sample minus that point
 * gives the place within the panel.
 */
#include "engine/render/NineSliceSprite.h"

#include "engine/scene/Scene.h"
#include "tests/engine/render/TestPictures.h"

using namespace engine;

namespace {

// 9 x 9 picture of 3 x 3 cells: corners red, edges green, middle blue.
Color4B cellColor(int x, int y) {
    // Whole division maps pixels 0 to 8 onto cells 0 to 2, so pixel 5 falls in cell 1, the middle
    // one.
    int column = x / 3, row = y / 3;
    bool edgeColumn = column != 1, edgeRow = row != 1;
    if (edgeColumn && edgeRow) return kRed;
    if (edgeColumn || edgeRow) return kGreen;
    return kBlue;
}

class NineSliceTest : public RenderTest {
protected:
    std::unique_ptr<HeadlessRenderer> screen;
    Scene* scene = nullptr;

    void SetUp() override {
        RenderTest::SetUp();
        screen = std::make_unique<HeadlessRenderer>(100, 100);
        scene = runEmptyScene();
    }
    Color4B at(float x, float y) { return screen->pixelAtPoint(Vec2(x, y)); }
};

TEST_F(NineSliceTest, CornersKeepTheirSizeWhileTheMiddleStretches) {
    struct Case {
        const char* name;
        Rect insets;
    };
    // The insets rectangle marks the middle part, not the border widths. For a 9 x 9 picture,
    // thirds give that same middle, so both cases share one set of expected colours.
    const Case cases[] = {{"explicit insets", Rect(3, 3, 3, 3)}, {"zero insets cut in thirds", Rect()}};
    std::string file = files.writePng("cells.png", 9, 9, cellColor);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        NineSliceSprite* panel = NineSliceSprite::create(file, c.insets);
        ASSERT_NE(panel, nullptr);
        // Until a size is set, the panel is as large as its picture.
        EXPECT_EQ(panel->getContentSize(), Size(9, 9));
        panel->setAnchorPoint(Vec2(0, 0));
        panel->setPosition(10, 10);
        panel->setContentSize(Size(60, 30));
        scene->addChild(panel);
        stepFrames(1);
        // Node box x 10..70, y 10..40; caps 3 points wide.
        EXPECT_TRUE(colorNear(at(11.5f, 11.5f), kRed));
        EXPECT_TRUE(colorNear(at(68.5f, 38.5f), kRed));
        EXPECT_TRUE(colorNear(at(40, 11.5f), kGreen));
        EXPECT_TRUE(colorNear(at(11.5f, 25), kGreen));
        // This is 4 points into the panel, just past the 3-point caps. If the whole picture were
        // stretched to 60 x 30, its corner would be 20 x 10 and this point would be red.
        EXPECT_TRUE(colorNear(at(14, 14), kBlue));
        EXPECT_TRUE(colorNear(at(66, 36), kBlue));
        EXPECT_TRUE(colorNear(at(71, 25), kBlack));
    }
}

TEST_F(NineSliceTest, UnevenInsetsAndShrinking) {
    // Left cap 2, top cap 1, middle 5 x 6: right cap 2, bottom cap 2.
    std::string file = files.writePng("uneven.png", 9, 9, [](int x, int y) {
        // The side columns are tested first, so white shows only between the caps. Picture rows
        // count from the top, so row 0 ends up at the highest y of the panel.
        return x < 2 ? kRed : x >= 7 ? kGreen : y < 1 ? kWhite : kBlue;
    });
    NineSliceSprite* panel = NineSliceSprite::create(file, Rect(2, 1, 5, 6));
    panel->setAnchorPoint(Vec2(0, 0));
    panel->setPosition(10, 10);
    panel->setContentSize(Size(40, 40));
    scene->addChild(panel);
    stepFrames(1);
    EXPECT_TRUE(colorNear(at(11, 30), kRed));  // left cap: 2 wide
    EXPECT_TRUE(colorNear(at(13, 30), kBlue));
    EXPECT_TRUE(colorNear(at(49, 30), kGreen));     // right cap: 2 wide
    EXPECT_TRUE(colorNear(at(30, 49.5f), kWhite));  // top cap: 1 high
    EXPECT_TRUE(colorNear(at(30, 48), kBlue));

    panel->setContentSize(Size(2, 40));  // narrower than both caps: they share the width
    stepFrames(1);
    // The caps want 2 + 2 = 4 points but have 2, so each gets one: red from 10 to 11, green from
    // 11 to 12, and no room for the middle. Nothing may spill past 12.
    EXPECT_TRUE(colorNear(at(10.5f, 30), kRed));
    EXPECT_TRUE(colorNear(at(11.5f, 30), kGreen));
    EXPECT_TRUE(colorNear(at(12.5f, 30), kBlack));
}

TEST_F(NineSliceTest, MissingPictureGivesNull) {
    // An unreadable file, an unknown frame name and a null frame all end in null, so callers can
    // test the result in one way.
    EXPECT_EQ(NineSliceSprite::create(files.path() + "/none.png"), nullptr);
    EXPECT_EQ(NineSliceSprite::createWithSpriteFrameName("none"), nullptr);
    EXPECT_EQ(NineSliceSprite::createWithSpriteFrame(nullptr), nullptr);
}

}  // namespace

TEST_F(NineSliceTest, UniformPictureShowsNoSeams) {
    struct Case {
        const char* name;
        Size size;  // the node's size; the picture is 61 x 43
    };
    const Case cases[] = {{"own size", Size(61, 43)}, {"stretched", Size(83, 70)}, {"odd stretch", Size(77, 51)}};
    // Neither 61 nor 43 divides by three, so a cut in thirds falls between pixels. With a picture
    // of one colour, any other colour inside the panel must come from a gap or a bad blend where
    // slices meet.
    std::string file = files.writePng("plain.png", 61, 43, [](int, int) { return kWhite; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        NineSliceSprite* panel = NineSliceSprite::create(file);
        ASSERT_NE(panel, nullptr);
        panel->setAnchorPoint(Vec2(0, 0));
        panel->setPosition(5, 5);
        panel->setContentSize(c.size);
        scene->addChild(panel);
        stepFrames(1);
        int off = 0;
        // The outermost ring of pixels is left out, so only joints inside the panel count. At its
        // own width of 61 the panel covers columns 5 to 65, and 6 to 64 are read.
        for (int y = 6; y < 5 + int(c.size.height) - 1; ++y)
            for (int x = 6; x < 5 + int(c.size.width) - 1; ++x)
                if (!colorNear(at(x + 0.5f, y + 0.5f), kWhite)) ++off;
        EXPECT_EQ(off, 0);
    }
}
