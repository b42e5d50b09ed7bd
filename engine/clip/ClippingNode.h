#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Texture;

/// Shows its children only where its stencil node covers (or, inverted, only
/// where it does not). The stencil is drawn in the clipping node's space but is
/// not one of its children.
///
/// Coverage: with an alpha threshold of 1 (the default) every pixel the stencil's
/// shapes touch counts, whatever their colour and alpha; below 1 only the pixels
/// whose picture alpha is above the threshold (0..1) count (an alpha test).
/// With no stencil the children draw unclipped.
///
/// The frame drawn so far is read back and the children's pixels are kept only
/// inside the mask, so it looks the same in a window and headless; only the pixels
/// the stencil or the children reach are read and written. A renderer that cannot
/// read its frame draws the children unclipped.
class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    bool init() override;

    /// Retained; may be null.
    void setStencil(Node* stencil);
    Node* getStencil() const { return stencil_.get(); }
    void setAlphaThreshold(float threshold);
    float getAlphaThreshold() const { return alphaThreshold_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }

    void visit(Renderer& renderer, const Affine& parentToWorld) override;
    /// The stencil joins and leaves the running scene with this node.
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

protected:
    ClippingNode() = default;
    template <class T, class... Args>
    friend T* createObject(Args&&... args);

private:
    /// The picture of `texture` with alpha above the threshold as opaque white, the rest transparent.
    Texture* thresholdedTexture(Texture* texture);

    RefPtr<Node> stencil_;
    float alphaThreshold_ = 1;
    bool inverted_ = false;
    std::map<const Texture*, std::pair<RefPtr<Texture>, RefPtr<Texture>>> thresholded_;  ///< source -> (source, mask)
    std::vector<uint32_t> backdrop_, mask_, content_;  ///< pixels of the area drawn, reused between frames
};

}  // namespace engine
