/*
 * Builds sprites and turns their current frame into a drawable mesh. Whatever the picture comes
 * from, be it a file, a texture, a rectangle or a frame name, it is reduced to a SpriteFrame and
 * ends in setSpriteFrame(SpriteFrame*), which stores the frame, sets the content size and rebuilds
 * the mesh. draw() then only submits that mesh with the frame's texture. The mesh is derived from
 * frame_, so the two must change together.
 */
#include "engine/render/Sprite.h"

#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

// The constructor is protected: a new sprite is only handed out initialised.
template <class Init>
Sprite* makeSprite(Sprite* sprite, Init init) {
    if (!init(sprite)) {
        // autorelease() has not run yet, so the failed sprite is deleted directly and the pool
        // never sees it.
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

}  // namespace

Sprite::Sprite() = default;

Sprite* Sprite::create() {
    return makeSprite(new Sprite(), [](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& file) {
    return makeSprite(new Sprite(), [&](Sprite* s) { return s->initWithFile(file); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!frame) {
        log("Sprite: no sprite frame named '%s'", frameName.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    return makeSprite(new Sprite(), [&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    if (!texture) return nullptr;
    return createWithTexture(texture, Rect(Vec2(), texture->getContentSize()));
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect, bool rotated) {
    return createWithSpriteFrame(SpriteFrame::create(texture, rect, rotated, Vec2(), rect.size));
}

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    Texture* texture = TextureCache::getInstance()->addImage(file);
    if (!texture || !init()) return false;
    setTexture(texture);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !init()) return false;
    setSpriteFrame(frame);
    return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    // Has to be stored before rebuildMesh(), which reads frame_.
    frame_ = frame;
    setContentSize(frame ? frame->getOriginalSize() : Size());
    rebuildMesh();
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!frame) {
        log("Sprite: no sprite frame named '%s'", frameName.c_str());
        return;
    }
    setSpriteFrame(frame);
}

void Sprite::setTexture(Texture* texture) {
    // The conditional has type SpriteFrame* even for a null texture, so this picks the pointer
    // overload and not the one taking a name.
    setSpriteFrame(texture ? SpriteFrame::create(texture, Rect(Vec2(), texture->getContentSize())) : nullptr);
}

void Sprite::setTexture(const std::string& file) {
    if (Texture* texture = TextureCache::getInstance()->addImage(file)) setTexture(texture);
}

void Sprite::setTextureRect(const Rect& rect) {
    // The new frame is upright and untrimmed: rotation, offset and original size of the previous
    // frame are not carried over.
    if (Texture* texture = getTexture()) setSpriteFrame(SpriteFrame::create(texture, rect));
}

const Rect& Sprite::getTextureRect() const {
    static const Rect none;
    return frame_ ? frame_->getRect() : none;
}

void Sprite::rebuildMesh() {
    mesh_.clear();
    if (!frame_) return;
    const Size& picture = frame_->getRect().size;
    const Size& original = frame_->getOriginalSize();
    // Centres the trimmed picture in the original box, then shifts it. With original 100x80,
    // picture 60x40 and offset (5,-10), the origin is (20+5, 20-10) = (25,10).
    Vec2 origin((original.width - picture.width) / 2 + frame_->getOffset().x,
                (original.height - picture.height) / 2 + frame_->getOffset().y);
    mesh_.addFramePart(*frame_, Rect(origin, picture), 0, 0, picture.width, picture.height);
}

void Sprite::draw(Renderer& renderer, const Affine& nodeToWorld) {
    if (!frame_) return;
    // Colour and opacity are read at each draw, so changing them needs no new mesh.
    mesh_.draw(renderer, frame_->getTexture(), nodeToWorld, vertexColor(getDisplayedColor(), getDisplayedOpacity()));
}

}  // namespace engine
