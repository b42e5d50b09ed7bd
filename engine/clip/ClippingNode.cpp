#include "engine/clip/ClippingNode.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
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

/// Draws nothing; gathers the world bounds of all that would be drawn.
class BoundsPass : public Renderer {
public:
    void setProjection(const Size&, const Size&) override {}
    void beginFrame() override {}
    void endFrame() override {}
    void drawTriangles(Texture*, const Vertex* vertices, int vertexCount, const int*, int) override {
        for (int i = 0; i < vertexCount; ++i) {
            const Vec2& p = vertices[i].position;
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) unbounded_ = true;
            left_ = std::min(left_, p.x);
            right_ = std::max(right_, p.x);
            bottom_ = std::min(bottom_, p.y);
            top_ = std::max(top_, p.y);
        }
    }
    bool drewAnything() const { return unbounded_ || left_ <= right_; }
    /// Not finite when a vertex is not.
    Rect bounds() const {
        if (unbounded_) return Rect(NAN, NAN, NAN, NAN);
        return Rect(left_, bottom_, right_ - left_, top_ - bottom_);
    }

private:
    float left_ = INFINITY, right_ = -INFINITY, bottom_ = INFINITY, top_ = -INFINITY;
    bool unbounded_ = false;
};

/// The mask pass paints covered pixels white on transparent black.
bool isCovered(uint32_t maskPixel) {
    return ((maskPixel >> 16) & 0xFF) >= 0x80;
}

}  // namespace

ClippingNode* ClippingNode::create() {
    return createObject<ClippingNode>();
}

ClippingNode* ClippingNode::create(Node* stencil) {
    ClippingNode* node = create();
    if (node) node->setStencil(stencil);
    return node;
}

bool ClippingNode::init() {
    return Node::init();
}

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
    const Affine nodeToWorld = parentToWorld * getNodeToParentTransform();
    // Only pixels that the stencil or the children reach can change: the rest of the
    // frame is neither read nor written.
    BoundsPass reach;
    if (stencil_) stencil_->visit(reach, nodeToWorld);
    Node::visit(reach, parentToWorld);
    PixelArea area;
    if (!stencil_ || !reach.drewAnything() || !renderer.pixelAreaOf(reach.bounds(), area) || area.empty() ||
        !renderer.readFramePixels(area, backdrop_)) {
        Node::visit(renderer, parentToWorld);
        return;
    }

    // The stencil's coverage, drawn on a cleared area.
    mask_.assign(backdrop_.size(), 0);
    renderer.writeFramePixels(area, mask_);
    StencilPass pass(renderer, [this](Texture* texture) { return thresholdedTexture(texture); });
    stencil_->visit(pass, nodeToWorld);
    const bool haveMask = renderer.readFramePixels(area, mask_);

    // The children over the untouched backdrop, then the backdrop back wherever they may not show.
    renderer.writeFramePixels(area, backdrop_);
    Node::visit(renderer, parentToWorld);
    if (!haveMask || !renderer.readFramePixels(area, content_)) return;
    for (size_t i = 0; i < content_.size(); ++i) {
        if (isCovered(mask_[i]) == inverted_) content_[i] = backdrop_[i];
    }
    renderer.writeFramePixels(area, content_);
}

}  // namespace engine
