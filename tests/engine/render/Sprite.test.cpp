/*
 * Builds small scenes of sprites, draws them on a 100 by 100 headless screen and compares single
 * pixels with the expected colours. Pictures are written as PNG files by the test and loaded
 * through the engine, so loading, placing and blending are all covered. A test adds nodes to the
 * scene, steps a frame and only then reads pixels, since changes show once a frame has been drawn.
 * Table-driven tests empty the scene before each case so that nothing drawn earlier remains.
 * Sample points lie inside or just outside a picture's edges.
 */
#include "engine/render/Sprite.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "tests/engine/render/TestPictures.h"

using namespace engine;

namespace {

// 20 x 20: top-left red, top-right green, bottom-left blue, bottom-right white.
Color4B quadrantColor(int x, int y) {
    // Here y counts down from the top of the picture, while positions on the screen count it
    // upwards.
    if (y < 10) return x < 10 ? kRed : kGreen;
    return x < 10 ? kBlue : kWhite;
}

class SpriteDrawing : public RenderTest {
protected:
    std::unique_ptr<HeadlessRenderer> screen;
    // A plain pointer that this fixture does not delete. It is set anew in SetUp, so no test sees
    // nodes of another.
    Scene* scene = nullptr;

    void SetUp() override {
        RenderTest::SetUp();
        screen = std::make_unique<HeadlessRenderer>(100, 100);
        scene = runEmptyScene();
    }

    // The position is the sprite's middle unless a test changes the anchor: size 20 at x 45 covers
    // 35 to 55.
    Sprite* solidSprite(const std::string& name, Color4B color, float x, float y, int size = 20) {
        Sprite* sprite = Sprite::create(files.writeSolidPng(name, size, size, color));
        sprite->setPosition(x, y);
        return sprite;
    }

    Color4B at(float x, float y) { return screen->pixelAtPoint(Vec2(x, y)); }
};

TEST_F(SpriteDrawing, LaterOrHigherZDrawsOnTop) {
    struct Case {
        const char* name;
        int redZ, blueZ;
        Color4B overlap;
    };
    // In the last case blue is added later but has the lower z, so red covers it: the order of
    // adding counts only between equal z.
    const Case cases[] = {
        {"blue above by z", 0, 1, kBlue},
        {"red above by z", 1, 0, kRed},
        {"same z: added later on top", 0, 0, kBlue},
        {"negative z below the parent's later child", -1, -2, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        // Red covers x 35..55, blue 45..65.
        scene->addChild(solidSprite("red.png", kRed, 45, 50), c.redZ);
        scene->addChild(solidSprite("blue.png", kBlue, 55, 50), c.blueZ);
        stepFrames(1);
        // Red alone covers x 38, blue alone x 62, and both cover x 50; the point at y 80 is above
        // both sprites and must stay background.
        EXPECT_TRUE(colorNear(at(38, 50), kRed));
        EXPECT_TRUE(colorNear(at(62, 50), kBlue));
        EXPECT_TRUE(colorNear(at(50, 50), c.overlap));
        EXPECT_TRUE(colorNear(at(50, 80), kBlack));
    }
}

TEST_F(SpriteDrawing, ColourLayerIsTheBackground) {
    scene->addChild(LayerColor::create(Color4B{0, 255, 0, 255}), -1);
    scene->addChild(solidSprite("red.png", kRed, 50, 50));
    stepFrames(1);
    EXPECT_TRUE(colorNear(at(50, 50), kRed));
    // Points near two opposite corners show that the layer fills the screen without being given a
    // size.
    EXPECT_TRUE(colorNear(at(5, 5), kGreen));
    EXPECT_TRUE(colorNear(at(95, 95), kGreen));
}

TEST_F(SpriteDrawing, RotationAndFlipsMoveTheQuadrants) {
    struct Case {
        const char* name;
        float rotation;
        bool flipX, flipY;
        Color4B topLeft, topRight, bottomLeft, bottomRight;
    };
    // A clockwise quarter turn brings the bottom left quadrant to the top left. The last case
    // fixes the order: flipping gives green and red over white and blue, and turning that puts
    // white at the top left. Turning first and flipping afterwards would put red there.
    const Case cases[] = {
        {"upright", 0, false, false, kRed, kGreen, kBlue, kWhite},
        {"90 clockwise", 90, false, false, kBlue, kRed, kWhite, kGreen},
        {"180", 180, false, false, kWhite, kBlue, kGreen, kRed},
        {"-90 is counter-clockwise", -90, false, false, kGreen, kWhite, kRed, kBlue},
        {"flip x", 0, true, false, kGreen, kRed, kWhite, kBlue},
        {"flip y", 0, false, true, kBlue, kWhite, kRed, kGreen},
        {"flip x then 90 clockwise", 90, true, false, kWhite, kGreen, kBlue, kRed},
    };
    std::string file = files.writePng("quadrants.png", 20, 20, quadrantColor);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        Sprite* sprite = Sprite::create(file);
        sprite->setPosition(50, 50);
        sprite->setRotation(c.rotation);
        sprite->setFlippedX(c.flipX);
        sprite->setFlippedY(c.flipY);
        scene->addChild(sprite);
        stepFrames(1);
        // The samples are the middles of the quadrants, 5 points from the centre each way, clear
        // of the seams where filtering may mix colours. The last one, at y 65, is past the top
        // edge at 60.
        EXPECT_TRUE(colorNear(at(45, 55), c.topLeft));
        EXPECT_TRUE(colorNear(at(55, 55), c.topRight));
        EXPECT_TRUE(colorNear(at(45, 45), c.bottomLeft));
        EXPECT_TRUE(colorNear(at(55, 45), c.bottomRight));
        EXPECT_TRUE(colorNear(at(50, 65), kBlack));
    }
}

TEST_F(SpriteDrawing, AnchorPlacesThePicture) {
    struct Case {
        Vec2 anchor;
        Vec2 inside, outside;
    };
    // The anchor is the part of the picture that sits at (50, 50), and it may lie outside it: with
    // -0.5 the left edge is half a width further right, at 60, so x 61 is red and x 59 is not.
    const Case cases[] = {
        {{0.5f, 0.5f}, {41, 41}, {39, 50}},
        {{0, 0}, {51, 51}, {49, 55}},
        {{1, 1}, {31, 31}, {51, 45}},
        {{-0.5f, 0}, {61, 55}, {59, 55}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "anchor " << c.anchor.x << "," << c.anchor.y);
        scene->removeAllChildren();
        Sprite* sprite = solidSprite("red.png", kRed, 50, 50);
        sprite->setAnchorPoint(c.anchor);
        scene->addChild(sprite);
        stepFrames(1);
        EXPECT_TRUE(colorNear(at(c.inside.x, c.inside.y), kRed));
        EXPECT_TRUE(colorNear(at(c.outside.x, c.outside.y), kBlack));
    }
}

TEST_F(SpriteDrawing, ColourAndOpacityMultiplyAndBlend) {
    struct Case {
        const char* name;
        Color3B color;
        uint8_t opacity;
        Color4B background;
        Color4B expected;
    };
    // Opacity weighs the sprite against what is behind it. Over green, white at 128 gives 128 in
    // red and blue, while green gets 128 + 127 = 255. Blue at 64 over red leaves 255 - 64 = 191 of
    // the red.
    const Case cases[] = {
        {"opaque white", Color3B::WHITE, 255, kBlack, kWhite},
        {"colour multiplies", Color3B{255, 0, 0}, 255, kBlack, kRed},
        {"half over black", Color3B::WHITE, 128, kBlack, {128, 128, 128, 255}},
        {"half over green", Color3B::WHITE, 128, kGreen, {128, 255, 128, 255}},
        {"invisible", Color3B::WHITE, 0, kGreen, kGreen},
        {"tinted and faded", Color3B{0, 0, 255}, 64, kRed, {191, 0, 64, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        scene->addChild(LayerColor::create(c.background), -1);
        Sprite* sprite = solidSprite("white.png", kWhite, 50, 50);
        sprite->setColor(c.color);
        sprite->setOpacity(c.opacity);
        scene->addChild(sprite);
        stepFrames(1);
        EXPECT_TRUE(colorNear(at(50, 50), c.expected));
    }
}

TEST_F(SpriteDrawing, PictureAlphaBlendsStraight) {
    // Half-transparent red texels over a green layer.
    std::string file = files.writeSolidPng("halfred.png", 20, 20, Color4B{255, 0, 0, 128});
    scene->addChild(LayerColor::create(kGreen), -1);
    Sprite* sprite = Sprite::create(file);
    sprite->setPosition(50, 50);
    scene->addChild(sprite);
    stepFrames(1);
    // Red is weighted by its alpha when drawn, giving 128, and 127 of the green remains. If the
    // texels were taken as already multiplied, red would stay at 255.
    EXPECT_TRUE(colorNear(at(50, 50), {128, 127, 0, 255}, 3));
}

TEST_F(SpriteDrawing, CascadedOpacityFadesChildren) {
    Node* parent = Node::create();
    // The parent draws nothing itself; with cascading on, its 128 carries over to the white child,
    // which over black gives a grey of 128.
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(128);
    parent->addChild(solidSprite("white.png", kWhite, 50, 50));
    scene->addChild(parent);
    stepFrames(1);
    EXPECT_TRUE(colorNear(at(50, 50), {128, 128, 128, 255}));
}

TEST_F(SpriteDrawing, ChildOfScaledParentIsScaled) {
    Node* parent = Node::create();
    parent->setPosition(20, 20);
    parent->setScale(2);
    // 10 x 10 centred at (10, 10) in the parent: (30..50) in the world.
    parent->addChild(solidSprite("red.png", kRed, 10, 10, 10));
    scene->addChild(parent);
    stepFrames(1);
    // The child covers 5 to 15 in the parent, which becomes 20 + 2 * 5 = 30 to 20 + 2 * 15 = 50.
    // Samples one point either side of these edges show that both its offset and its size are
    // doubled.
    EXPECT_TRUE(colorNear(at(31, 31), kRed));
    EXPECT_TRUE(colorNear(at(49, 49), kRed));
    EXPECT_TRUE(colorNear(at(29, 40), kBlack));
    EXPECT_TRUE(colorNear(at(40, 51), kBlack));
}

TEST_F(SpriteDrawing, MissingPicturesDrawNothing) {
    EXPECT_EQ(Sprite::create(files.path() + "/missing.png"), nullptr);
    EXPECT_EQ(Sprite::create(files.write("broken.png", "not a picture")), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("no such frame"), nullptr);
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);

    // Unlike the failed creations above, a sprite created without a picture is a real node: it can
    // be added and drawn, and its size is zero.
    Sprite* empty = Sprite::create();
    empty->setPosition(50, 50);
    scene->addChild(empty);
    Sprite* kept = solidSprite("red.png", kRed, 50, 50);
    // A setter that finds no picture must leave the sprite as it was, so red is still drawn at its
    // full 20 by 20.
    kept->setSpriteFrame("no such frame");
    kept->setTexture(files.path() + "/missing.png");
    scene->addChild(kept);
    stepFrames(1);
    EXPECT_EQ(empty->getContentSize(), Size());
    EXPECT_TRUE(colorNear(at(50, 50), kRed));
    EXPECT_EQ(kept->getContentSize(), Size(20, 20));
}

TEST_F(SpriteDrawing, TextureRectShowsPartOfThePicture) {
    Texture* texture = TextureCache::getInstance()->addImage(files.writePng("quadrants.png", 20, 20, quadrantColor));
    // The rectangle is measured from the picture's top left with y downwards, so (10, 10) begins
    // the bottom right quadrant.
    Sprite* sprite = Sprite::createWithTexture(texture, Rect(10, 10, 10, 10));  // the white quadrant
    sprite->setPosition(50, 50);
    scene->addChild(sprite);
    stepFrames(1);
    EXPECT_EQ(sprite->getContentSize(), Size(10, 10));
    EXPECT_TRUE(colorNear(at(50, 50), kWhite));
    // The part is 10 high and ends at y 55; the whole picture would have reached 60 and covered
    // this point.
    EXPECT_TRUE(colorNear(at(50, 57), kBlack));
    // Changed after the sprite has been drawn once, so the next frame must not reuse the old
    // texture coordinates.
    sprite->setTextureRect(Rect(0, 0, 10, 10));
    stepFrames(1);
    EXPECT_TRUE(colorNear(at(50, 50), kRed));
}

}  // namespace
