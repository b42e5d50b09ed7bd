#pragma once

#include <SDL2/SDL_render.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/StretchCache.h"

struct SDL_Window;
struct SDL_Surface;

namespace engine {

/// The one drawing path: an SDL renderer, either a window's (accelerated, or
/// software where no GPU draws) or a software renderer on an offscreen surface
/// (headless). Design points map uniformly onto pixels with y flipped; a surface
/// whose ratio differs from the visible area's is letterboxed (centred). Straight (non-premultiplied)
/// alpha blending. Consecutive triangles of one texture go to SDL in one call.
class SdlRenderer : public Renderer {
public:
    /// Draws into `window` through the accelerated renderer SDL picks, or through SDL's
    /// software renderer when there is none or its GL driver rasterises on the CPU
    /// (chooseWindowRenderer); logs the choice. Null and a log line when SDL refuses.
    /// The window must outlive the renderer.
    static std::unique_ptr<SdlRenderer> createForWindow(SDL_Window* window);
    /// Software rendering on an offscreen surface of `width` x `height` pixels.
    /// Needs no SDL video subsystem.
    static std::unique_ptr<SdlRenderer> createHeadless(int width, int height);
    ~SdlRenderer() override;

    /// Maps `designVisible` onto the renderer's real output size; `pixels` is
    /// used only when SDL cannot tell that size.
    void setProjection(const Size& designVisible, const Size& pixels) override;
    /// Clears to the clear colour.
    void beginFrame() override;
    /// Flushes the batch, keeps the frame readable, presents (window).
    void endFrame() override;
    void drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount) override;
    /// Sends the batched triangles to SDL now (before drawing with SDL directly).
    void flush();
    /// The rectangle rounded out to whole pixels, widened by the pixel SDL may
    /// rasterise past a triangle's bounds.
    bool pixelAreaOf(const Rect& world, PixelArea& area) const override;
    bool readFramePixels(const PixelArea& area, std::vector<uint32_t>& pixels) override;
    void writeFramePixels(const PixelArea& area, const std::vector<uint32_t>& pixels) override;
    /// The clip rectangle is rounded outwards to whole pixels.
    void pushClipRect(const Rect& world) override;
    void popClipRect() override;

    void setClearColor(const Color4B& color) { clearColor_ = color; }
    /// Surface size in pixels.
    int getPixelWidth() const { return pixelWidth_; }
    int getPixelHeight() const { return pixelHeight_; }
    /// Pixel position (top-left origin) of a design point (y up).
    Vec2 pointToPixel(const Vec2& point) const;

    /// Window renderers copy each frame back before presenting it when on (one
    /// read-back per frame); headless frames are always readable.
    void setKeepLastFrame(bool on) { keepLastFrame_ = on; }
    /// Colour of a pixel of the last finished frame; `x`, `y` are surface pixels
    /// from the top-left corner. Transparent black outside the surface or when
    /// no frame is kept.
    Color4B readPixel(int x, int y) const;
    /// The same at a design point.
    Color4B readPixelAtPoint(const Vec2& point) const;
    /// Writes the last finished frame as PNG; false (logged) when it can't.
    bool saveLastFrame(const std::string& pngPath) const;

    /// SDL calls made for triangles during the last finished frame (batching).
    int getLastFrameDrawCalls() const { return lastFrameDrawCalls_; }
    SDL_Renderer* getSdlRenderer() const { return renderer_; }

private:
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target, SDL_Window* window);
    void captureFrame();
    void breakSwappedAxisQuads(size_t firstIndex);
    SDL_Vertex toPixels(const Vertex& v) const;
    /// Pixels that drawing can reach: the clip rectangle, else the whole surface.
    SDL_Rect visiblePixels() const;
    /// Quads (see isQuadList) that can show; the rest never reach SDL.
    void addVisibleQuads(Texture* texture, const Vertex* vertices, int vertexCount, const int* indices);
    /// Draws the quad just batched (taking it out of the batch) from a kept stretched
    /// picture when that gives SDL's own pixels; false when it stays batched.
    bool drawStretchedCopy(const Texture& texture, size_t firstVertex, size_t firstIndex);
    /// Fills the flat quad just batched on the headless surface itself (taking it out of
    /// the batch) when SDL would fill it as a rectangle; false when it stays batched.
    bool drawBlendedFill(size_t firstVertex, size_t firstIndex);
    /// Any triangles: all of them, unless together they lie off the visible pixels.
    void addTriangles(const Vertex* vertices, int vertexCount, const int* indices, int indexCount);
    const SDL_Surface* readableFrame() const;
    void applyClip();

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* target_ = nullptr;            ///< headless: the surface drawn on (owned)
    SDL_Window* window_ = nullptr;             ///< not owned
    SDL_Surface* lastFrame_ = nullptr;         ///< window: copy of the last frame (owned)
    SDL_Texture* frameUpload_ = nullptr;       ///< window: surface-sized streaming texture (writeFramePixels)
    std::shared_ptr<void> alive_;              ///< expires with this renderer (see Texture)
    std::unique_ptr<StretchCache> stretches_;  ///< software renderers only
    int pixelWidth_ = 0, pixelHeight_ = 0;
    float scale_ = 1, offsetX_ = 0, offsetY_ = 0;
    Color4B clearColor_{0, 0, 0, 255};
    bool software_ = false;
    bool keepLastFrame_ = false;
    bool frameKept_ = false;

    SDL_Texture* batchTexture_ = nullptr;
    SDL_BlendMode batchBlend_ = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> batchVertices_;
    std::vector<int> batchIndices_;
    int drawCalls_ = 0, lastFrameDrawCalls_ = 0;
    std::vector<SDL_Rect> clipStack_;  ///< pixels; the top is the intersection of all pushed rectangles
};

}  // namespace engine
