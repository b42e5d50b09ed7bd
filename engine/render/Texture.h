#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

/// A picture in memory. The pixels stay in an SDL surface; the renderer's copy
/// is made when a renderer first draws the texture and kept for the renderer
/// that drew it last, so a texture loaded before any renderer exists works and
/// a later renderer (tests, a recreated window) makes its own.
class Texture : public Ref {
public:
    /// Loads a PNG (or any format SDL_image reads); null and a log line when it can't.
    static Texture* createWithFile(const std::string& fullPath);
    /// Takes ownership of the surface; null (surface freed) when it is null.
    static Texture* createWithSurface(SDL_Surface* surface);
    ~Texture() override;

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    /// Size in points (one texture pixel is one design point).
    Size getContentSize() const { return {float(width_), float(height_)}; }
    /// Different for every texture made in this run (an address can be reused).
    uint64_t getSerial() const { return serial_; }
    /// The file it came from ("" for surfaces made in code).
    const std::string& getPath() const { return path_; }

    /// The renderer-side copy for `renderer`, created on first use. `rendererAlive`
    /// is a token that expires when that renderer dies (its textures die with it).
    SDL_Texture* getSdlTexture(SDL_Renderer* renderer, const std::shared_ptr<void>& rendererAlive);
    /// The pixels, 32-bit ARGB. Callers only read them: the opacity below is worked out once.
    SDL_Surface* getSurface() const { return surface_; }
    /// True when every pixel has full alpha (checked on the first call, then kept).
    bool isOpaque() const;

private:
    Texture() = default;
    bool initWithSurface(SDL_Surface* surface);
    void dropSdlTexture();
    static uint64_t nextSerial();

    const uint64_t serial_ = nextSerial();
    SDL_Surface* surface_ = nullptr;
    int width_ = 0, height_ = 0;
    std::string path_;
    SDL_Texture* sdlTexture_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::weak_ptr<void> rendererAlive_;
    enum class Opacity : uint8_t { Unknown, Opaque, Translucent };
    mutable Opacity opacity_ = Opacity::Unknown;
};

}  // namespace engine
