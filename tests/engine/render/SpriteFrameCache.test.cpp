/*
 * Checks how sprite sheets described by plists become named frames, and how those frames then
 * draw. A test writes its plist and PNG into the fixture's temporary folder, loads them through
 * the shared SpriteFrameCache, then inspects the frames or reads pixels back from a headless
 * screen. The cache is a single shared instance, so the tests rely on the base fixture emptying it
 * before and after each of them. The expected colours follow from one small picture function, so
 * changing it shifts the drawing tests too.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/render/NineSliceSprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "tests/engine/render/TestPictures.h"

using namespace engine;

namespace {

// Both fragments are pasted in unescaped, so they must be well-formed runs of key and value
// elements. Empty metadata still leaves an empty metadata dictionary in the result.
std::string sheetPlist(const std::string& frames, const std::string& metadata) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>frames</key><dict>)" +
           frames + "</dict><key>metadata</key><dict>" + metadata + "</dict></dict></plist>";
}

// Four entries: an untrimmed frame, a turned one, a trimmed one and one whose rect cannot be
// parsed. The turned frame gives its size upright, 20 x 10, although it covers 10 x 20 pixels of
// the sheet.
const char* kFormat2Frames = R"(
  <key>plain.png</key><dict>
    <key>frame</key><string>{{0,0},{10,20}}</string>
    <key>offset</key><string>{0,0}</string>
    <key>rotated</key><false/>
    <key>sourceColorRect</key><string>{{0,0},{10,20}}</string>
    <key>sourceSize</key><string>{10,20}</string>
  </dict>
  <key>turned.png</key><dict>
    <key>frame</key><string>{{10,0},{20,10}}</string>
    <key>offset</key><string>{0,0}</string>
    <key>rotated</key><true/>
    <key>sourceSize</key><string>{20,10}</string>
  </dict>
  <key>trimmed.png</key><dict>
    <key>frame</key><string>{{20,20},{4,6}}</string>
    <key>offset</key><string>{3,-2}</string>
    <key>rotated</key><false/>
    <key>sourceSize</key><string>{10,12}</string>
  </dict>
  <key>broken.png</key><dict>
    <key>frame</key><string>nonsense</string>
  </dict>)";

// A 32 x 32 sheet: "plain" is left red/blue halves (top/bottom) at (0,0,10,20);
// "turned" is a 20 x 10 picture (left half green, right half white) stored
// turned clockwise as 10 x 20 pixels at (10,0): its left half is the top of the region.
Color4B sheetPixel(int x, int y) {
    if (x < 10 && y < 20) return y < 10 ? kRed : kBlue;
    // Turning this region back counter-clockwise brings its top rows to the left, so green ends up
    // on the left and white on the right.
    if (x >= 10 && x < 20 && y < 20) return y < 10 ? kGreen : kWhite;
    // The rest is transparent, including the area of the trimmed frame at (20,20), so that frame
    // has no colour to test by.
    return {0, 0, 0, 0};
}

class SpriteFrameCacheTest : public RenderTest {
protected:
    SpriteFrameCache& cache = *SpriteFrameCache::getInstance();
    std::string sheet;

    void SetUp() override {
        // The base goes first because it creates the clean state, with empty caches, that the
        // sheet is then written for.
        RenderTest::SetUp();
        files.writePng("sheet.png", 32, 32, sheetPixel);
        // The texture is named without a folder, so the plist has to lie beside sheet.png.
        sheet = files.write("sheet.plist", sheetPlist(kFormat2Frames,
                                                      "<key>format</key><integer>2</integer>"
                                                      "<key>textureFileName</key><string>sheet.png</string>"));
    }
};

TEST_F(SpriteFrameCacheTest, ReadsRectRotationOffsetAndSourceSize) {
    ASSERT_TRUE(cache.addSpriteFramesWithFile(sheet));
    struct Case {
        const char* name;
        Rect rect;
        bool rotated;
        Vec2 offset;
        Size original;
    };
    const Case cases[] = {
        {"plain.png", {0, 0, 10, 20}, false, {0, 0}, {10, 20}},
        {"turned.png", {10, 0, 20, 10}, true, {0, 0}, {20, 10}},
        {"trimmed.png", {20, 20, 4, 6}, false, {3, -2}, {10, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteFrame* frame = cache.getSpriteFrameByName(c.name);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getRect(), c.rect);
        EXPECT_EQ(frame->isRotated(), c.rotated);
        EXPECT_EQ(frame->getOffset(), c.offset);
        EXPECT_EQ(frame->getOriginalSize(), c.original);
        // 32 is the width of the whole sheet: a frame refers to the sheet's texture and does not
        // cut out its own.
        EXPECT_EQ(frame->getTexture()->getPixelsWide(), 32);
    }
    // An unreadable rect costs only its own entry; the load above still succeeded and the other
    // three frames are there.
    EXPECT_EQ(cache.getSpriteFrameByName("broken.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, ReadsTheNewerKeysAndPlainNumbers) {
    struct Case {
        const char* name;
        std::string frames;
        int format;
    };
    // Both cases spell the same frame, one with string rects and one with plain numbers, so a
    // single set of expectations serves them. Only the format 3 entry carries a rotation flag,
    // which is why the expected rotation is worked out from the format number.
    const Case cases[] = {
        {"format 3", R"(<key>f</key><dict>
            <key>textureRect</key><string>{{10,0},{20,10}}</string>
            <key>spriteOffset</key><string>{1,2}</string>
            <key>textureRotated</key><true/>
            <key>spriteSourceSize</key><string>{22,14}</string></dict>)",
         3},
        {"format 0", R"(<key>f</key><dict>
            <key>x</key><integer>10</integer><key>y</key><integer>0</integer>
            <key>width</key><integer>20</integer><key>height</key><integer>10</integer>
            <key>offsetX</key><real>1</real><key>offsetY</key><real>2</real>
            <key>originalWidth</key><integer>22</integer><key>originalHeight</key><integer>14</integer></dict>)",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases reuse the file name and the frame name "f", so without this the second could
        // be answered with the first one's frame.
        cache.removeSpriteFrames();
        std::string file = files.write(
            "v.plist", sheetPlist(c.frames, "<key>format</key><integer>" + std::to_string(c.format) +
                                                "</integer><key>textureFileName</key><string>sheet.png</string>"));
        ASSERT_TRUE(cache.addSpriteFramesWithFile(file));
        SpriteFrame* frame = cache.getSpriteFrameByName("f");
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getRect(), Rect(10, 0, 20, 10));
        EXPECT_EQ(frame->isRotated(), c.format == 3);
        EXPECT_EQ(frame->getOffset(), Vec2(1, 2));
        EXPECT_EQ(frame->getOriginalSize(), Size(22, 14));
    }
}

TEST_F(SpriteFrameCacheTest, FramesDrawUprightAndTrimmedAtTheirOffset) {
    HeadlessRenderer screen(100, 100);
    ASSERT_TRUE(cache.addSpriteFramesWithFile(sheet));
    Scene* scene = runEmptyScene();
    Sprite* plain = Sprite::createWithSpriteFrameName("plain.png");
    plain->setPosition(20, 50);
    Sprite* turned = Sprite::createWithSpriteFrameName("turned.png");
    turned->setPosition(60, 50);
    scene->addChild(plain);
    scene->addChild(turned);
    stepFrames(1);
    EXPECT_EQ(turned->getContentSize(), Size(20, 10));
    // The sprite is centred on its position and y grows upwards, so it covers x 15..25 and y
    // 40..60, with the red top half above y 50.
    EXPECT_TRUE(colorNear(screen.pixelAtPoint({20, 55}), kRed));
    EXPECT_TRUE(colorNear(screen.pixelAtPoint({20, 45}), kBlue));
    // Drawn upright, the turned frame covers x 50..70 and y 45..55, changing from green to white
    // at x 60.
    EXPECT_TRUE(colorNear(screen.pixelAtPoint({55, 50}), kGreen));
    EXPECT_TRUE(colorNear(screen.pixelAtPoint({65, 50}), kWhite));
    // Two units above the upright picture. A frame drawn still turned would reach from y 40 to 60
    // and colour this point.
    EXPECT_TRUE(colorNear(screen.pixelAtPoint({60, 57}), kBlack));

    // The trimmed 4 x 6 picture sits 3 right and 2 down of the 10 x 12 box's centre.
    SpriteFrame* source = cache.getSpriteFrameByName("plain.png");
    // Cut from the red part of the sheet, because the sheet's own trimmed frame shows transparent
    // pixels that could not be told from the background.
    SpriteFrame* trimmed =
        SpriteFrame::create(source->getTexture(), Rect(0, 0, 4, 6), false, Vec2(3, -2), Size(10, 12));
    Sprite* sprite = Sprite::createWithSpriteFrame(trimmed);
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setPosition(10, 10);
    scene->addChild(sprite);
    stepFrames(1);
    EXPECT_EQ(sprite->getContentSize(), Size(10, 12));
    // Picture box: x 10 + 3 + 3 = 16..20, y 10 + 3 - 2 = 11..17.
    EXPECT_TRUE(colorNear(screen.pixelAtPoint({17, 16}), kRed));
    // Inside the 10 x 12 content box but left of the picture, so the trimmed margin must stay
    // empty.
    EXPECT_TRUE(colorNear(screen.pixelAtPoint({15, 14}), kBlack));
    // Half a unit under the picture's lower edge at y 11, yet still inside the box, which starts
    // at y 10.
    EXPECT_TRUE(colorNear(screen.pixelAtPoint({17, 10.5f}), kBlack));
}

TEST_F(SpriteFrameCacheTest, NineSliceOfATurnedFrameStretchesUpright) {
    HeadlessRenderer screen(100, 100);
    ASSERT_TRUE(cache.addSpriteFramesWithFile(sheet));
    Scene* scene = runEmptyScene();
    // The 20 x 10 picture: green left half, white right half; caps 5 wide.
    NineSliceSprite* panel = NineSliceSprite::createWithSpriteFrameName("turned.png", Rect(5, 2, 10, 6));
    ASSERT_NE(panel, nullptr);
    panel->setAnchorPoint(Vec2(0, 0));
    panel->setPosition(10, 10);
    // Widening from 20 to 40 keeps the 5-wide caps and stretches the 10-wide centre to 30, x
    // 15..45. The colour changes in the middle of that centre, so green ends and white begins at x
    // 30.
    panel->setContentSize(Size(40, 10));
    scene->addChild(panel);
    stepFrames(1);
    struct Case {
        float x;
        Color4B color;
    };
    // 12 and 48 fall in the caps, 22 and 38 in the stretched centre, and 51 just beyond the right
    // edge at 50.
    const Case cases[] = {{12, kGreen}, {22, kGreen}, {38, kWhite}, {48, kWhite}, {51, kBlack}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_TRUE(colorNear(screen.pixelAtPoint({c.x, 15}), c.color));
    }
}

TEST_F(SpriteFrameCacheTest, BadSheetsAddNothingAndSayWhy) {
    // No lost.png is written, so the texture is what fails here. The missing format key is not the
    // cause, since a sheet with empty metadata loads in the next test.
    std::string noTexture =
        files.write("lost.plist", sheetPlist(kFormat2Frames, "<key>textureFileName</key><string>lost.png</string>"));
    struct Case {
        const char* name;
        std::string file;
    };
    // The case without a frames dictionary names a texture that does exist, so the array in place
    // of the dictionary is what makes it fail.
    const Case cases[] = {
        {"missing plist", files.path() + "/none.plist"},
        {"malformed plist", files.write("bad.plist", "<plist><dict><key>frames</key></plist>")},
        {"no frames dictionary",
         files.write("empty.plist",
                     "<plist><dict><key>frames</key><array/><key>metadata</key><dict>"
                     "<key>textureFileName</key><string>sheet.png</string></dict></dict></plist>")},
        {"texture missing", noTexture},
        {"top level not a dictionary", files.write("array.plist", "<plist><array/></plist>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(cache.addSpriteFramesWithFile(c.file));
        // A failed file must not count as loaded, or callers would take its frames to be present.
        EXPECT_FALSE(cache.isSpriteFramesWithFileLoaded(c.file));
        EXPECT_EQ(cache.getSpriteFrameByName("plain.png"), nullptr);
    }
}

TEST_F(SpriteFrameCacheTest, TextureNameDefaultsToThePlistsName) {
    // With no texture named, sheet2.plist leads to sheet2.png in the same folder.
    std::string file = files.write("sheet2.plist", sheetPlist(kFormat2Frames, ""));
    files.writePng("sheet2.png", 32, 32, sheetPixel);
    ASSERT_TRUE(cache.addSpriteFramesWithFile(file));
    EXPECT_NE(cache.getSpriteFrameByName("plain.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, RemovingASheetKeepsFramesInUseAndOthersFrames) {
    ASSERT_TRUE(cache.addSpriteFramesWithFile(sheet));
    // Held by a RefPtr because the sprite has no parent and the pool is drained further down.
    RefPtr<Sprite> sprite = Sprite::createWithSpriteFrameName("plain.png");
    SpriteFrame* own = SpriteFrame::create(cache.getSpriteFrameByName("plain.png")->getTexture(), Rect(0, 0, 2, 2));
    cache.addSpriteFrame(own, "turned.png");  // replaces the sheet's frame of that name

    cache.removeSpriteFramesFromFile(sheet);
    EXPECT_EQ(cache.getSpriteFrameByName("plain.png"), nullptr);
    // Removal looks at which frame the sheet added, not at the name alone, so the replacement
    // under the same name stays.
    EXPECT_EQ(cache.getSpriteFrameByName("turned.png"), own);
    EXPECT_FALSE(cache.isSpriteFramesWithFileLoaded(sheet));
    // The sprite still holds its frame and texture.
    TextureCache::getInstance()->removeAllTextures();
    // Autoreleased objects live until the pool drains; without this the checks below could pass
    // even for a sprite that owned nothing.
    AutoreleasePool::current().drain();
    ASSERT_NE(sprite->getSpriteFrame(), nullptr);
    EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 32);
    // Adding again brings the frames back.
    EXPECT_TRUE(cache.addSpriteFramesWithFile(sheet));
    EXPECT_NE(cache.getSpriteFrameByName("plain.png"), nullptr);
}

}  // namespace
