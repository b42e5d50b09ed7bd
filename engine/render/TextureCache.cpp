/*
 * Keeps one texture for each resolved full path, so two names that lead to the same file share it.
 * Loading, lookup and removal by name go through the same key resolution and therefore agree on
 * the entry.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
    static TextureCache instance;
    return &instance;
}

std::string TextureCache::keyFor(const std::string& file) const {
    return FileUtils::getInstance()->fullPathForFilename(file);
}

Texture* TextureCache::addImage(const std::string& file) {
    std::string key = keyFor(file);
    if (key.empty()) {
        log("TextureCache: picture '%s' not found", file.c_str());
        return nullptr;
    }
    auto found = textures_.find(key);
    if (found != textures_.end()) return found->second.get();
    Texture* texture = Texture::createWithFile(key);
    if (!texture) return nullptr;
    // A failed load has returned by now and leaves no entry, so the next call tries the file
    // again.
    textures_.emplace(key, texture);
    return texture;
}

Texture* TextureCache::getTextureForKey(const std::string& file) const {
    std::string key = keyFor(file);
    auto found = textures_.find(key);
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::removeAllTextures() {
    textures_.clear();
}

void TextureCache::removeUnusedTextures() {
    // erase() hands back the following iterator, so the loop steps forward itself only past an
    // entry it keeps.
    for (auto it = textures_.begin(); it != textures_.end();) {
        // Our reference is the only one (a texture not yet drained also counts the pool's).
        if (it->second->getReferenceCount() == 1)
            it = textures_.erase(it);
        else
            ++it;
    }
}

void TextureCache::removeTextureForKey(const std::string& file) {
    textures_.erase(keyFor(file));
}

}  // namespace engine
