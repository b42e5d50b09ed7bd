#pragma once

#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "engine/render/TextAlignment.h"

struct SDL_Surface;

namespace engine {

/// How a system-font text looks.
struct SystemTextStyle {
    std::string fontFile;  ///< resolved file (FontCache::resolveFontFile)
    int fontSize = 20;     ///< pixels, which are points
    Color4B textColor{255, 255, 255, 255};
    Color4B outlineColor{0, 0, 0, 255};
    int outlineWidth = 0;  ///< pixels; 0 = no outline
    float wrapWidth = 0;   ///< points; 0 = lines break only at '\n'
    TextHAlignment alignment = TextHAlignment::Left;
};

/// A system-font text broken into lines and measured. Breaking happens at
/// spaces between words and between any two CJK characters; a word wider than
/// the wrap width breaks between characters. The size is the same headless and
/// in a window: everything is measured and drawn on SDL surfaces.
class SystemText {
public:
    /// False (logged) when the font can't be opened; the text then measures 0 x 0.
    bool layout(const std::string& text, const SystemTextStyle& style);
    /// New text and outline colours for the laid-out lines (colours change neither lines nor size).
    void recolour(const Color4B& text, const Color4B& outline);
    /// Width: the wrap width when set, else the widest line; plus the outline on both sides.
    const Size& getSize() const { return size_; }
    const std::vector<std::string>& getLines() const { return lines_; }
    const SystemTextStyle& getStyle() const { return style_; }
    /// The text as a 32-bit ARGB surface of getSize() (caller frees); null when empty.
    SDL_Surface* render() const;

private:
    SystemTextStyle style_;
    std::vector<std::string> lines_;
    Size size_;
    int lineSkip_ = 0;
};

}  // namespace engine
