/*
 * Lays out text in lines and renders it with SDL_ttf into an ARGB surface. layout() comes first:
 * it splits the text at line breaks, wraps the paragraphs through a shared cache of earlier
 * results, and stores the lines, line height and total size. render() draws from that stored
 * state, blending each line's outline and then its glyphs into one surface. recolour() changes
 * only the colours, so a new render() is enough after it and the layout stays valid.
 */
#include "engine/render/SystemText.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/render/FontCache.h"
#include "engine/render/Utf8.h"

namespace engine {
namespace {

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}
// Ideographs, kana, hangul and full-width forms: a line may break between any two.
bool breaksAnywhere(char32_t c) {
    return c >= 0x2E80;
}

int widthOf(TTF_Font* font, const std::string& text) {
    int width = 0, height = 0;
    // TTF_SizeUTF8 returns 0 on success. Text that cannot be measured counts as zero wide and
    // therefore fits on any line.
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) return 0;
    return width;
}

std::string trimRight(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
    return s;
}

// Words with their trailing spaces, and single break-anywhere characters.
std::vector<std::string> breakUnits(const std::string& paragraph) {
    // "ab cd" gives "ab " and "cd". Joined in order, the units reproduce the paragraph, so the
    // caller decides which blanks to drop.
    std::vector<std::string> units;
    std::string current;
    bool inSpaces = false;
    for (const Utf8Char& c : decodeUtf8(paragraph)) {
        std::string bytes = paragraph.substr(c.offset, c.length);
        if (isSpace(c.codepoint)) {
            // Blanks stay with the word before them. At the start of a paragraph or after a
            // break-anywhere character there is no such word, and they form a unit of their own.
            current += bytes;
            inSpaces = true;
            continue;
        }
        if (breaksAnywhere(c.codepoint) || inSpaces) {
            // Closes the word so far, because a break is allowed before this character.
            if (!current.empty()) units.push_back(current);
            current.clear();
        }
        current += bytes;
        inSpaces = false;
        if (breaksAnywhere(c.codepoint)) {
            units.push_back(current);
            current.clear();
        }
    }
    if (!current.empty()) units.push_back(current);
    return units;
}

void wrapParagraph(TTF_Font* font, const std::string& paragraph, int wrapWidth, std::vector<std::string>& lines) {
    std::string line;
    // Trailing blanks are left out of the measurement, so a space that would hang over the edge
    // does not push its word to the next line.
    auto fits = [&](const std::string& text) { return widthOf(font, trimRight(text)) <= wrapWidth; };
    for (const std::string& unit : breakUnits(paragraph)) {
        if (fits(line + unit)) {
            line += unit;
            continue;
        }
        // A line holding nothing but blanks is dropped here and not kept as an empty line.
        if (!trimRight(line).empty()) lines.push_back(trimRight(line));
        line.clear();
        if (fits(unit)) {
            line = unit;
            continue;
        }
        // A word wider than the whole line: break it between characters.
        for (const Utf8Char& c : decodeUtf8(unit)) {
            std::string bytes = unit.substr(c.offset, c.length);
            // A line takes at least one character even if that character is wider than the wrap
            // width; otherwise empty lines would be added. The rest of the word stays in `line`,
            // and the next unit may follow it.
            if (!line.empty() && !fits(line + bytes)) {
                lines.push_back(trimRight(line));
                line.clear();
            }
            line += bytes;
        }
    }
    // Runs for an empty paragraph too, which yields one empty line and so keeps blank lines in the
    // text.
    lines.push_back(trimRight(line));
}

uint8_t channel(uint32_t pixel, int shift) {
    return uint8_t((pixel >> shift) & 0xFF);
}

// Straight-alpha "source over" of two ARGB8888 surfaces (SDL's blend would
// premultiply colours into a transparent destination).
void blendOver(SDL_Surface* dst, SDL_Surface* src, int atX, int atY) {
    for (int y = 0; y < src->h; ++y) {
        int dy = atY + y;
        // Rows and columns outside the target are skipped, so the position may be negative or the
        // source may stick out.
        if (dy < 0 || dy >= dst->h) continue;
        auto* srcRow = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) + y * src->pitch);
        auto* dstRow = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + dy * dst->pitch);
        for (int x = 0; x < src->w; ++x) {
            int dx = atX + x;
            if (dx < 0 || dx >= dst->w) continue;
            uint32_t s = srcRow[x], d = dstRow[dx];
            float sa = channel(s, 24) / 255.0f, da = channel(d, 24) / 255.0f;
            float outA = sa + da * (1 - sa);
            // Both pixels are fully transparent; going on would divide by zero.
            if (outA <= 0) continue;
            auto mix = [&](int shift) {
                // Colours are weighted by alpha and divided by the resulting alpha. A source of
                // alpha 51 and red 200 over an empty pixel gives 200 * 0.2 / 0.2 = 200, so the red
                // is not darkened.
                float value = (channel(s, shift) * sa + channel(d, shift) * da * (1 - sa)) / outA;
                return uint32_t(std::lround(value)) << shift;
            };
            dstRow[dx] = (uint32_t(std::lround(outA * 255)) << 24) | mix(16) | mix(8) | mix(0);
        }
    }
}

SDL_Surface* asArgb(SDL_Surface* surface) {
    // Takes over the surface it is given: the caller frees only the result. Null passes through,
    // and a failed conversion also gives null with the input already freed.
    if (!surface || surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    return converted;
}

SDL_Color sdlColor(const Color4B& c) {
    return {c.r, c.g, c.b, c.a};
}

/// Texts already broken into lines, by font, size, wrap width and text: screens lay out
/// the same captions each time they open, and breaking a line measures it again and again.
class WrapCache {
public:
    static constexpr size_t kCapacity = 1024;  ///< texts; the oldest goes first

    const std::vector<std::string>* find(const std::string& key) {
        // Lookups do not renew an entry; age counts from when it was added. The returned pointer
        // holds only until that entry is evicted, so callers copy the lines at once.
        auto it = entries_.find(key);
        return it == entries_.end() ? nullptr : &it->second;
    }
    void add(const std::string& key, const std::vector<std::string>& lines) {
        if (entries_.size() >= kCapacity) {
            entries_.erase(order_.front());
            order_.pop_front();
        }
        // Only a key that was really inserted is queued, so order_ lists each cached key once.
        if (entries_.emplace(key, lines).second) order_.push_back(key);
    }

private:
    std::unordered_map<std::string, std::vector<std::string>> entries_;
    std::deque<std::string> order_;
};

WrapCache& wrapCache() {
    static WrapCache cache;
    return cache;
}

void wrapText(TTF_Font* font, const std::string& text, int wrapWidth, std::vector<std::string>& lines) {
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        // "a\n\nb" gives "a", "" and "b"; an empty text gives a single empty paragraph, and a
        // final line break adds an empty last one.
        std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (wrapWidth > 0)
            wrapParagraph(font, paragraph, wrapWidth, lines);
        else
            lines.push_back(paragraph);
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

}  // namespace

bool SystemText::layout(const std::string& text, const SystemTextStyle& style) {
    style_ = style;
    lines_.clear();
    // Cleared before the font is looked up, so after a failed layout render() returns null and
    // does not draw the previous text.
    size_ = Size();
    TTF_Font* font = FontCache::getInstance()->getFont(style.fontFile, style.fontSize);
    if (!font) return false;
    lineSkip_ = TTF_FontLineSkip(font);
    // Rounded down to whole pixels; a width below 1 turns wrapping off.
    int wrapWidth = int(std::floor(style.wrapWidth));
    if (wrapWidth > 0) {
        // Holds just what affects line breaks, so colours, alignment and outline are left out. The
        // zero characters keep neighbouring numbers from running together, and the free-form text
        // comes last.
        const std::string key =
            style.fontFile + '\0' + std::to_string(style.fontSize) + '\0' + std::to_string(wrapWidth) + '\0' + text;
        if (const std::vector<std::string>* known = wrapCache().find(key)) {
            lines_ = *known;
        } else {
            wrapText(font, text, wrapWidth, lines_);
            wrapCache().add(key, lines_);
        }
    } else {
        wrapText(font, text, 0, lines_);
    }
    int widest = 0;
    for (const std::string& line : lines_) widest = std::max(widest, widthOf(font, line));
    int outline = std::max(style.outlineWidth, 0);
    // Wrapped text takes the full wrap width, however short its lines, so that alignment refers to
    // that box.
    float width = wrapWidth > 0 ? float(wrapWidth) : float(widest);
    bool empty = widest == 0 && lines_.size() == 1;
    // Three lines with a line skip of 20, a wrap width of 100 and an outline of 2 give 104 x 64. A
    // single line of zero width gives no size at all.
    size_ = empty ? Size() : Size(width + 2 * outline, float(lineSkip_ * int(lines_.size()) + 2 * outline));
    return true;
}

void SystemText::recolour(const Color4B& text, const Color4B& outline) {
    style_.textColor = text;
    style_.outlineColor = outline;
}

SDL_Surface* SystemText::render() const {
    // Also covers a failed layout and empty text, for which layout() leaves a zero size.
    if (size_.width < 1 || size_.height < 1) return nullptr;
    FontCache* fonts = FontCache::getInstance();
    TTF_Font* font = fonts->getFont(style_.fontFile, style_.fontSize);
    int outline = std::max(style_.outlineWidth, 0);
    TTF_Font* outlineFont = outline > 0 ? fonts->getFont(style_.fontFile, style_.fontSize, outline) : nullptr;
    if (!font) return nullptr;
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, int(size_.width), int(size_.height), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!target) return nullptr;
    SDL_FillRect(target, nullptr, 0);
    float innerWidth = size_.width - 2 * outline;
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].empty()) continue;
        SDL_Surface* glyphs = asArgb(TTF_RenderUTF8_Blended(font, lines_[i].c_str(), sdlColor(style_.textColor)));
        if (!glyphs) continue;
        float slack = innerWidth - float(glyphs->w);
        // Floor rounds to the left for negative slack too: 39 gives 19, and -3 gives -2 where a
        // plain cast would give -1.
        int x = outline + int(style_.alignment == TextHAlignment::Center  ? std::floor(slack / 2)
                              : style_.alignment == TextHAlignment::Right ? slack
                                                                          : 0);
        int y = outline + int(i) * lineSkip_;
        if (outlineFont) {
            SDL_Surface* rim =
                asArgb(TTF_RenderUTF8_Blended(outlineFont, lines_[i].c_str(), sdlColor(style_.outlineColor)));
            // The outlined glyphs are larger by the outline width on each side, so they start that
            // much further up and left. They go in first so that the text covers their inside.
            if (rim) blendOver(target, rim, x - outline, y - outline);
            SDL_FreeSurface(rim);
        }
        blendOver(target, glyphs, x, y);
        SDL_FreeSurface(glyphs);
    }
    // The surface is not kept here; the caller has to free it.
    return target;
}

}  // namespace engine
