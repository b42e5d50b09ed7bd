#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/render/Texture.h"

namespace engine {

/// A bitmap font read from the common text .fnt format (lines "info",
/// "common", "page", "chars", "char", "kerning"; see engine/README.md), with
/// its PNG pages. Loaded fonts are shared by file.
class BitmapFont : public Ref {
public:
    struct Glyph {
        Rect rect;          ///< in the page texture, pixels from its top-left corner
        float xOffset = 0;  ///< from the pen to the glyph's left edge
        float yOffset = 0;  ///< from the line's top down to the glyph's top edge
        float xAdvance = 0;
        int page = 0;
    };

    /// The font of a packaged .fnt (loaded once); null, logged with the file's
    /// name, when it is missing or malformed or a page picture is missing.
    static BitmapFont* load(const std::string& fntFile);
    /// Parses .fnt text; page files are relative to `directory`. Not cached.
    static BitmapFont* parse(const std::string& text, const std::string& directory, const std::string& nameForLog);
    /// Drops the shared fonts (labels keep theirs).
    static void clearCache();

    /// Null for a character the font does not have (logged once per character).
    const Glyph* glyph(char32_t codepoint) const;
    /// Extra advance between two characters (usually negative), 0 when none.
    float kerning(char32_t first, char32_t second) const;
    float getLineHeight() const { return lineHeight_; }
    float getBase() const { return base_; }
    Texture* getPage(int page) const;
    int getPageCount() const { return int(pages_.size()); }

private:
    BitmapFont() = default;
    bool read(const std::string& text, const std::string& directory, const std::string& name);

    std::string name_;
    float lineHeight_ = 0, base_ = 0;
    std::map<char32_t, Glyph> glyphs_;
    std::map<std::pair<char32_t, char32_t>, float> kernings_;
    std::vector<RefPtr<Texture>> pages_;
    mutable std::set<char32_t> reportedMissing_;
};

}  // namespace engine
