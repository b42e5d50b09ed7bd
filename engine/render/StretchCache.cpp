/*
 * Keeps linearly stretched copies of texture parts as SDL textures, admitting them in two steps:
 * find() only notes a rectangle at the first request and stretches it at a later one, if the pixel
 * budget allows. endFrame() drops what the ending frame did not request and then advances the
 * counter that find() stamps on entries. A null result means there is no copy to draw.
 */
#include "engine/render/StretchCache.h"

#include <SDL2/SDL.h>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// Bounds what the copies hold (four bytes a pixel): a few frame-sized backgrounds.
constexpr long long kMaxPixels = 4LL * 1024 * 1024;
// Rectangles tried but not yet stretched; more new ones per frame (a burst of
// differently scaled particles) are simply not cached.
constexpr size_t kMaxEntries = 256;

}  // namespace

StretchCache::~StretchCache() {
    for (auto& [key, entry] : entries_) drop(entry);
}

size_t StretchCache::KeyHash::operator()(const Key& key) const {
    size_t hash = std::hash<uint64_t>()(key.texture);
    for (int part : {key.x, key.y, key.w, key.h, key.width, key.height})
        hash = hash * 1000003u ^ std::hash<int>()(part);
    return hash;
}

SDL_Texture* StretchCache::find(const Texture& texture, const SDL_Rect& source, int width, int height) {
    const Key key{texture.getSerial(), source.x, source.y, source.w, source.h, width, height};
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        if (entries_.size() < kMaxEntries) entries_.emplace(key, Entry{nullptr, frame_});
        return nullptr;
    }
    Entry& entry = it->second;
    entry.lastFrame = frame_;
    // Two 1920x1080 copies take 4,147,200 of the 4,194,304 pixels, so a third is refused. Its
    // entry stays, and each further request tries again.
    if (!entry.stretched && pixels_ + (long long)width * height <= kMaxPixels) {
        entry.stretched = make(texture, source, width, height);
        if (entry.stretched) pixels_ += (long long)width * height;
    }
    return entry.stretched;
}

SDL_Texture* StretchCache::make(const Texture& texture, const SDL_Rect& source, int width, int height) const {
    SDL_Surface* picture = texture.getSurface();
    // SDL_SoftStretchLinear needs both surfaces in one format, hence the picture's own.
    SDL_Surface* stretched = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, picture->format->format);
    if (!stretched) return nullptr;
    SDL_Texture* result = nullptr;
    if (SDL_SoftStretchLinear(picture, &source, stretched, nullptr) == 0)
        result = SDL_CreateTextureFromSurface(renderer_, stretched);
    if (!result) log("StretchCache: cannot keep a stretched picture: %s", SDL_GetError());
    SDL_FreeSurface(stretched);
    return result;
}

void StretchCache::drop(Entry& entry) {
    if (!entry.stretched) return;
    int width = 0, height = 0;
    SDL_QueryTexture(entry.stretched, nullptr, nullptr, &width, &height);
    // Gives back what find() added, as the texture has the size that was requested.
    pixels_ -= (long long)width * height;
    SDL_DestroyTexture(entry.stretched);
    entry.stretched = nullptr;
}

void StretchCache::endFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // An entry noted in frame 7 survives the end of frame 7 and goes at the end of frame 8
        // unless requested again.
        if (it->second.lastFrame != frame_) {
            drop(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

}  // namespace engine
