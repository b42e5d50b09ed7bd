#include "engine/clip/ClippingNode.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <functional>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

/// Draws the stencil as a coverage mask: every shape opaque white, pictures
/// replaced by their thresholded masks (or by flat shapes when there is no alpha test).
class StencilPass : public Renderer {
public:
    StencilPass(Renderer& target, std::function<Texture*(Texture*)> maskOf)
        : target_(target), maskOf_(std::move(maskOf)) {}

    void setProjection(const Size&, const Size&) override {}
    void beginFrame() override {}
    void endFrame() override {}
    void drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount) override {
        if (vertexCount <= 0) return;
        white_.assign(vertices, vertices + vertexCount);
        for (Vertex& v : white_) v.color = {255, 255, 255, 255};
        target_.drawTriangles(texture ? maskOf_(texture) : nullptr, white_.data(), vertexCount, indices, indexCount);
    }

private:
    Renderer& target_;
    std::function<Texture*(Texture*)> maskOf_;
    std::vector<Vertex> white_;
};

/// The mask pass paints covered pixels white on transparent black.
bool isCovered(uint32_t maskPixel) { return ((maskPixel >> 16) & 0xFF) >= 0x80; }

}  // namespace

ClippingNode* ClippingNode::create() { return createObject<ClippingNode>(); }

ClippingNode* ClippingNode::create(Node* stencil) {
    ClippingNode* node = create();
    if (node) node->setStencil(stencil);
    return node;
}

bool ClippingNode::init() { return Node::init(); }

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == stencil_.get()) return;
    if (stencil_ && isRunning()) stencil_->onExit();
    stencil_ = RefPtr<Node>(stencil);
    if (stencil_ && isRunning()) stencil_->onEnter();
}

void ClippingNode::setAlphaThreshold(float threshold) {
    if (threshold != alphaThreshold_) thresholded_.clear();
    alphaThreshold_ = threshold;
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_) stencil_->onEnter();
}

void ClippingNode::onExit() {
    if (stencil_) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (stencil_) stencil_->cleanup();
    Node::cleanup();
}

Texture* ClippingNode::thresholdedTexture(Texture* texture) {
    // Without an alpha test the whole quad of a picture counts.
    if (alphaThreshold_ >= 1) return nullptr;
    auto found = thresholded_.find(texture);
    if (found != thresholded_.end()) return found->second.second.get();

    Texture* mask = nullptr;
    SDL_Surface* source = texture->getSurface();
    SDL_Surface* pixels = source ? SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (pixels) {
        const float limit = std::max(alphaThreshold_, 0.0f) * 255;
        for (int y = 0; y < pixels->h; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels->pixels) + y * pixels->pitch);
            for (int x = 0; x < pixels->w; ++x) row[x] = float(row[x] >> 24) > limit ? 0xFFFFFFFFu : 0u;
        }
        mask = Texture::createWithSurface(pixels);
    } else {
        log("ClippingNode: cannot read the stencil picture %s for the alpha test", texture->getPath().c_str());
    }
    thresholded_[texture] = {RefPtr<Texture>(texture), RefPtr<Texture>(mask)};
    return mask;
}

void ClippingNode::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isVisible()) return;
    int width = 0, height = 0;
    if (!stencil_ || !renderer.readFramePixels(backdrop_, width, height)) {
        Node::visit(renderer, parentToWorld);
        return;
    }
    const Affine nodeToWorld = parentToWorld * getNodeToParentTransform();

    // The stencil's coverage, drawn on a cleared frame.
    mask_.assign(backdrop_.size(), 0);
    renderer.writeFramePixels(mask_, width, height);
    StencilPass pass(renderer, [this](Texture* texture) { return thresholdedTexture(texture); });
    stencil_->visit(pass, nodeToWorld);
    int maskWidth = 0, maskHeight = 0;
    const bool haveMask = renderer.readFramePixels(mask_, maskWidth, maskHeight) && maskWidth == width &&
                          maskHeight == height;

    // The children over the untouched backdrop, then the backdrop back wherever they may not show.
    renderer.writeFramePixels(backdrop_, width, height);
    Node::visit(renderer, parentToWorld);
    int contentWidth = 0, contentHeight = 0;
    if (!haveMask || !renderer.readFramePixels(content_, contentWidth, contentHeight) || contentWidth != width ||
        contentHeight != height) {
        return;
    }
    for (size_t i = 0; i < content_.size(); ++i) {
        if (isCovered(mask_[i]) == inverted_) content_[i] = backdrop_[i];
    }
    renderer.writeFramePixels(content_, width, height);
}

}  // namespace engine
