/*
 * Maps a requested font name to a file, then opens that file through SDL_ttf once per size and
 * outline and hands out the same handle afterwards. SDL_ttf starts with the first usable request
 * and clear() ends it, so a later getFont() begins afresh. The cache owns the handles: one
 * returned earlier must not be used after clear().
 */
#include "engine/render/FontCache.h"

#include <SDL2/SDL_ttf.h>

#include <cctype>

#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

namespace engine {
namespace {

bool hasFontExtension(const std::string& name) {
    size_t dot = name.find_last_of('.');
    if (dot == std::string::npos) return false;
    std::string extension = name.substr(dot);
    // The cast matters because std::tolower is undefined for negative char values; lowering the
    // case lets "Title.TTF" match.
    for (char& c : extension) c = char(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".ttf" || extension == ".ttc" || extension == ".otf";
}

}  // namespace

FontCache* FontCache::getInstance() {
    static FontCache instance;
    return &instance;
}

FontCache::~FontCache() {
    clear();
}

bool FontCache::ensureStarted() {
    if (!started_) {
        if (TTF_Init() != 0) {
            log("FontCache: cannot start SDL_ttf: %s", TTF_GetError());
            return false;
        }
        started_ = true;
    }
    return true;
}

std::string FontCache::resolveFontFile(const std::string& fontName) const {
    if (hasFontExtension(fontName)) {
        std::string path = FileUtils::getInstance()->fullPathForFilename(fontName);
        if (!path.empty()) return path;
        log("FontCache: font file '%s' not found, using the system font", fontName.c_str());
    }
    return kSystemFontFile;
}

TTF_Font* FontCache::getFont(const std::string& fontFile, int pixelSize, int outline) {
    if (pixelSize <= 0 || !ensureStarted()) return nullptr;
    // The outline is set on the handle itself, so each width needs a handle of its own.
    auto key = std::make_tuple(fontFile, pixelSize, outline);
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(fontFile.c_str(), pixelSize);
    if (!font) {
        log("FontCache: cannot open font '%s': %s", fontFile.c_str(), TTF_GetError());
    } else if (outline > 0) {
        TTF_SetFontOutline(font, outline);
    }
    // A failure is remembered too, so it is logged once.
    fonts_.emplace(key, font);
    return font;
}

void FontCache::clear() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    fonts_.clear();
    // Must follow the loop above: fonts have to be closed while SDL_ttf still runs.
    if (started_) TTF_Quit();
    started_ = false;
}

}  // namespace engine
