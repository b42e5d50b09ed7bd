#pragma once

#include <string>
#include <vector>

#include "engine/render/BitmapFont.h"
#include "engine/render/Mesh.h"
#include "engine/render/SystemText.h"
#include "engine/render/TextAlignment.h"
#include "engine/scene/Node.h"

namespace engine {

/// Text in the system font (SDL_ttf) or in a bitmap font. Anchors at (0.5, 0.5);
/// the content size is the laid-out text in points, updated as soon as the text
/// or style changes; a system-font text is drawn into its texture only when it
/// is next drawn. The node colour and opacity multiply the text's own colours.
class Label : public Node {
public:
    /// `fontName`: a font file or a family name (see FontCache::resolveFontFile);
    /// `fontSize` in points; a `wrapWidth` above 0 breaks lines to fit it.
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       float wrapWidth = 0, TextHAlignment alignment = TextHAlignment::Left);
    /// Null (logged) when the .fnt is missing or malformed. Characters the
    /// font lacks are skipped.
    static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                   TextHAlignment alignment = TextHAlignment::Left);

    bool init() override;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    /// System font: the glyphs' colour; bitmap font: multiplied with the glyphs.
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return style_.textColor; }
    /// System font only: an outline `width` points wide around each glyph (0 removes it).
    void enableOutline(const Color4B& color, int width);
    void disableOutline() { enableOutline(style_.outlineColor, 0); }
    const Color4B& getOutlineColor() const { return style_.outlineColor; }
    int getOutlineWidth() const { return style_.outlineWidth; }
    /// System font only; 0 = no wrapping.
    void setWrapWidth(float points);
    float getWrapWidth() const { return style_.wrapWidth; }
    void setAlignment(TextHAlignment alignment);
    TextHAlignment getAlignment() const { return style_.alignment; }
    void setSystemFontSize(float points);
    float getSystemFontSize() const { return float(style_.fontSize); }
    void setSystemFontName(const std::string& fontName);
    bool isBitmapFont() const { return bitmapFont_.get() != nullptr; }
    /// The .fnt the label was made with; empty for a system-font label.
    const std::string& getBitmapFontFile() const { return bitmapFontFile_; }
    /// Lines after wrapping.
    int getLineCount() const { return lineCount_; }

    void draw(Renderer& renderer, const Affine& nodeToWorld) override;

protected:
    Label();

private:
    bool initWithSystemFont(const std::string& text, const std::string& fontName, float fontSize, float wrapWidth,
                            TextHAlignment alignment);
    bool initWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment alignment);
    void relayout();
    void layoutSystemText();
    void layoutBitmapText();
    void recolour();

    std::string text_;
    SystemTextStyle style_;
    int lineCount_ = 0;

    // System font: laid out at once, drawn into `texture_` lazily.
    SystemText systemText_;
    RefPtr<Texture> texture_;
    bool textureDirty_ = false;
    Mesh textMesh_;

    // Bitmap font: one mesh per page.
    RefPtr<BitmapFont> bitmapFont_;
    std::string bitmapFontFile_;
    std::vector<Mesh> pageMeshes_;
};

}  // namespace engine
