/*
 * Loads bitmap fonts from .fnt text and answers look-ups on them. A load resolves the file's path,
 * returns the shared font for it if there is one, and otherwise parses the text and shares the
 * result. Parsing goes through the text once, gathering metrics, page names, glyphs and kernings;
 * page pictures are loaded and glyph pages checked only after the last line, so the lines may come
 * in any order. A failure at any point discards the half-filled font.
 */
#include "engine/render/BitmapFont.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"

namespace engine {
namespace {

// Pages beyond this are refused: a typo must not allocate millions of slots.
constexpr int kMaxPages = 256;

// The map's references keep a font alive after the autorelease pool lets go of it.
std::map<std::string, RefPtr<BitmapFont>>& sharedFonts() {
    static std::map<std::string, RefPtr<BitmapFont>> fonts;
    return fonts;
}

// One line: a tag and key=value pairs; values may be "quoted with spaces".
struct FntLine {
    std::string tag;
    std::map<std::string, std::string> values;

    // Accepts a value only if the whole of it is a decimal number: "12" passes, while "12px", an
    // empty value and one too large for a long fail. `out` may be overwritten even on failure, so
    // it counts only when the result is true.
    bool integer(const std::string& key, long& out) const {
        auto found = values.find(key);
        if (found == values.end()) return false;
        const char* text = found->second.c_str();
        char* end = nullptr;
        // strtol sets errno on overflow but does not reset it on success, so an older error would
        // make a good number fail.
        errno = 0;
        out = std::strtol(text, &end, 10);
        return end != text && *end == '\0' && errno == 0;
    }
};

// The line page id=0 file="a b.png" gives the tag "page" and the values id = 0 and file = a b.png.
// A key without "=" gets an empty value, and a repeated key keeps its last one.
FntLine splitLine(const std::string& line) {
    FntLine parsed;
    size_t i = 0, n = line.size();
    auto skipSpaces = [&] {
        while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    };
    skipSpaces();
    while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') parsed.tag += line[i++];
    while (true) {
        skipSpaces();
        if (i >= n) break;
        std::string key, value;
        while (i < n && line[i] != '=' && line[i] != ' ' && line[i] != '\t') key += line[i++];
        if (i < n && line[i] == '=') {
            ++i;
            if (i < n && line[i] == '"') {
                ++i;
                while (i < n && line[i] != '"') value += line[i++];
                // Steps over the closing quote; if there is none, the value has already taken the
                // rest of the line.
                if (i < n) ++i;
            } else {
                while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') value += line[i++];
            }
        }
        parsed.values[key] = value;
    }
    return parsed;
}

std::string directoryOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    // The slash is kept so that a page name can be appended directly: "fonts/a.fnt" gives
    // "fonts/", and a bare name gives "".
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

}  // namespace

BitmapFont* BitmapFont::load(const std::string& fntFile) {
    FileUtils* files = FileUtils::getInstance();
    // The resolved path is the key of the shared map, so different names that lead to the same
    // file share one font.
    std::string path = files->fullPathForFilename(fntFile);
    if (path.empty()) {
        log("BitmapFont: '%s' not found", fntFile.c_str());
        return nullptr;
    }
    auto& fonts = sharedFonts();
    auto found = fonts.find(path);
    if (found != fonts.end()) return found->second.get();
    std::string text = files->getStringFromFile(path);
    BitmapFont* font = parse(text, directoryOf(path), fntFile);
    // Only a successful parse is stored, so a font that failed is read again at the next load.
    if (font) fonts.emplace(path, font);
    return font;
}

BitmapFont* BitmapFont::parse(const std::string& text, const std::string& directory, const std::string& nameForLog) {
    auto* font = new BitmapFont();
    if (!font->read(text, directory, nameForLog)) {
        delete font;
        return nullptr;
    }
    font->autorelease();
    return font;
}

void BitmapFont::clearCache() {
    sharedFonts().clear();
}

bool BitmapFont::read(const std::string& text, const std::string& directory, const std::string& name) {
    name_ = name;
    auto fail = [&](int lineNumber, const char* what) {
        log("BitmapFont: '%s' line %d: %s", name.c_str(), lineNumber, what);
        return false;
    };
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    bool haveCommon = false;
    std::vector<std::string> pageFiles;
    while (std::getline(lines, line)) {
        ++lineNumber;
        FntLine parsed = splitLine(line);
        // Lines with other tags, such as "info" and "chars", match no branch and are skipped.
        if (parsed.tag == "common") {
            long lineHeight = 0, base = 0;
            if (!parsed.integer("lineHeight", lineHeight) || lineHeight <= 0) return fail(lineNumber, "bad lineHeight");
            // Unlike lineHeight, a missing or malformed base is tolerated and replaced by the line
            // height.
            if (!parsed.integer("base", base)) base = lineHeight;
            lineHeight_ = float(lineHeight);
            base_ = float(base);
            haveCommon = true;
        } else if (parsed.tag == "page") {
            long id = 0;
            auto file = parsed.values.find("file");
            if (!parsed.integer("id", id) || id < 0 || id >= kMaxPages || file == parsed.values.end() ||
                file->second.empty())
                return fail(lineNumber, "bad page");
            // Pages may be listed in any order, so the list grows to fit the highest id. Ids 0 and
            // 2 alone leave slot 1 empty, and the page loading below then refuses the font.
            if (pageFiles.size() <= size_t(id)) pageFiles.resize(size_t(id) + 1);
            pageFiles[size_t(id)] = file->second;
        } else if (parsed.tag == "char") {
            long id, x, y, width, height, xOffset, yOffset, xAdvance, page = 0;
            // The variables start without values, so the order counts: the || chain stops at the
            // first failed read and reaches the sign tests only once all the numbers are set. The
            // page may be left out and is then 0, but a malformed one is an error.
            if (!parsed.integer("id", id) || !parsed.integer("x", x) || !parsed.integer("y", y) ||
                !parsed.integer("width", width) || !parsed.integer("height", height) ||
                !parsed.integer("xoffset", xOffset) || !parsed.integer("yoffset", yOffset) ||
                !parsed.integer("xadvance", xAdvance) || id < 0 || width < 0 || height < 0 ||
                (parsed.values.count("page") && !parsed.integer("page", page)))
                return fail(lineNumber, "bad char");
            Glyph glyph;
            glyph.rect = Rect(float(x), float(y), float(width), float(height));
            glyph.xOffset = float(xOffset);
            glyph.yOffset = float(yOffset);
            glyph.xAdvance = float(xAdvance);
            glyph.page = int(page);
            // A later line for the same character replaces the earlier one.
            glyphs_[char32_t(id)] = glyph;
        } else if (parsed.tag == "kerning") {
            long first, second, amount;
            if (!parsed.integer("first", first) || !parsed.integer("second", second) ||
                !parsed.integer("amount", amount))
                return fail(lineNumber, "bad kerning");
            kernings_[{char32_t(first), char32_t(second)}] = float(amount);
        }
    }
    // The line number reported here is that of the last line read, or 0 for empty text.
    if (!haveCommon) return fail(lineNumber, "no \"common\" line");
    if (pageFiles.empty()) return fail(lineNumber, "no \"page\" line");
    for (size_t i = 0; i < pageFiles.size(); ++i) {
        Texture* page =
            pageFiles[i].empty() ? nullptr : TextureCache::getInstance()->addImage(directory + pageFiles[i]);
        if (!page) {
            log("BitmapFont: '%s': page %zu ('%s') is missing", name.c_str(), i, pageFiles[i].c_str());
            return false;
        }
        pages_.emplace_back(page);
    }
    // This can only be checked now, since a "char" line may come before its "page" line.
    // Afterwards the page of each glyph is a valid index for getPage.
    for (const auto& [id, glyph] : glyphs_) {
        if (glyph.page < 0 || glyph.page >= int(pages_.size())) {
            log("BitmapFont: '%s': character %u is on page %d, which does not exist", name.c_str(), unsigned(id),
                glyph.page);
            return false;
        }
    }
    return true;
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t codepoint) const {
    auto found = glyphs_.find(codepoint);
    if (found != glyphs_.end()) return &found->second;
    // The insertion succeeds only the first time a character is missed, which limits the log to
    // one entry; this const method can record it because the set is mutable.
    if (reportedMissing_.insert(codepoint).second)
        log("BitmapFont: '%s' has no character U+%04X; skipped", name_.c_str(), unsigned(codepoint));
    return nullptr;
}

float BitmapFont::kerning(char32_t first, char32_t second) const {
    // The pair is ordered: a kerning stored for A then V does not apply to V then A.
    auto found = kernings_.find({first, second});
    return found == kernings_.end() ? 0 : found->second;
}

Texture* BitmapFont::getPage(int page) const {
    return page >= 0 && page < int(pages_.size()) ? pages_[size_t(page)].get() : nullptr;
}

}  // namespace engine
