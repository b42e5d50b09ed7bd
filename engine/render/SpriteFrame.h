#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/render/Texture.h"

namespace engine {

/// A region of a texture drawn as one picture.
///
/// `rect` is in texture pixels from the texture's top-left corner and has the
/// picture's upright size; a rotated frame occupies rect.height x rect.width
/// pixels of the texture, turned 90 degrees clockwise (the sprite-sheet packers'
/// convention). A trimmed frame keeps its untrimmed `originalSize`; `offset`
/// (points, y up) moves the trimmed rect's centre from the original's centre.
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(Texture* texture, const Rect& rect);
    static SpriteFrame* create(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                               const Size& originalSize);
    bool init(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize);

    Texture* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    const Vec2& getOffset() const { return offset_; }
    const Size& getOriginalSize() const { return originalSize_; }

    /// Texture coordinates (0..1) of a point of the upright picture given in
    /// pixels from the rect's top-left corner (u right, v down).
    Vec2 texCoordAt(float u, float v) const;

private:
    RefPtr<Texture> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

}  // namespace engine
