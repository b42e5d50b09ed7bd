/*
 * Builds and draws a mesh of up to nine quads that fits a picture to the node's content size.
 * Changing the frame, the insets or the size ends in rebuildMesh(); setSpriteFrame() gets there
 * through setContentSize(), so the frame must be stored before the size is set. cutAxis() computes
 * the cuts for each axis and the grid loop pairs them, while draw() only passes the finished mesh
 * on.
 */
#include "engine/render/NineSliceSprite.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// Cut positions along one axis: picture [0, startCap, size - endCap, size] and
// the matching node positions for the target length.
struct Cuts {
    float picture[4];
    float node[4];
};

// A picture 30 wide with a cap of 10 and a middle of 10 is cut at 0, 10, 20, 30; for a target of
// 100 the node cuts are 0, 10, 90, 100. For a target of 10 the caps, 20 together, are halved,
// which gives 0, 5, 5, 10.
Cuts cutAxis(float pictureSize, float startCap, float middle, float target) {
    startCap = std::clamp(startCap, 0.0f, pictureSize);
    // Relies on startCap being clamped already: std::clamp needs an upper bound that is not below
    // the lower one.
    float endCap = std::clamp(pictureSize - startCap - middle, 0.0f, pictureSize - startCap);
    float caps = startCap + endCap;
    float shrink = caps > target && caps > 0 ? target / caps : 1.0f;
    return {{0, startCap, pictureSize - endCap, pictureSize}, {0, startCap * shrink, target - endCap * shrink, target}};
}

}  // namespace

NineSliceSprite::NineSliceSprite() = default;

NineSliceSprite* NineSliceSprite::create(const std::string& file, const Rect& capInsets) {
    Texture* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) return nullptr;
    return createWithSpriteFrame(SpriteFrame::create(texture, Rect(Vec2(), texture->getContentSize())), capInsets);
}

NineSliceSprite* NineSliceSprite::createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!frame) {
        log("NineSliceSprite: no sprite frame named '%s'", frameName.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame, capInsets);
}

NineSliceSprite* NineSliceSprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) return nullptr;
    auto* sprite = new NineSliceSprite();
    if (!sprite->initWithSpriteFrame(frame, capInsets)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

bool NineSliceSprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool NineSliceSprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!init()) return false;
    // Stored first, because setSpriteFrame() already builds the mesh from it.
    capInsets_ = capInsets;
    setSpriteFrame(frame);
    return true;
}

void NineSliceSprite::setSpriteFrame(SpriteFrame* frame) {
    frame_ = frame;
    setContentSize(frame ? frame->getRect().size : Size());
}

void NineSliceSprite::setCapInsets(const Rect& capInsets) {
    capInsets_ = capInsets;
    rebuildMesh();
}

void NineSliceSprite::setContentSize(const Size& size) {
    // The base class stores the size that rebuildMesh() reads, so this goes first.
    Node::setContentSize(size);
    rebuildMesh();
}

void NineSliceSprite::rebuildMesh() {
    mesh_.clear();
    if (!frame_) return;
    const Size& picture = frame_->getRect().size;
    const Size& target = getContentSize();
    Rect insets = capInsets_;
    // One side without extent is enough to drop the insets on both axes and cut in thirds.
    if (insets.size.width <= 0 || insets.size.height <= 0)
        insets = Rect(picture.width / 3, picture.height / 3, picture.width / 3, picture.height / 3);
    Cuts across = cutAxis(picture.width, insets.origin.x, insets.size.width, target.width);
    Cuts down = cutAxis(picture.height, insets.origin.y, insets.size.height, target.height);
    for (int row = 0; row < 3; ++row) {
        // Picture rows run down from the top; node rows run up from the bottom.
        float v = down.picture[row], height = down.picture[row + 1] - v;
        // For a target height of 100 with caps of 10, row 0 covers y from 90 to 100 and row 2 from
        // 0 to 10.
        float top = target.height - down.node[row], bottom = target.height - down.node[row + 1];
        for (int column = 0; column < 3; ++column) {
            float u = across.picture[column], width = across.picture[column + 1] - u;
            float left = across.node[column], right = across.node[column + 1];
            // Cells without area are left out, such as the middle ones when the caps shrink to
            // fill the target.
            if (right <= left || top <= bottom) continue;
            mesh_.addFramePart(*frame_, Rect(left, bottom, right - left, top - bottom), u, v, width, height);
        }
    }
}

void NineSliceSprite::draw(Renderer& renderer, const Affine& nodeToWorld) {
    if (!frame_) return;
    mesh_.draw(renderer, frame_->getTexture(), nodeToWorld, vertexColor(getDisplayedColor(), getDisplayedOpacity()));
}

}  // namespace engine
