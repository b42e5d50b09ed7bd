#include "engine/render/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
    return createObject<SpriteFrame>(texture, rect, false, Vec2(), rect.size);
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize) {
    return createObject<SpriteFrame>(texture, rect, rotated, offset, originalSize);
}

bool SpriteFrame::init(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize) {
    if (!texture) return false;
    texture_ = texture;
    rect_ = rect;
    rotated_ = rotated;
    offset_ = offset;
    originalSize_ = originalSize;
    return true;
}

Vec2 SpriteFrame::texCoordAt(float u, float v) const {
    float width = float(texture_->getPixelsWide());
    float height = float(texture_->getPixelsHigh());
    if (width <= 0 || height <= 0) return {};
    // Turned clockwise in the texture: the picture's left edge lies along the
    // region's top edge, its top edge along the region's right edge.
    float x = rotated_ ? rect_.origin.x + rect_.size.height - v : rect_.origin.x + u;
    float y = rotated_ ? rect_.origin.y + u : rect_.origin.y + v;
    return {x / width, y / height};
}

}  // namespace engine
