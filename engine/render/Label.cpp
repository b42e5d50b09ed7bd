/*
 * Lays out text in one of two ways and draws it as textured quads. Whether bitmapFont_ is set
 * picks the path: bitmap text becomes one mesh per font page at layout, while system text only
 * gets its lines and size there and marks its texture dirty. draw() then takes that texture from a
 * cache shared by all labels, or has it rendered. Setters that can change the shape go through
 * relayout(); colour changes skip it. The init methods must fill in font and style before the
 * first relayout().
 */
#include "engine/render/Label.h"

#include <SDL2/SDL_surface.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>
#include <unordered_map>

#include "engine/render/FontCache.h"
#include "engine/render/Utf8.h"

namespace engine {
namespace {

/// Textures of system-font texts drawn before, by everything that decides their pixels:
/// a screen that opens again draws the same captions, and drawing text is slow.
class TextTextures {
public:
    static constexpr size_t kCapacity = 256;  ///< textures; the oldest goes first

    Texture* find(const std::string& key) const {
        auto it = entries_.find(key);
        return it == entries_.end() ? nullptr : it->second.get();
    }
    // Expects a key that find() has just missed. When full, the entry added first is dropped,
    // however recently it was used: with 256 stored, the next one pushes out the first.
    void add(const std::string& key, Texture* texture) {
        if (entries_.size() >= kCapacity) {
            entries_.erase(order_.front());
            order_.pop_front();
        }
        if (entries_.emplace(key, texture).second) order_.push_back(key);
    }

private:
    std::unordered_map<std::string, RefPtr<Texture>> entries_;
    // Holds exactly the keys of entries_, in the order they were added, so front() names the next
    // one to drop.
    std::deque<std::string> order_;
};

std::string colourKey(const Color4B& c) {
    return {char(c.r), char(c.g), char(c.b), char(c.a)};
}

/// The drawn text (null when it shows nothing), shared by every label that looks the same.
RefPtr<Texture> textTexture(const SystemText& text) {
    static TextTextures cache;
    const SystemTextStyle& style = text.getStyle();
    // The wrap width itself is absent: its effect shows in the lines and the laid-out width. A new
    // style field that changes the pixels must be added here, or labels that look different would
    // share a texture.
    std::string key = style.fontFile + '\0' + std::to_string(style.fontSize) + '\0' + colourKey(style.textColor) +
                      colourKey(style.outlineColor) + std::to_string(style.outlineWidth) + '\0' +
                      std::to_string(int(text.getSize().width)) + '\0' + char('0' + int(style.alignment));
    for (const std::string& line : text.getLines()) key += '\n' + line;
    if (Texture* known = cache.find(key)) return known;
    RefPtr<Texture> drawn = Texture::createWithSurface(text.render());
    if (drawn) cache.add(key, drawn.get());
    return drawn;
}

}  // namespace

Label::Label() = default;

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   float wrapWidth, TextHAlignment alignment) {
    auto* label = new Label();
    if (!label->initWithSystemFont(text, fontName, fontSize, wrapWidth, alignment)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment alignment) {
    auto* label = new Label();
    if (!label->initWithBMFont(fntFile, text, alignment)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

bool Label::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Label::initWithSystemFont(const std::string& text, const std::string& fontName, float fontSize, float wrapWidth,
                               TextHAlignment alignment) {
    if (!init()) return false;
    text_ = text;
    style_.fontFile = FontCache::getInstance()->resolveFontFile(fontName);
    // Rounds to a whole size of at least 1, as FontCache::getFont() refuses 0: 17.5 becomes 18 and
    // 0.3 becomes 1.
    style_.fontSize = std::max(1, int(std::lround(fontSize)));
    style_.wrapWidth = std::max(wrapWidth, 0.0f);
    style_.alignment = alignment;
    relayout();
    return true;
}

bool Label::initWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment alignment) {
    BitmapFont* font = BitmapFont::load(fntFile);
    if (!font || !init()) return false;
    bitmapFont_ = font;
    bitmapFontFile_ = fntFile;
    text_ = text;
    style_.alignment = alignment;
    relayout();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    relayout();
}

void Label::setTextColor(const Color4B& color) {
    if (color == style_.textColor) return;
    style_.textColor = color;
    recolour();
}

void Label::enableOutline(const Color4B& color, int width) {
    if (isBitmapFont()) return;
    style_.outlineColor = color;
    // The same width leaves the layout alone, so only the colour is refreshed; a negative width
    // counts as 0.
    if (std::max(width, 0) == style_.outlineWidth) {
        recolour();
        return;
    }
    style_.outlineWidth = std::max(width, 0);
    relayout();
}

void Label::recolour() {
    // Colours change neither the lines nor the size: only the texture is drawn again.
    if (isBitmapFont()) return;
    // textTexture() reads the style held by systemText_, not style_, so the colours have to be
    // passed on.
    systemText_.recolour(style_.textColor, style_.outlineColor);
    textureDirty_ = true;
}

void Label::setWrapWidth(float points) {
    style_.wrapWidth = std::max(points, 0.0f);
    relayout();
}

void Label::setAlignment(TextHAlignment alignment) {
    style_.alignment = alignment;
    relayout();
}

void Label::setSystemFontSize(float points) {
    style_.fontSize = std::max(1, int(std::lround(points)));
    relayout();
}

void Label::setSystemFontName(const std::string& fontName) {
    style_.fontFile = FontCache::getInstance()->resolveFontFile(fontName);
    relayout();
}

void Label::relayout() {
    if (isBitmapFont())
        layoutBitmapText();
    else
        layoutSystemText();
}

void Label::layoutSystemText() {
    systemText_.layout(text_, style_);
    lineCount_ = int(systemText_.getLines().size());
    setContentSize(systemText_.getSize());
    textureDirty_ = true;
}

// Works in two passes: the first moves a pen along the text and records each glyph's place and
// each line's width; the second, once the widest line is known, shifts the lines and turns glyphs
// into quads. Only a newline breaks a line here; the wrap width is not used.
void Label::layoutBitmapText() {
    const BitmapFont& font = *bitmapFont_;
    pageMeshes_.assign(size_t(font.getPageCount()), Mesh());
    struct Placed {
        const BitmapFont::Glyph* glyph;
        float x;
        int line;
    };
    std::vector<Placed> placed;
    std::vector<float> lineWidths(1, 0.0f);
    float pen = 0;
    char32_t previous = 0;
    for (const Utf8Char& c : decodeUtf8(text_)) {
        if (c.codepoint == U'\n') {
            lineWidths.push_back(0);
            pen = 0;
            previous = 0;
            continue;
        }
        const BitmapFont::Glyph* glyph = font.glyph(c.codepoint);
        // previous stays as it was, so kerning pairs the glyphs on either side of a skipped
        // character.
        if (!glyph) continue;
        if (previous) pen += font.kerning(previous, c.codepoint);
        placed.push_back({glyph, pen, int(lineWidths.size()) - 1});
        pen += glyph->xAdvance;
        lineWidths.back() = pen;
        previous = c.codepoint;
    }
    float width = *std::max_element(lineWidths.begin(), lineWidths.end());
    // Empty text has no height, but a lone newline makes two lines: with a line height of 20 that
    // is 40.
    float height = placed.empty() && lineWidths.size() == 1 ? 0 : font.getLineHeight() * float(lineWidths.size());
    for (const Placed& p : placed) {
        float slack = width - lineWidths[size_t(p.line)];
        float shift = style_.alignment == TextHAlignment::Center  ? std::floor(slack / 2)
                      : style_.alignment == TextHAlignment::Right ? slack
                                                                  : 0;
        const BitmapFont::Glyph& g = *p.glyph;
        Texture* page = font.getPage(g.page);
        float lineTop = height - font.getLineHeight() * float(p.line);
        Rect area(p.x + shift + g.xOffset, lineTop - g.yOffset - g.rect.size.height, g.rect.size.width,
                  g.rect.size.height);
        float pw = float(page->getPixelsWide()), ph = float(page->getPixelsHigh());
        Rect texels(g.rect.origin.x / pw, g.rect.origin.y / ph, g.rect.size.width / pw, g.rect.size.height / ph);
        pageMeshes_[size_t(g.page)].addQuad(area, texels);
    }
    lineCount_ = int(lineWidths.size());
    setContentSize(Size(width, height));
}

void Label::draw(Renderer& renderer, const Affine& nodeToWorld) {
    if (isBitmapFont()) {
        Color4B color = vertexColor(getDisplayedColor(), getDisplayedOpacity(), style_.textColor);
        for (size_t page = 0; page < pageMeshes_.size(); ++page)
            pageMeshes_[page].draw(renderer, bitmapFont_->getPage(int(page)), nodeToWorld, color);
        return;
    }
    if (textureDirty_) {
        // Cleared even when no texture results, so a text that shows nothing is not rendered again
        // each frame.
        textureDirty_ = false;
        texture_ = textTexture(systemText_);
        textMesh_.clear();
        if (texture_) textMesh_.addQuad(Rect(Vec2(), systemText_.getSize()), Rect(0, 0, 1, 1));
    }
    // The text colour is already in the texture's pixels, so only the node's colour and opacity
    // are applied.
    if (texture_)
        textMesh_.draw(renderer, texture_.get(), nodeToWorld, vertexColor(getDisplayedColor(), getDisplayedOpacity()));
}

}  // namespace engine
