#pragma once

#include <memory>

#include "engine/render/SdlRenderer.h"
#include "engine/scene/Director.h"

/// An offscreen SdlRenderer attached to the director for the life of this
/// object: frame size `pixelWidth` x `pixelHeight`, design resolution `design`
/// with `policy`. Detaches itself again (if still attached) when destroyed.
class HeadlessRenderer {
public:
    HeadlessRenderer(int pixelWidth, int pixelHeight, engine::Size design,
                     engine::ResolutionPolicy policy = engine::ResolutionPolicy::FixedHeight);
    /// Pixels and design points the same size.
    HeadlessRenderer(int pixelWidth, int pixelHeight);
    ~HeadlessRenderer();
    HeadlessRenderer(const HeadlessRenderer&) = delete;
    HeadlessRenderer& operator=(const HeadlessRenderer&) = delete;

    engine::SdlRenderer& renderer() { return *renderer_; }
    /// A pixel of the last frame; surface pixels from the top-left corner.
    engine::Color4B pixel(int x, int y) const { return renderer_->readPixel(x, y); }
    /// The pixel at a design point (y up).
    engine::Color4B pixelAtPoint(engine::Vec2 point) const { return renderer_->readPixelAtPoint(point); }

private:
    std::unique_ptr<engine::SdlRenderer> renderer_;
};
