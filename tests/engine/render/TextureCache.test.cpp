/*
 * Checks that a picture file is loaded once and that dropping textures from the cache does not
 * take them away from their users. Textures are reference counted: the cache is one owner, while
 * sprites, frames and RefPtrs are others. Autoreleased references last until the pool drains, so
 * the tests step a frame or drain it before asking for unused textures to go.
 */
#include "engine/render/TextureCache.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "tests/engine/render/TestPictures.h"

using namespace engine;

namespace {

using TextureCacheTest = RenderTest;

TEST_F(TextureCacheTest, LoadsEachPictureOnce) {
    TextureCache& cache = *TextureCache::getInstance();
    std::string file = files.writeSolidPng("a.png", 3, 5, kRed);
    Texture* first = cache.addImage(file);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPixelsWide(), 3);
    EXPECT_EQ(first->getPixelsHigh(), 5);
    EXPECT_EQ(cache.addImage(file), first);
    EXPECT_EQ(cache.getTextureForKey(file), first);
    EXPECT_EQ(cache.addImage(files.path() + "/none.png"), nullptr);
    // This file exists but holds no readable picture; the next check makes sure the failure left
    // nothing under its path.
    EXPECT_EQ(cache.addImage(files.write("bad.png", "\x89PNG broken")), nullptr);
    EXPECT_EQ(cache.getTextureForKey(files.path() + "/bad.png"), nullptr);
}

TEST_F(TextureCacheTest, DroppingTexturesNeverFreesOnesInUse) {
    HeadlessRenderer screen(40, 40);
    TextureCache& cache = *TextureCache::getInstance();
    std::string usedFile = files.writeSolidPng("used.png", 10, 10, kRed);
    std::string framedFile = files.writeSolidPng("framed.png", 10, 10, kBlue);
    std::string idleFile = files.writeSolidPng("idle.png", 10, 10, kGreen);
    Scene* scene = runEmptyScene();
    Sprite* sprite = Sprite::create(usedFile);
    sprite->setPosition(10, 20);
    scene->addChild(sprite);
    // No sprite shows this picture yet, so only the frame keeps its texture in use.
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(cache.addImage(framedFile), Rect(0, 0, 10, 10)),
                                                    "framed");
    cache.addImage(idleFile);
    stepFrames(1);  // drains the pool: only real owners remain

    struct Case {
        const char* name;
        void (TextureCache::*drop)();
    };
    // The order matters: dropping the unused ones first shows idle.png going while the others are
    // in use, and dropping all then empties the cache altogether.
    const Case cases[] = {{"unused", &TextureCache::removeUnusedTextures}, {"all", &TextureCache::removeAllTextures}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (cache.*c.drop)();
        EXPECT_EQ(cache.getTextureForKey(idleFile), nullptr);
        stepFrames(1);
        EXPECT_TRUE(colorNear(screen.pixelAtPoint({10, 20}), kRed));
        // Made anew in each round from the frame alone, which must still carry its texture after
        // the texture cache has let go of it.
        Sprite* framed = Sprite::createWithSpriteFrameName("framed");
        ASSERT_NE(framed, nullptr);
        EXPECT_EQ(framed->getTexture()->getPixelsWide(), 10);
    }
    EXPECT_EQ(cache.getTextureForKey(usedFile), nullptr);  // "all" let go of it; the sprite keeps it
    EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 10);
}

TEST_F(TextureCacheTest, UnusedDropKeepsTexturesOthersHold) {
    TextureCache& cache = *TextureCache::getInstance();
    std::string file = files.writeSolidPng("kept.png", 2, 2, kRed);
    RefPtr<Texture> held = cache.addImage(file);
    // Clears pending pool references, so that the RefPtr is the only owner besides the cache and
    // the check tests that owner.
    AutoreleasePool::current().drain();
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.getTextureForKey(file), held.get());
    // Leaves the cache as the sole owner, so the same call that kept the texture now removes it.
    held.reset();
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.getTextureForKey(file), nullptr);
}

}  // namespace
