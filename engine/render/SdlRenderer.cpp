#include "engine/render/SdlRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_opengl.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/render/WindowRendererChoice.h"

namespace engine {

namespace {

// Opaque pixels come out the same blended or copied; copying spares SDL's blending
// (and, for stretched pictures, a frame-sized intermediate surface).
bool allOpaque(const Vertex* vertices, int vertexCount) {
    for (int i = 0; i < vertexCount; ++i)
        if (vertices[i].color.a != 255) return false;
    return true;
}

// Quads laid out four vertices each, their six indices naming only their own four:
// such a quad can be left out without changing how SDL pairs the others' triangles.
bool isQuadList(const int* indices, int vertexCount, int indexCount) {
    if (vertexCount % 4 != 0 || indexCount != vertexCount / 4 * 6) return false;
    for (int i = 0; i < indexCount; ++i) {
        const int first = i / 6 * 4;
        if (indices[i] < first || indices[i] >= first + 4) return false;
    }
    return true;
}

// Relative difference of the two pixel-per-point ratios that is float noise, not a letterbox.
constexpr float kShapeNoise = 1e-5f;

// SDL rounds rectangles and rasterises triangles within a pixel of their bounds.
constexpr float kSlackPixels = 2;

bool outside(const SDL_Vertex* vertices, size_t count, const SDL_Rect& visible) {
    float left = vertices[0].position.x, right = left, top = vertices[0].position.y, bottom = top;
    for (size_t i = 1; i < count; ++i) {
        left = std::min(left, vertices[i].position.x);
        right = std::max(right, vertices[i].position.x);
        top = std::min(top, vertices[i].position.y);
        bottom = std::max(bottom, vertices[i].position.y);
    }
    // Written so that a NaN position counts as visible and reaches SDL as before.
    return right < float(visible.x) - kSlackPixels || left > float(visible.x + visible.w) + kSlackPixels ||
           bottom < float(visible.y) - kSlackPixels || top > float(visible.y + visible.h) + kSlackPixels;
}

bool sameColour(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The texture part and pixel rectangle SDL's software renderer copies for a quad
// laid out bottom-left, bottom-right, top-right, top-left (triangles 0-1-3, 1-2-3),
// with its arithmetic; false when SDL would not take the quad as a plain
// rectangle copy of a part inside the texture.
bool rectangleCopyOf(const SDL_Vertex corners[4], int textureWidth, int textureHeight, SDL_Rect& part,
                     SDL_Rect& target) {
    const SDL_FPoint &bottomLeft = corners[0].position, &bottomRight = corners[1].position;
    const SDL_FPoint &topRight = corners[2].position, &topLeft = corners[3].position;
    const bool rectangle = topLeft.x < bottomRight.x && topLeft.y < bottomRight.y && bottomLeft.x == topLeft.x &&
                           bottomLeft.y == bottomRight.y && topRight.x == bottomRight.x && topRight.y == topLeft.y;
    if (!rectangle || !sameColour(corners[0].color, corners[1].color) ||
        !sameColour(corners[0].color, corners[2].color) || !sameColour(corners[0].color, corners[3].color))
        return false;
    const SDL_FPoint &first = corners[3].tex_coord, &last = corners[1].tex_coord;
    part.x = int(first.x * float(textureWidth));
    part.y = int(first.y * float(textureHeight));
    part.w = int(last.x * float(textureWidth) - float(part.x));
    part.h = int(last.y * float(textureHeight) - float(part.y));
    target = {int(topLeft.x), int(topLeft.y), int(bottomRight.x - topLeft.x), int(bottomRight.y - topLeft.y)};
    return part.w > 0 && part.h > 0 && part.x >= 0 && part.y >= 0 && part.x + part.w <= textureWidth &&
           part.y + part.h <= textureHeight;
}

// The pixel rectangle of a flat quad laid out as a colour layer lays out its own
// (bottom-left, bottom-right, top-left, top-right; triangles 0-1-2, 2-1-3) with its
// corners on whole pixels: SDL's software renderer fills such a quad as a blended
// rectangle. False for any other quad, which SDL may draw as two triangles instead.
bool filledRectangleOf(const SDL_Vertex* corners, const int* layout, SDL_Rect& target) {
    static const int kLayerLayout[6] = {0, 1, 2, 2, 1, 3};
    if (!std::equal(layout, layout + 6, kLayerLayout)) return false;
    for (int k = 1; k < 4; ++k)
        if (!sameColour(corners[0].color, corners[k].color)) return false;
    const SDL_FPoint &bottomLeft = corners[0].position, &bottomRight = corners[1].position;
    const SDL_FPoint &topLeft = corners[2].position, &topRight = corners[3].position;
    const bool rectangle = topLeft.x < bottomRight.x && topLeft.y < bottomRight.y && bottomLeft.x == topLeft.x &&
                           bottomLeft.y == bottomRight.y && topRight.x == bottomRight.x && topRight.y == topLeft.y;
    const bool whole = topLeft.x == std::floor(topLeft.x) && topLeft.y == std::floor(topLeft.y) &&
                       bottomRight.x == std::floor(bottomRight.x) && bottomRight.y == std::floor(bottomRight.y);
    if (!rectangle || !whole) return false;
    target = {int(topLeft.x), int(topLeft.y), int(bottomRight.x - topLeft.x), int(bottomRight.y - topLeft.y)};
    return true;
}

// n / 255 for each of the two 16-bit lanes of a word (each lane's n at most 255 * 255).
uint32_t lanesOver255(uint32_t n) {
    return ((n + 0x00010001u + ((n >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

// SDL's blended rectangle fill on 32-bit ARGB pixels, with its arithmetic (each
// channel d * (255 - a) / 255 + c * a / 255, alpha d * (255 - a) / 255 + a), two
// channels at a time.
void blendFill(SDL_Surface* surface, const SDL_Rect& rect, const SDL_Color& colour) {
    const uint32_t a = colour.a, keep = 255 - a;
    const uint32_t addRedBlue = (uint32_t(colour.r) * a / 255) << 16 | uint32_t(colour.b) * a / 255;
    const uint32_t addAlphaGreen = a << 16 | uint32_t(colour.g) * a / 255;
    for (int y = rect.y; y < rect.y + rect.h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch) + rect.x;
        for (int x = 0; x < rect.w; ++x) {
            const uint32_t p = row[x];
            const uint32_t redBlue = lanesOver255((p & 0x00FF00FFu) * keep) + addRedBlue;
            const uint32_t alphaGreen = lanesOver255(((p >> 8) & 0x00FF00FFu) * keep) + addAlphaGreen;
            row[x] = alphaGreen << 8 | redBlue;
        }
    }
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// GL_RENDERER of the renderer's context, which SDL leaves current once it has made a
// GL renderer; empty for a renderer that draws through no GL.
std::string glRendererOf(const SDL_RendererInfo& info) {
    if (!info.name || std::strncmp(info.name, "opengl", 6) != 0 || !SDL_GL_GetCurrentContext()) return {};
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

WindowRendererFacts factsOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return {};
    const char* requested = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return {info.name ? info.name : "", info.flags, glRendererOf(info), requested ? requested : ""};
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::createForWindow(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    const WindowRendererChoice choice =
        renderer ? chooseWindowRenderer(factsOf(renderer))
                 : WindowRendererChoice{true,
                                        "the window draws through SDL's software renderer: SDL has no accelerated "
                                        "one (" +
                                            std::string(SDL_GetError()) + ")"};
    std::string said = choice.reason;
    if (choice.useSoftware) {
        const bool hadAccelerated = renderer != nullptr;
        // A window holds one renderer at a time.
        if (renderer) SDL_DestroyRenderer(renderer);
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer && hadAccelerated) {
            said = "the window keeps the accelerated renderer: SDL's software renderer failed (" +
                   std::string(SDL_GetError()) + ")";
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        }
    }
    if (!renderer) {
        log("SdlRenderer: cannot create a renderer for the window: %s", SDL_GetError());
        return nullptr;
    }
    log("SdlRenderer: %s", said.c_str());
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
    if (software_) stretches_ = std::make_unique<StretchCache>(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    setProjection(Size(float(pixelWidth_), float(pixelHeight_)), Size(float(pixelWidth_), float(pixelHeight_)));
}

SdlRenderer::~SdlRenderer() {
    alive_.reset();
    stretches_.reset();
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
        const float byWidth = width / designVisible.width, byHeight = height / designVisible.height;
        scale_ = std::min(byWidth, byHeight);
        // A visible area of the surface's own shape gives the two ratios apart only by
        // float noise; the smaller would leave the last pixel row or column undrawn.
        if (std::max(byWidth, byHeight) - scale_ <= scale_ * kShapeNoise) scale_ = std::max(byWidth, byHeight);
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
    if (stretches_) stretches_->endFrame();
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
    const SDL_BlendMode blend =
        texture && texture->isOpaque() && allOpaque(vertices, vertexCount) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (sdlTexture != batchTexture_ || blend != batchBlend_) {
        flush();
        batchTexture_ = sdlTexture;
        batchBlend_ = blend;
    }
    if (isQuadList(indices, vertexCount, indexCount)) {
        addVisibleQuads(texture, vertices, vertexCount, indices);
    } else {
        const size_t firstIndex = batchIndices_.size();
        addTriangles(vertices, vertexCount, indices, indexCount);
        if (software_ && sdlTexture) breakSwappedAxisQuads(firstIndex);
    }
}

SDL_Vertex SdlRenderer::toPixels(const Vertex& v) const {
    return {{v.position.x * scale_ + offsetX_, float(pixelHeight_) - offsetY_ - v.position.y * scale_},
            {v.color.r, v.color.g, v.color.b, v.color.a},
            {v.texCoord.x, v.texCoord.y}};
}

SDL_Rect SdlRenderer::visiblePixels() const {
    return clipStack_.empty() ? SDL_Rect{0, 0, pixelWidth_, pixelHeight_} : clipStack_.back();
}

void SdlRenderer::addVisibleQuads(Texture* texture, const Vertex* vertices, int vertexCount, const int* indices) {
    const SDL_Rect visible = visiblePixels();
    for (int quad = 0; quad < vertexCount / 4; ++quad) {
        const SDL_Vertex corners[4] = {toPixels(vertices[quad * 4]), toPixels(vertices[quad * 4 + 1]),
                                       toPixels(vertices[quad * 4 + 2]), toPixels(vertices[quad * 4 + 3])};
        if (outside(corners, 4, visible)) continue;
        const size_t firstVertex = batchVertices_.size(), firstIndex = batchIndices_.size();
        const int base = int(firstVertex) - quad * 4;
        batchVertices_.insert(batchVertices_.end(), corners, corners + 4);
        for (int i = quad * 6; i < quad * 6 + 6; ++i) batchIndices_.push_back(base + indices[i]);
        if (!software_) continue;
        if (!texture) {
            if (target_) drawBlendedFill(firstVertex, firstIndex);
            continue;
        }
        breakSwappedAxisQuads(firstIndex);
        drawStretchedCopy(*texture, firstVertex, firstIndex);
    }
}

// SDL's software renderer stretches a scaled rectangle copy anew every time (into
// a temporary surface when blending or when it crosses the surface's edge). Where
// the result is sure to be the same, the stretched picture is kept and copied 1:1.
bool SdlRenderer::drawStretchedCopy(const Texture& texture, size_t firstVertex, size_t firstIndex) {
    static const int kLayout[6] = {0, 1, 3, 1, 2, 3};
    for (size_t i = 0; i < 6; ++i)
        if (batchIndices_[firstIndex + i] != int(firstVertex) + kLayout[i]) return false;
    const SDL_Vertex* corners = batchVertices_.data() + firstVertex;
    SDL_Rect part, target;
    if (!rectangleCopyOf(corners, texture.getPixelsWide(), texture.getPixelsHigh(), part, target)) return false;
    if (target.w < 1 || target.h < 1 || (part.w == target.w && part.h == target.h)) return false;
    // Inside the surface SDL clips a stretch against the clip rectangle before
    // stretching, which changes the result; across the surface's edge it does not.
    const SDL_Rect surface{0, 0, pixelWidth_, pixelHeight_};
    if (contains(surface, target) && !contains(visiblePixels(), target)) return false;
    SDL_Texture* stretched = stretches_->find(texture, part, target.w, target.h);
    if (!stretched) return false;
    const SDL_Color colour = corners[0].color;
    batchVertices_.resize(firstVertex);
    batchIndices_.resize(firstIndex);
    flush();
    SDL_SetTextureColorMod(stretched, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(stretched, colour.a);
    SDL_SetTextureBlendMode(stretched, batchBlend_);
    SDL_RenderCopy(renderer_, stretched, nullptr, &target);
    ++drawCalls_;
    return true;
}

// SDL fills a colour layer's rectangle pixel by pixel at some cost (a dim over the
// whole frame is most of a modal screen's frame); the same arithmetic in a tighter
// loop gives the same pixels.
bool SdlRenderer::drawBlendedFill(size_t firstVertex, size_t firstIndex) {
    int layout[6];
    for (size_t i = 0; i < 6; ++i) layout[i] = batchIndices_[firstIndex + i] - int(firstVertex);
    SDL_Rect target;
    if (!filledRectangleOf(batchVertices_.data() + firstVertex, layout, target) || !contains(visiblePixels(), target) ||
        target_->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(target_))
        return false;
    const SDL_Color colour = batchVertices_[firstVertex].color;
    batchVertices_.resize(firstVertex);
    batchIndices_.resize(firstIndex);
    flush();
    SDL_RenderFlush(renderer_);
    blendFill(target_, target, colour);
    ++drawCalls_;
    return true;
}

void SdlRenderer::addTriangles(const Vertex* vertices, int vertexCount, const int* indices, int indexCount) {
    for (int i = 0; i < indexCount; ++i) {
        if (indices[i] < 0 || indices[i] >= vertexCount) {
            log("SdlRenderer: triangle index %d out of range (%d vertices); triangles dropped", indices[i],
                vertexCount);
            return;
        }
    }
    const size_t base = batchVertices_.size();
    for (int i = 0; i < vertexCount; ++i) batchVertices_.push_back(toPixels(vertices[i]));
    if (outside(batchVertices_.data() + base, size_t(vertexCount), visiblePixels())) {
        batchVertices_.resize(base);
        return;
    }
    for (int i = 0; i < indexCount; ++i) batchIndices_.push_back(int(base) + indices[i]);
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
    if (batchTexture_) SDL_SetTextureBlendMode(batchTexture_, batchBlend_);
    SDL_RenderGeometry(renderer_, batchTexture_, batchVertices_.data(), int(batchVertices_.size()),
                       batchIndices_.data(), int(batchIndices_.size()));
    ++drawCalls_;
    batchVertices_.clear();
    batchIndices_.clear();
}

bool SdlRenderer::pixelAreaOf(const Rect& world, PixelArea& area) const {
    const Vec2 topLeft = pointToPixel(Vec2(world.getMinX(), world.getMaxY()));
    const Vec2 bottomRight = pointToPixel(Vec2(world.getMaxX(), world.getMinY()));
    const float bounds[4] = {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    if (!std::all_of(std::begin(bounds), std::end(bounds), [](float v) { return std::isfinite(v); })) {
        area = {0, 0, pixelWidth_, pixelHeight_};  // nothing to go by: all of it
        return true;
    }
    const int left = std::max(0, int(std::floor(topLeft.x - kSlackPixels)));
    const int top = std::max(0, int(std::floor(topLeft.y - kSlackPixels)));
    const int right = std::min(pixelWidth_, int(std::ceil(bottomRight.x + kSlackPixels)));
    const int bottom = std::min(pixelHeight_, int(std::ceil(bottomRight.y + kSlackPixels)));
    area = {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
    return true;
}

bool SdlRenderer::readFramePixels(const PixelArea& area, std::vector<uint32_t>& pixels) {
    flush();
    pixels.resize(size_t(std::max(area.width, 0)) * size_t(std::max(area.height, 0)));
    if (area.empty()) return true;
    const SDL_Rect rect{area.x, area.y, area.width, area.height};
    if (SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_ARGB8888, pixels.data(), area.width * 4) != 0) {
        log("SdlRenderer: cannot read the frame: %s", SDL_GetError());
        return false;
    }
    return true;
}

void SdlRenderer::writeFramePixels(const PixelArea& area, const std::vector<uint32_t>& pixels) {
    if (area.empty()) return;
    if (area.x < 0 || area.y < 0 || area.x + area.width > pixelWidth_ || area.y + area.height > pixelHeight_ ||
        pixels.size() < size_t(area.width) * size_t(area.height)) {
        log("SdlRenderer: %d pixels for %dx%d at (%d, %d) do not fit the %dx%d surface", int(pixels.size()), area.width,
            area.height, area.x, area.y, pixelWidth_, pixelHeight_);
        return;
    }
    flush();
    if (target_) {
        SDL_RenderFlush(renderer_);
        for (int y = 0; y < area.height; ++y)
            std::memcpy(static_cast<uint8_t*>(target_->pixels) + size_t(area.y + y) * size_t(target_->pitch) +
                            size_t(area.x) * 4,
                        pixels.data() + size_t(y) * size_t(area.width), size_t(area.width) * 4);
        return;
    }
    int uploadWidth = 0, uploadHeight = 0;
    if (frameUpload_ && (SDL_QueryTexture(frameUpload_, nullptr, nullptr, &uploadWidth, &uploadHeight) != 0 ||
                         uploadWidth != pixelWidth_ || uploadHeight != pixelHeight_)) {
        SDL_DestroyTexture(frameUpload_);  // the window's drawable changed size
        frameUpload_ = nullptr;
    }
    if (!frameUpload_) {
        frameUpload_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, pixelWidth_,
                                         pixelHeight_);
        if (!frameUpload_) {
            log("SdlRenderer: cannot create the frame texture: %s", SDL_GetError());
            return;
        }
        SDL_SetTextureBlendMode(frameUpload_, SDL_BLENDMODE_NONE);
    }
    const SDL_Rect rect{area.x, area.y, area.width, area.height};
    SDL_UpdateTexture(frameUpload_, &rect, pixels.data(), area.width * 4);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, frameUpload_, &rect, &rect);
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
