#pragma once

#include <string>

#include "engine/render/Mesh.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture: a sprite frame drawn with the node's transform, displayed colour
/// (multiplied with the texels) and opacity. Anchors at (0.5, 0.5). Its content
/// size is the frame's original (untrimmed) size; a trimmed frame is drawn at
/// its offset inside that box. Setting another content size does not stretch
/// the picture. A sprite without a frame draws nothing.
class Sprite : public Node {
public:
    /// A sprite with no picture yet.
    static Sprite* create();
    /// The whole picture of a packaged file; null (logged) when it is missing or unreadable.
    static Sprite* create(const std::string& file);
    /// A named frame of the frame cache; null (logged) when there is none.
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    /// The whole texture, or the part `rect` (texture pixels from the top-left corner).
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect, bool rotated = false);

    bool init() override;
    bool initWithFile(const std::string& file);
    bool initWithSpriteFrame(SpriteFrame* frame);

    /// Shows another frame; the content size becomes its original size. Null shows nothing.
    void setSpriteFrame(SpriteFrame* frame);
    /// A named frame of the frame cache; an unknown name is logged and changes nothing.
    void setSpriteFrame(const std::string& frameName);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    bool isFrameDisplayed(const SpriteFrame* frame) const { return frame_.get() == frame; }
    /// Shows a whole texture (null shows nothing).
    void setTexture(Texture* texture);
    /// Shows a packaged picture; a missing one is logged and changes nothing.
    void setTexture(const std::string& file);
    Texture* getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }
    /// Shows the part `rect` (texture pixels, top-left origin) of the current texture.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const;

    void draw(Renderer& renderer, const Affine& nodeToWorld) override;

protected:
    Sprite();

private:
    void rebuildMesh();

    RefPtr<SpriteFrame> frame_;
    Mesh mesh_;
};

}  // namespace engine
