/*
 * Loads sprite sheets into a shared table of named frames. addSpriteFramesWithFile() reads the
 * property list, finds and loads the texture, then hands both to addFrames(), which parses each
 * entry with readFrame() and stores the resulting frame twice: under its name in frames_ and in
 * the sheet's record in framesByFile_. That record also marks the sheet as loaded and later tells
 * removeSpriteFramesFromFile() which frames are its own.
 */
#include "engine/render/SpriteFrameCache.h"

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/render/PropertyList.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// "{{x,y},{w,h}}" and "{x,y}" as sheet packers write them.
bool parseRect(const std::string& text, Rect& out) {
    float x, y, w, h;
    // Blanks in the pattern match any amount of white space, including none. The result counts
    // converted numbers only, and `out` stays untouched unless all four were read.
    if (std::sscanf(text.c_str(), " { { %f , %f } , { %f , %f } }", &x, &y, &w, &h) != 4) return false;
    out = Rect(x, y, w, h);
    return true;
}

bool parsePair(const std::string& text, float& a, float& b) {
    // `a` may already be overwritten when this returns false, so the values count only on true.
    return std::sscanf(text.c_str(), " { %f , %f }", &a, &b) == 2;
}

std::string directoryOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    // Keeps the slash, so a file name can be appended directly: "ui/menu.plist" gives "ui/", and a
    // bare "menu.plist" gives "".
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

std::string withPngExtension(const std::string& path) {
    size_t dot = path.find_last_of('.');
    size_t slash = path.find_last_of('/');
    // A dot before the last slash belongs to a directory, not to an extension: "a.b/sheet" becomes
    // "a.b/sheet.png", while "ui/menu.plist" becomes "ui/menu.png".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + ".png";
    return path.substr(0, dot) + ".png";
}

struct FrameData {
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
};

// Format 0 keeps plain numbers; 1 and 2 use "frame"/"offset"/"rotated"/
// "sourceSize"; 3 uses "textureRect"/"spriteOffset"/"textureRotated"/"spriteSourceSize".
bool readFrame(const ValueMap& entry, int format, FrameData& out) {
    auto number = [&](const char* key) { return valueAt(entry, key).asFloat(); };
    auto text = [&](const char* key) { return valueAt(entry, key).asString(); };
    if (format == 0) {
        // Only the size is required in this format; rotation is not read, so these frames stay
        // upright.
        if (!entry.count("width") || !entry.count("height")) return false;
        out.rect = Rect(number("x"), number("y"), number("width"), number("height"));
        out.offset = Vec2(number("offsetX"), number("offsetY"));
        out.originalSize = Size(number("originalWidth"), number("originalHeight"));
    } else {
        bool v3 = format == 3;
        if (!parseRect(text(v3 ? "textureRect" : "frame"), out.rect)) return false;
        out.rotated = valueAt(entry, v3 ? "textureRotated" : "rotated").asBool();
        float a = 0, b = 0;
        // Offset and original size are optional: text that does not parse leaves the defaults, and
        // the size is then filled in below.
        if (parsePair(text(v3 ? "spriteOffset" : "offset"), a, b)) out.offset = Vec2(a, b);
        if (parsePair(text(v3 ? "spriteSourceSize" : "sourceSize"), a, b)) out.originalSize = Size(a, b);
    }
    if (out.rect.size.width < 0 || out.rect.size.height < 0) return false;
    // Without a usable original size the frame counts as untrimmed, so sprites take the size of
    // the rect itself.
    if (out.originalSize.width <= 0 || out.originalSize.height <= 0) out.originalSize = out.rect.size;
    return true;
}

bool notASheet(const std::string& plistFile) {
    log("SpriteFrameCache: '%s' is not a sprite sheet", plistFile.c_str());
    return false;
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache instance;
    return &instance;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistFile) {
    // Sheets are told apart by the exact path text, so another spelling of the same path is read
    // as a separate sheet.
    if (isSpriteFramesWithFileLoaded(plistFile)) return true;
    Value sheet = PropertyList::readFile(plistFile);
    if (sheet.getType() != Value::Type::Map) return notASheet(plistFile);
    const ValueMap& metadata = valueAt(sheet.asValueMap(), "metadata").asValueMap();
    std::string textureName = valueAt(metadata, "realTextureFileName").asString();
    if (textureName.empty()) textureName = valueAt(metadata, "textureFileName").asString();
    std::string texturePath = textureName.empty() ? withPngExtension(plistFile) : directoryOf(plistFile) + textureName;
    // Loaded before any frame is stored, so a sheet whose texture fails leaves no record and can
    // be tried again.
    Texture* texture = TextureCache::getInstance()->addImage(texturePath);
    if (!texture) {
        log("SpriteFrameCache: sheet '%s' has no texture ('%s')", plistFile.c_str(), texturePath.c_str());
        return false;
    }
    return addFrames(sheet, texture, plistFile);
}

bool SpriteFrameCache::addFrames(const Value& sheet, Texture* texture, const std::string& plistFile) {
    const Value& frames = valueAt(sheet.asValueMap(), "frames");
    const Value& formatValue = valueAt(valueAt(sheet.asValueMap(), "metadata").asValueMap(), "format");
    int format = formatValue.isNull() ? 2 : formatValue.asInt();
    if (frames.getType() != Value::Type::Map) {
        log("SpriteFrameCache: sheet '%s' has no \"frames\" dictionary", plistFile.c_str());
        return false;
    }
    if (format < 0 || format > 3) {
        log("SpriteFrameCache: sheet '%s' has unknown format %d", plistFile.c_str(), format);
        return false;
    }
    // This creates the record that makes the sheet count as loaded, so it comes after the checks
    // that reject the whole sheet. Malformed single frames do not undo it.
    auto& added = framesByFile_[plistFile];
    for (const auto& [name, entry] : frames.asValueMap()) {
        FrameData data;
        if (entry.getType() != Value::Type::Map || !readFrame(entry.asValueMap(), format, data)) {
            log("SpriteFrameCache: sheet '%s': frame '%s' is malformed, skipped", plistFile.c_str(), name.c_str());
            continue;
        }
        SpriteFrame* frame = SpriteFrame::create(texture, data.rect, data.rotated, data.offset, data.originalSize);
        // A frame of the same name from another sheet is replaced: the last one added wins.
        frames_[name] = frame;
        added.emplace_back(name, frame);
    }
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plistFile) const {
    return framesByFile_.count(plistFile) != 0;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) frames_[name] = frame;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    // The sheet's record stays, so adding that sheet again returns early and does not bring the
    // frame back.
    frames_.erase(name);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plistFile) {
    auto found = framesByFile_.find(plistFile);
    if (found == framesByFile_.end()) return;
    for (const auto& [name, frame] : found->second) {
        auto current = frames_.find(name);
        // If sheet A added "hero" and sheet B then replaced it, the pointers differ and removing A
        // leaves B's frame in place.
        if (current != frames_.end() && current->second.get() == frame) frames_.erase(current);
    }
    framesByFile_.erase(found);
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    framesByFile_.clear();
}

}  // namespace engine
