/*
 * Checks how labels measure, wrap, recolour and draw text, with system fonts and with a small
 * bitmap font. The tests that draw follow one path: make a HeadlessRenderer, run an empty scene,
 * add labels, step frames, then read pixels back at design points with y pointing up. The tests
 * that only measure need no renderer, because content size and line count must be right as soon as
 * the text or style changes. BitmapLabelTest adds a font and page picture written on the spot, so
 * its expected sizes and positions can be worked out by hand.
 */
#include "engine/render/Label.h"

#include "engine/render/FontCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "tests/engine/render/TestPictures.h"

using namespace engine;

namespace {

class LabelTest : public RenderTest {
protected:
    // Counts pixels in a design-space box whose colour is near `color`.
    int countPixels(HeadlessRenderer& screen, Rect box, Color4B color, int tolerance = 40) {
        // One sample is taken per design point, at its centre: a box from x 10 to 13 is read at
        // 10.5, 11.5 and 12.5. The result is a number of surface pixels only on a screen with one
        // pixel per point, as in the tests that call this.
        int count = 0;
        for (float y = box.getMinY() + 0.5f; y < box.getMaxY(); y += 1)
            for (float x = box.getMinX() + 0.5f; x < box.getMaxX(); x += 1)
                if (colorNear(screen.pixelAtPoint({x, y}), color, tolerance)) ++count;
        return count;
    }
};

TEST_F(LabelTest, SystemFontSizeIsTheSameWithOrWithoutARenderer) {
    // This label is measured before any HeadlessRenderer exists in the test. Its size is the
    // reference for the later label, which names another font and is shown at two pixels per
    // point, so neither may influence the measure.
    Label* alone = Label::createWithSystemFont("终点 Finish", "", 28);
    ASSERT_NE(alone, nullptr);
    Size measured = alone->getContentSize();
    EXPECT_GT(measured.width, 50);
    EXPECT_GT(measured.height, 20);
    EXPECT_EQ(alone->getLineCount(), 1);

    HeadlessRenderer screen(1920, 1280, Size(960, 640));  // two pixels per point
    Scene* scene = runEmptyScene();
    Label* shown = Label::createWithSystemFont("终点 Finish", "Arial", 28);
    scene->addChild(shown);
    stepFrames(2);
    EXPECT_EQ(shown->getContentSize(), measured);
    // Setting the same text and a new colour must leave the size alone; only the added "!" below
    // may widen it.
    shown->setString("终点 Finish");
    shown->setTextColor(Color4B{10, 20, 30, 255});
    EXPECT_EQ(shown->getContentSize(), measured);
    shown->setString("终点 Finish!");
    EXPECT_GT(shown->getContentSize().width, measured.width);
}

TEST_F(LabelTest, OutlineAndSizeChangeTheMeasure) {
    Label* label = Label::createWithSystemFont("No.", "", 22);
    Size plain = label->getContentSize();
    label->enableOutline(Color4B{36, 24, 25, 255}, 4);
    // An outline of 4 adds 4 points on each side, hence 8 to both width and height. Disabling it
    // must give back exactly the plain size, with nothing left over.
    EXPECT_EQ(label->getContentSize(), Size(plain.width + 8, plain.height + 8));
    label->disableOutline();
    EXPECT_EQ(label->getContentSize(), plain);
    label->setSystemFontSize(44);
    // The font size doubles from 22 to 44, but the check asks for only 1.5 times the height,
    // because font metrics need not scale exactly.
    EXPECT_GT(label->getContentSize().height, plain.height * 1.5f);
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size());
}

TEST_F(LabelTest, WrappingBreaksBetweenWordsAndBetweenChineseCharacters) {
    SystemTextStyle style;
    style.fontFile = FontCache::kSystemFontFile;
    style.fontSize = 20;
    // The style is captured by copy while no wrap width has been set. The loop below changes
    // style.wrapWidth, yet the call after the loop still measures unwrapped text thanks to that
    // copy.
    auto widthOf = [style](const std::string& text) {
        SystemText measure;
        measure.layout(text, style);  // unwrapped
        return measure.getSize().width;
    };
    struct Case {
        const char* name;
        std::string text;
        float wrapWidth;
        std::vector<std::string> lines;
    };
    // Wrap widths come from measuring the text that should just fit, plus one point of slack, so
    // the cases do not depend on the metrics of the installed font. "alpha beta gamma" at the
    // width of "alpha beta" plus 1 must give two lines, and the space at the break belongs to
    // neither. A word wider than the wrap width is the only one split inside.
    const Case cases[] = {
        {"no wrap width", "alpha beta gamma", 0, {"alpha beta gamma"}},
        {"fits", "alpha beta", widthOf("alpha beta") + 1, {"alpha beta"}},
        {"words stay whole", "alpha beta gamma", widthOf("alpha beta") + 1, {"alpha beta", "gamma"}},
        {"long word breaks", "abcdefgh", widthOf("abcd") + 1, {"abcd", "efgh"}},
        {"chinese breaks anywhere", "终点终点终点", widthOf("终点终") + 1, {"终点终", "点终点"}},
        {"newlines are kept", "one\ntwo", 0, {"one", "two"}},
        {"empty paragraph kept", "one\n\ntwo", widthOf("one") + 1, {"one", "", "two"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        style.wrapWidth = c.wrapWidth;
        SystemText text;
        ASSERT_TRUE(text.layout(c.text, style));
        EXPECT_EQ(text.getLines(), c.lines);
        if (c.wrapWidth > 0) {
            // With a wrap width, the text reports that width rounded down, not the width of its
            // longest line. This keeps the box stable whatever the words in it.
            EXPECT_EQ(text.getSize().width, std::floor(c.wrapWidth));
        }
    }
    // The label must pass its wrap width on to the layout: six characters at a width for three
    // give two lines.
    Label* label = Label::createWithSystemFont("终点终点终点", "", 20, widthOf("终点终") + 1);
    EXPECT_EQ(label->getLineCount(), 2);
}

TEST_F(LabelTest, ARecolouredTextKeepsItsLinesAndDrawsInTheNewColours) {
    // Texts drawn before are reused (a screen opening again draws the same captions):
    // a label changed afterwards must still draw what it holds now.
    HeadlessRenderer screen(300, 100);
    // Both labels start with the same text, size, wrap width and outline and are drawn once, so
    // they could share a drawn picture. Only the second is changed afterwards, which shows whether
    // the change reaches the second and spares the first.
    Scene* scene = runEmptyScene();
    struct Case {
        const char* name;
        void (*change)(Label*);
        Color4B fill, rim;
    };
    // Each change touches one colour only, so fill and rim name one new colour and one that must
    // survive. The outline case passes the same width 3 again, as another width would alter the
    // size compared below.
    const Case cases[] = {
        {"text colour", [](Label* l) { l->setTextColor(kBlue); }, kBlue, kGreen},
        {"outline colour", [](Label* l) { l->enableOutline(kRed, 3); }, kWhite, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Label* first = Label::createWithSystemFont("WW WW WW", "", 20, 60);
        Label* second = Label::createWithSystemFont("WW WW WW", "", 20, 60);
        for (Label* label : {first, second}) {
            label->enableOutline(kGreen, 3);
            label->setAnchorPoint(Vec2(0, 0));
            scene->addChild(label);
        }
        first->setPosition(10, 10);
        second->setPosition(150, 10);
        // This frame has to come before the change: it makes both labels draw in the old colours,
        // so that there is something to reuse wrongly.
        stepFrames(1);
        const Size size = second->getContentSize();
        const int lines = second->getLineCount();
        c.change(second);
        EXPECT_EQ(second->getContentSize(), size);
        EXPECT_EQ(second->getLineCount(), lines);
        stepFrames(1);
        EXPECT_GT(countPixels(screen, Rect(150, 10, size.width, size.height), c.fill), 10);
        EXPECT_GT(countPixels(screen, Rect(150, 10, size.width, size.height), c.rim), 10);
        // The ternary picks the colour that the change brought in: blue when the fill changed, red
        // when the fill is still white and the outline changed. None of it may show up in the
        // first label's box.
        EXPECT_EQ(countPixels(screen, Rect(10, 10, size.width, size.height), c.fill == kWhite ? kRed : kBlue, 30), 0)
            << "the label drawn the same way before keeps its colours";
        // Takes both labels away, so the next case does not draw over their pixels.
        scene->removeAllChildren();
    }
}

TEST_F(LabelTest, TextColourAppliesWithoutAnOutline) {
    HeadlessRenderer screen(200, 100);
    Scene* scene = runEmptyScene();
    Label* label = Label::createWithSystemFont("WWWW", "", 24);
    label->setTextColor(kRed);
    label->setAnchorPoint(Vec2(0, 0));
    label->setPosition(10, 10);
    scene->addChild(label);
    stepFrames(1);
    Size size = label->getContentSize();
    EXPECT_GT(countPixels(screen, Rect(10, 10, size.width, size.height), kRed), 20);
}

TEST_F(LabelTest, DrawsTextOutlineAndAlignment) {
    HeadlessRenderer screen(200, 100);
    Scene* scene = runEmptyScene();
    // The first line has two letters and the second eight, so the first fills about a quarter of
    // the width. That quarter lies within the outer third sampled below, on the right or on the
    // left depending on the alignment.
    Label* label = Label::createWithSystemFont("WW\nWWWWWWWW", "", 20, 0, TextHAlignment::Right);
    label->setTextColor(kRed);
    label->enableOutline(kGreen, 3);
    label->setAnchorPoint(Vec2(0, 0));
    label->setPosition(10, 10);
    scene->addChild(label);
    stepFrames(1);
    Size size = label->getContentSize();
    Rect box(10, 10, size.width, size.height);
    EXPECT_GT(countPixels(screen, box, kRed), 20);
    EXPECT_GT(countPixels(screen, box, kGreen), 20);
    // From one point right of the box to the screen's edge, every sample must be exactly black.
    // With a right edge at 150, that is 49 columns of 100 rows, or 4900 samples.
    EXPECT_EQ(countPixels(screen, Rect(box.getMaxX() + 1, 0, 200 - box.getMaxX() - 1, 100), kBlack, 0),
              int(200 - box.getMaxX() - 1) * 100);
    // The short first line sits at the right: its left part (top half) is empty.
    Rect topLeft(10, 10 + size.height / 2, size.width / 3, size.height / 2);
    Rect topRight(10 + size.width * 2 / 3, 10 + size.height / 2, size.width / 3, size.height / 2);
    EXPECT_EQ(countPixels(screen, topLeft, kRed), 0);
    EXPECT_GT(countPixels(screen, topRight, kRed), 10);

    // Changing the alignment of a label already drawn must move the short line on the next frame,
    // so the same two boxes now swap their results.
    label->setAlignment(TextHAlignment::Left);
    stepFrames(1);
    EXPECT_GT(countPixels(screen, topLeft, kRed), 10);
    EXPECT_EQ(countPixels(screen, topRight, kRed), 0);
}

// Font "digits": 'A' red 4 x 6 at (0,0), 'B' blue 4 x 6 at (4,0), '终' white at (8,0).
const char* kFont = R"(info face="Test Font" size=8 bold=0 italic=0 charset="" unicode=1
common lineHeight=8 base=6 scaleW=16 scaleH=8 pages=1 packed=0
page id=0 file="font.png"
chars count=3
char id=65   x=0 y=0 width=4 height=6 xoffset=0 yoffset=1 xadvance=5 page=0 chnl=15
char id=66   x=4 y=0 width=4 height=6 xoffset=0 yoffset=1 xadvance=5 page=0 chnl=15
char id=32456 x=8 y=0 width=4 height=6 xoffset=1 yoffset=1 xadvance=6 page=0 chnl=15
kernings count=1
kerning first=65 second=66 amount=-1
)";

class BitmapLabelTest : public LabelTest {
protected:
    // Path of the font file written for the current test; the tests load the font by this path.
    std::string fnt;
    void SetUp() override {
        LabelTest::SetUp();
        // The picture goes into the same folder as the font file, which names it without a folder.
        // Columns 0 to 3 are red, 4 to 7 blue and 8 to 11 white; the rest is transparent, so a
        // quad cut from the wrong place shows up as a wrong colour.
        files.writePng("font.png", 16, 8, [](int x, int y) {
            if (y >= 6 || x >= 12) return Color4B{0, 0, 0, 0};
            return x < 4 ? kRed : x < 8 ? kBlue : kWhite;
        });
        fnt = files.write("digits.fnt", kFont);
    }
};

TEST_F(BitmapLabelTest, MeasuresAdvancesKerningAndLines) {
    struct Case {
        const char* name;
        std::string text;
        Size size;
        int lines;
    };
    // Widths add up the xadvance values and the kerning. "AB" is 5 - 1 + 5 = 9, while "BA" has no
    // kerning pair and stays at 10. In "A?B" the unknown character leaves no gap and does not part
    // the pair, so it is 9 again. Two lines take the wider one, 9, and twice the line height, 16.
    // Empty text has no size but still counts as one line.
    const Case cases[] = {
        {"one glyph", "A", {5, 8}, 1},
        {"kerning", "AB", {9, 8}, 1},
        {"no kerning the other way", "BA", {10, 8}, 1},
        {"missing glyphs skipped", "A?B", {9, 8}, 1},
        {"chinese glyph", "终A", {11, 8}, 1},
        {"two lines", "AB\nA", {9, 16}, 2},
        {"empty", "", {0, 0}, 1},
    };
    // One label serves all the cases, so every setString must replace the earlier measure
    // completely.
    Label* label = Label::createWithBMFont(fnt, "");
    ASSERT_NE(label, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        label->setString(c.text);
        EXPECT_EQ(label->getContentSize(), c.size);
        EXPECT_EQ(label->getLineCount(), c.lines);
    }
}

TEST_F(BitmapLabelTest, DrawsGlyphQuadsWhereTheyBelong) {
    HeadlessRenderer screen(60, 60);
    Scene* scene = runEmptyScene();
    Label* label = Label::createWithBMFont(fnt, "AB\nA", TextHAlignment::Center);
    label->setAnchorPoint(Vec2(0, 0));
    label->setPosition(10, 10);
    scene->addChild(label);
    stepFrames(1);
    // Line one: y 18..26, glyphs 1 below its top: y 19..25. 'A' x 10..14, 'B' x 14..18.
    EXPECT_TRUE(colorNear(screen.pixelAtPoint({11, 22}), kRed));
    EXPECT_TRUE(colorNear(screen.pixelAtPoint({16, 22}), kBlue));
    // The point is inside the line's box but in the one-point gap that yoffset=1 leaves above the
    // glyph, so it shows the background.
    EXPECT_TRUE(colorNear(screen.pixelAtPoint({11, 25.5f}), kBlack));
    // Line two: 'A' centred: slack 4 -> x 12..16, y 11..17.
    EXPECT_TRUE(colorNear(screen.pixelAtPoint({11, 14}), kBlack));
    EXPECT_TRUE(colorNear(screen.pixelAtPoint({13, 14}), kRed));
    EXPECT_TRUE(colorNear(screen.pixelAtPoint({15.5f, 14}), kRed));
    // The node colour multiplies the glyphs.
    label->setColor(Color3B{0, 0, 0});
    stepFrames(1);
    EXPECT_TRUE(colorNear(screen.pixelAtPoint({13, 14}), kBlack));
}

TEST_F(BitmapLabelTest, MalformedFontsGiveNoLabel) {
    // These three lines form a valid font when joined. Each ends with its own newline, so a case
    // can leave one out or put a spoilt one in its place.
    std::string common = "common lineHeight=8 base=6 scaleW=16 scaleH=8 pages=1\n";
    std::string page = "page id=0 file=\"font.png\"\n";
    std::string glyph = "char id=65 x=0 y=0 width=4 height=6 xoffset=0 yoffset=1 xadvance=5 page=0\n";
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"empty file", ""},
        {"no common line", page + glyph},
        {"zero line height", "common lineHeight=0 base=0\n" + page + glyph},
        {"no page", common + glyph},
        {"page picture missing", common + "page id=0 file=\"gone.png\"\n" + glyph},
        {"glyph on a missing page", common + page +
                                        "char id=65 x=0 y=0 width=4 height=6 xoffset=0 yoffset=1 "
                                        "xadvance=5 page=3\n"},
        {"bad number", common + page + "char id=65 x=zero y=0 width=4 height=6 xoffset=0 yoffset=1 xadvance=5\n"},
        {"missing field", common + page + "char id=65 x=0 y=0 width=4 xoffset=0 yoffset=1 xadvance=5\n"},
        {"bad kerning", common + page + glyph + "kerning first=65 second=B amount=-1\n"},
        {"absurd page id", common + "page id=999999999 file=\"font.png\"\n" + glyph},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case's index in the array gives each font its own file name. Fonts are shared by
        // path, so one name for all the cases could let an earlier load answer for a later one.
        std::string file = files.write(std::string("bad") + std::to_string(&c - cases) + ".fnt", c.text);
        EXPECT_EQ(Label::createWithBMFont(file, "A"), nullptr);
    }
    EXPECT_EQ(Label::createWithBMFont(files.path() + "/missing.fnt", "A"), nullptr);
}

TEST_F(BitmapLabelTest, FontsAreSharedAndKeepTheirPages) {
    Label* first = Label::createWithBMFont(fnt, "A");
    // Emptying the texture cache between the two labels shows that the font does not need the
    // cache to keep its page pictures: a second label can still be made from it.
    TextureCache::getInstance()->removeAllTextures();
    Label* second = Label::createWithBMFont(fnt, "AB");
    ASSERT_NE(second, nullptr);
    // Compares the two results themselves, not their contents: loading one path twice must yield
    // the same font.
    EXPECT_EQ(BitmapFont::load(fnt), BitmapFont::load(fnt));
    EXPECT_EQ(first->getContentSize(), Size(5, 8));
}

}  // namespace
