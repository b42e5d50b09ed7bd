#pragma once

#include <map>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace engine {

/// Open TrueType fonts by file, size and outline, so labels don't reopen them.
/// Starts SDL_ttf on first use. Main thread only.
class FontCache {
public:
    /// The default face: a CJK-capable system font.
    static constexpr const char* kSystemFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    static FontCache* getInstance();
    ~FontCache();

    /// A font name that names a packaged font file (.ttf, .ttc or .otf) or an
    /// existing path resolves to that file; any other name (a family such as
    /// "Arial", or "") to the system font.
    std::string resolveFontFile(const std::string& fontName) const;
    /// The font at `pixelSize` with a glyph outline of `outline` pixels (0 none);
    /// null, logged once, when the file can't be opened.
    TTF_Font* getFont(const std::string& fontFile, int pixelSize, int outline = 0);
    /// Closes every font.
    void clear();

private:
    FontCache() = default;
    bool ensureStarted();

    bool started_ = false;
    std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;
};

}  // namespace engine
