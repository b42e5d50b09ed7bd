#include "engine/render/SdlRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"

namespace engine {

std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        log("SdlRenderer: cannot create a renderer for the window: %s", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, nullptr, window));
}

std::unique_ptr<SdlRenderer> SdlRenderer::createHeadless(int width, int height) {
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
    if (!renderer) {
        log("SdlRenderer: cannot create an offscreen %dx%d renderer: %s", width, height, SDL_GetError());
        SDL_FreeSurface(target);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, target, nullptr));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target, SDL_Window* window)
    : renderer_(renderer), target_(target), window_(window), alive_(std::make_shared<char>(0)) {
    SDL_GetRendererOutputSize(renderer_, &pixelWidth_, &pixelHeight_);
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    setProjection(Size(float(pixelWidth_), float(pixelHeight_)), Size(float(pixelWidth_), float(pixelHeight_)));
}

SdlRenderer::~SdlRenderer() {
    alive_.reset();
    if (frameUpload_) SDL_DestroyTexture(frameUpload_);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
    SDL_FreeSurface(lastFrame_);
}

void SdlRenderer::setProjection(const Size& designVisible, const Size& pixels) {
    flush();
    SDL_GetRendererOutputSize(renderer_, &pixelWidth_, &pixelHeight_);
    // The renderer's own output size wins: a high-density window's drawable is
    // larger than the frame size the host reports.
    float width = pixelWidth_ > 0 ? float(pixelWidth_) : pixels.width;
    float height = pixelHeight_ > 0 ? float(pixelHeight_) : pixels.height;
    if (designVisible.width <= 0 || designVisible.height <= 0) {
        scale_ = 1;
    } else {
        scale_ = std::min(width / designVisible.width, height / designVisible.height);
    }
    offsetX_ = (width - designVisible.width * scale_) / 2;
    offsetY_ = (height - designVisible.height * scale_) / 2;
}

Vec2 SdlRenderer::pointToPixel(const Vec2& point) const {
    return {point.x * scale_ + offsetX_, float(pixelHeight_) - (point.y * scale_ + offsetY_)};
}

void SdlRenderer::beginFrame() {
    batchTexture_ = nullptr;
    batchVertices_.clear();
    batchIndices_.clear();
    drawCalls_ = 0;
    frameKept_ = false;
    clipStack_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::endFrame() {
    flush();
    SDL_RenderFlush(renderer_);
    lastFrameDrawCalls_ = drawCalls_;
    if (!target_ && keepLastFrame_) captureFrame();
    frameKept_ = target_ || keepLastFrame_;
    if (window_) SDL_RenderPresent(renderer_);
}

void SdlRenderer::drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                                int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    SDL_Texture* sdlTexture = nullptr;
    if (texture) {
        sdlTexture = texture->getSdlTexture(renderer_, alive_);
        if (!sdlTexture) return;
    }
    if (sdlTexture != batchTexture_) {
        flush();
        batchTexture_ = sdlTexture;
    }
    int base = int(batchVertices_.size());
    float bottom = float(pixelHeight_) - offsetY_;
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        batchVertices_.push_back({{v.position.x * scale_ + offsetX_, bottom - v.position.y * scale_},
                                  {v.color.r, v.color.g, v.color.b, v.color.a},
                                  {v.texCoord.x, v.texCoord.y}});
    }
    for (int i = 0; i < indexCount; ++i) {
        if (indices[i] < 0 || indices[i] >= vertexCount) {
            log("SdlRenderer: triangle index %d out of range (%d vertices); triangles dropped", indices[i],
                vertexCount);
            batchVertices_.resize(size_t(base));
            batchIndices_.resize(batchIndices_.size() - size_t(i));
            return;
        }
        batchIndices_.push_back(base + indices[i]);
    }
    if (software_ && sdlTexture) breakSwappedAxisQuads(batchIndices_.size() - size_t(indexCount));
}

// SDL's software renderer turns axis-aligned textured quads into blits that can
// flip but not turn the picture, so a quad turned by 90 degrees came out
// mirrored. Moving one corner of each such quad (a pair of triangles) by a
// negligible fraction of a pixel keeps it on the general triangle path.
void SdlRenderer::breakSwappedAxisQuads(size_t firstIndex) {
    constexpr float kNudgePixels = 1.0f / 64;
    constexpr float kFlat = 1.0f / 1024;  // rotations by 90 degrees leave float dust
    auto flat = [](float d) { return std::fabs(d) < kFlat; };
    for (size_t i = firstIndex; i + 2 < batchIndices_.size(); i += 6) {
        SDL_Vertex& v0 = batchVertices_[size_t(batchIndices_[i])];
        for (size_t k = 1; k <= 2; ++k) {
            const SDL_Vertex& v = batchVertices_[size_t(batchIndices_[i + k])];
            float dx = v.position.x - v0.position.x, dy = v.position.y - v0.position.y;
            float du = v.tex_coord.x - v0.tex_coord.x, dv = v.tex_coord.y - v0.tex_coord.y;
            bool swapped =
                (flat(dy) && !flat(dx) && du == 0 && dv != 0) || (flat(dx) && !flat(dy) && dv == 0 && du != 0);
            if (swapped) {
                v0.position.x += kNudgePixels;
                break;
            }
        }
    }
}

void SdlRenderer::flush() {
    if (batchIndices_.empty()) return;
    SDL_RenderGeometry(renderer_, batchTexture_, batchVertices_.data(), int(batchVertices_.size()),
                       batchIndices_.data(), int(batchIndices_.size()));
    ++drawCalls_;
    batchVertices_.clear();
    batchIndices_.clear();
}

bool SdlRenderer::readFramePixels(std::vector<uint32_t>& pixels, int& width, int& height) {
    flush();
    width = pixelWidth_;
    height = pixelHeight_;
    pixels.resize(size_t(width) * size_t(height));
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) != 0) {
        log("SdlRenderer: cannot read the frame: %s", SDL_GetError());
        return false;
    }
    return true;
}

void SdlRenderer::writeFramePixels(const std::vector<uint32_t>& pixels, int width, int height) {
    if (width != pixelWidth_ || height != pixelHeight_ || pixels.size() < size_t(width) * size_t(height)) {
        log("SdlRenderer: a frame of %dx%d pixels does not fit the %dx%d surface", width, height, pixelWidth_,
            pixelHeight_);
        return;
    }
    flush();
    if (target_) {
        SDL_RenderFlush(renderer_);
        for (int y = 0; y < height; ++y)
            std::memcpy(static_cast<uint8_t*>(target_->pixels) + size_t(y) * size_t(target_->pitch),
                        pixels.data() + size_t(y) * size_t(width), size_t(width) * 4);
        return;
    }
    if (!frameUpload_) {
        frameUpload_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
        if (!frameUpload_) {
            log("SdlRenderer: cannot create the frame texture: %s", SDL_GetError());
            return;
        }
        SDL_SetTextureBlendMode(frameUpload_, SDL_BLENDMODE_NONE);
    }
    SDL_UpdateTexture(frameUpload_, nullptr, pixels.data(), width * 4);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, frameUpload_, nullptr, nullptr);
    applyClip();
}

void SdlRenderer::pushClipRect(const Rect& world) {
    flush();
    Vec2 topLeft = pointToPixel(Vec2(world.getMinX(), world.getMaxY()));
    Vec2 bottomRight = pointToPixel(Vec2(world.getMaxX(), world.getMinY()));
    int left = int(std::floor(topLeft.x)), top = int(std::floor(topLeft.y));
    int right = int(std::ceil(bottomRight.x)), bottom = int(std::ceil(bottomRight.y));
    SDL_Rect clip{left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
    if (!clipStack_.empty()) {
        SDL_Rect both;
        if (!SDL_IntersectRect(&clip, &clipStack_.back(), &both)) both = SDL_Rect{0, 0, 0, 0};
        clip = both;
    }
    clipStack_.push_back(clip);
    applyClip();
}

void SdlRenderer::popClipRect() {
    if (clipStack_.empty()) return;
    flush();
    clipStack_.pop_back();
    applyClip();
}

void SdlRenderer::applyClip() {
    if (clipStack_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_Rect& clip = clipStack_.back();
    // SDL takes an empty rectangle as "no clipping": clip to a pixel off the surface instead.
    const SDL_Rect nothing{-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, clip.w > 0 && clip.h > 0 ? &clip : &nothing);
}

void SdlRenderer::captureFrame() {
    if (!lastFrame_ || lastFrame_->w != pixelWidth_ || lastFrame_->h != pixelHeight_) {
        SDL_FreeSurface(lastFrame_);
        lastFrame_ = SDL_CreateRGBSurfaceWithFormat(0, pixelWidth_, pixelHeight_, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!lastFrame_) return;
    }
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, lastFrame_->pixels, lastFrame_->pitch) != 0)
        log("SdlRenderer: cannot read the frame back: %s", SDL_GetError());
}

const SDL_Surface* SdlRenderer::readableFrame() const {
    if (!frameKept_) return nullptr;
    return target_ ? target_ : lastFrame_;
}

Color4B SdlRenderer::readPixel(int x, int y) const {
    const SDL_Surface* frame = readableFrame();
    if (!frame || x < 0 || y < 0 || x >= frame->w || y >= frame->h) return {0, 0, 0, 0};
    auto* row = static_cast<const uint8_t*>(frame->pixels) + size_t(y) * size_t(frame->pitch);
    uint32_t pixel = reinterpret_cast<const uint32_t*>(row)[x];
    Color4B color;
    SDL_GetRGBA(pixel, frame->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

Color4B SdlRenderer::readPixelAtPoint(const Vec2& point) const {
    Vec2 pixel = pointToPixel(point);
    return readPixel(int(std::floor(pixel.x)), int(std::floor(pixel.y)));
}

bool SdlRenderer::saveLastFrame(const std::string& pngPath) const {
    const SDL_Surface* frame = readableFrame();
    if (!frame) {
        log("SdlRenderer: no finished frame to save to '%s'", pngPath.c_str());
        return false;
    }
    if (IMG_SavePNG(const_cast<SDL_Surface*>(frame), pngPath.c_str()) != 0) {
        log("SdlRenderer: cannot write '%s': %s", pngPath.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
