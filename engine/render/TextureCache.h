#pragma once

#include <map>
#include <string>

#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

/// Pictures by file, loaded once. The cache holds one reference to each
/// texture; sprites, frames and fonts hold their own, so dropping textures
/// from the cache never frees one still in use.
class TextureCache {
public:
    static TextureCache* getInstance();

    /// The texture of a packaged picture (or full path), loading it on first use;
    /// null (logged with the name) when it is missing or unreadable.
    Texture* addImage(const std::string& file);
    /// The cached texture of a file, or null; loads nothing.
    Texture* getTextureForKey(const std::string& file) const;
    /// Releases the cache's references; textures still used elsewhere live on.
    void removeAllTextures();
    /// Drops the textures nobody but the cache uses.
    void removeUnusedTextures();
    void removeTextureForKey(const std::string& file);

private:
    TextureCache() = default;
    std::string keyFor(const std::string& file) const;

    std::map<std::string, RefPtr<Texture>> textures_;
};

}  // namespace engine
