#pragma once

#include <SDL2/SDL_rect.h>

#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture;

/// Stretched copies of texture parts, made the way SDL's software renderer
/// stretches a rectangle copy (linear filtering), for rectangles drawn at the same
/// size frame after frame (a stretched background). Drawing the copy 1:1 gives the
/// same pixels as SDL's own stretch, which it would otherwise redo every frame.
class StretchCache {
public:
    explicit StretchCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    /// Must go before the renderer it was made for.
    ~StretchCache();
    StretchCache(const StretchCache&) = delete;
    StretchCache& operator=(const StretchCache&) = delete;

    /// The part `source` of `texture` stretched to `width` x `height` pixels; null
    /// the first time it is asked for (made when asked for again before the next frame ends).
    SDL_Texture* find(const Texture& texture, const SDL_Rect& source, int width, int height);
    /// Forgets what was not asked for during this frame. Called at the end of each frame.
    void endFrame();

private:
    struct Key {
        uint64_t texture;  ///< Texture::getSerial: unlike an address, never reused
        int x, y, w, h, width, height;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    struct Entry {
        SDL_Texture* stretched = nullptr;  ///< null until asked for a second time
        unsigned lastFrame = 0;
    };
    SDL_Texture* make(const Texture& texture, const SDL_Rect& source, int width, int height) const;
    void drop(Entry& entry);

    SDL_Renderer* renderer_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    unsigned frame_ = 0;
    long long pixels_ = 0;  ///< held in stretched copies
};

}  // namespace engine
