#pragma once

#include <string>

#include "engine/render/Mesh.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture cut into a 3 x 3 grid by its cap insets: the corners keep their
/// size, the edges stretch along one axis and the middle along both when the
/// content size changes. Cap insets are in picture pixels from the picture's
/// top-left corner: origin = (left, top) widths of the caps, size = the middle
/// part; a zero-size rectangle cuts the picture in thirds. When the content
/// size is smaller than two caps the caps shrink in proportion. Trimming of a
/// frame is ignored (the stored rect is the picture). Anchors at (0.5, 0.5).
class NineSliceSprite : public Node {
public:
    /// Null (logged) when the picture or frame is missing.
    static NineSliceSprite* create(const std::string& file, const Rect& capInsets = Rect());
    static NineSliceSprite* createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets = Rect());
    static NineSliceSprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect());

    bool init() override;
    bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);

    /// Shows another picture (content size becomes its size); null shows nothing.
    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return capInsets_; }
    /// Stretches the middle part to the new size.
    void setContentSize(const Size& size) override;

    void draw(Renderer& renderer, const Affine& nodeToWorld) override;

protected:
    NineSliceSprite();

private:
    void rebuildMesh();

    RefPtr<SpriteFrame> frame_;
    Rect capInsets_;
    Mesh mesh_;
};

}  // namespace engine
