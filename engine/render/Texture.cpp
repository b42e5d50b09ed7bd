/*
 * Wraps pictures, loaded from a file or handed over as SDL surfaces, as autoreleased textures. A
 * file load goes through the surface path, so both share one conversion to ARGB8888 and one rule
 * of ownership. The renderer's copy is made from that surface when first asked for, and made again
 * when another renderer asks, so the surface is kept for the texture's whole life.
 */
#include "engine/render/Texture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <atomic>

#include "engine/base/Log.h"

namespace engine {

Texture* Texture::createWithFile(const std::string& fullPath) {
    SDL_Surface* loaded = fullPath.empty() ? nullptr : IMG_Load(fullPath.c_str());
    if (!loaded) {
        log("Texture: cannot load picture '%s': %s", fullPath.c_str(),
            fullPath.empty() ? "no such file" : IMG_GetError());
        return nullptr;
    }
    Texture* texture = createWithSurface(loaded);
    if (texture) texture->path_ = fullPath;
    return texture;
}

Texture* Texture::createWithSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    auto* texture = new Texture();
    if (!texture->initWithSurface(surface)) {
        delete texture;
        return nullptr;
    }
    texture->autorelease();
    return texture;
}

// Owns the surface from its first line on. When conversion fails the surface is already freed and
// surface_ is still null, so the caller only deletes the texture; SDL_FreeSurface in the
// destructor accepts null.
bool Texture::initWithSurface(SDL_Surface* surface) {
    // One pixel format everywhere: the software renderer blits it without conversion.
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        if (!converted) {
            log("Texture: cannot convert picture: %s", SDL_GetError());
            return false;
        }
        surface = converted;
    }
    surface_ = surface;
    width_ = surface->w;
    height_ = surface->h;
    return true;
}

Texture::~Texture() {
    dropSdlTexture();
    SDL_FreeSurface(surface_);
}

void Texture::dropSdlTexture() {
    // A dead renderer already destroyed its textures.
    if (sdlTexture_ && !rendererAlive_.expired()) SDL_DestroyTexture(sdlTexture_);
    sdlTexture_ = nullptr;
    sdlRenderer_ = nullptr;
    rendererAlive_.reset();
}

uint64_t Texture::nextSerial() {
    // Serials start at 1, and the atomic counter keeps them distinct even when textures are made
    // on several threads.
    static std::atomic<uint64_t> last{0};
    return ++last;
}

bool Texture::isOpaque() const {
    if (opacity_ == Opacity::Unknown) {
        bool opaque = surface_ != nullptr;
        const uint32_t alphaMask = surface_ ? surface_->format->Amask : 0;
        for (int y = 0; opaque && y < height_; ++y) {
            // Rows are stepped by pitch, which counts bytes, because SDL may pad a row beyond
            // width * 4.
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface_->pixels) +
                                                                size_t(y) * size_t(surface_->pitch));
            for (int x = 0; x < width_; ++x) {
                // With an alpha mask of 0xFF000000, a pixel 0xFE102030 leaves 0xFE000000, which
                // differs from the mask, so this one pixel settles the answer.
                if ((row[x] & alphaMask) != alphaMask) {
                    opaque = false;
                    break;
                }
            }
        }
        opacity_ = opaque ? Opacity::Opaque : Opacity::Translucent;
    }
    return opacity_ == Opacity::Opaque;
}

SDL_Texture* Texture::getSdlTexture(SDL_Renderer* renderer, const std::shared_ptr<void>& rendererAlive) {
    // Two tokens are the same when neither orders before the other by control block. This also
    // works on an expired token, and it tells a new renderer from a dead one whose address was
    // reused.
    bool sameRenderer = !rendererAlive_.owner_before(rendererAlive) && !rendererAlive.owner_before(rendererAlive_);
    if (sdlTexture_ && sdlRenderer_ == renderer && sameRenderer && !rendererAlive_.expired()) return sdlTexture_;
    dropSdlTexture();
    if (!surface_) return nullptr;
    sdlTexture_ = SDL_CreateTextureFromSurface(renderer, surface_);
    if (!sdlTexture_) {
        log("Texture: cannot create texture for '%s': %s", path_.c_str(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(sdlTexture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(sdlTexture_, SDL_ScaleModeLinear);
    sdlRenderer_ = renderer;
    rendererAlive_ = rendererAlive;
    return sdlTexture_;
}

}  // namespace engine
