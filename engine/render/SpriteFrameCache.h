#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

class Value;

/// Named frames from sprite-sheet property lists (see engine/README.md for the
/// keys read). Frames are retained by the cache and by the sprites using them.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    /// Reads a sheet's plist and its texture (named by the plist's metadata,
    /// relative to the plist; else the plist's name with ".png"). False, logged,
    /// when the plist or its texture is missing or malformed; frames already
    /// read from a sheet are kept when it is added again.
    bool addSpriteFramesWithFile(const std::string& plistFile);
    bool isSpriteFramesWithFileLoaded(const std::string& plistFile) const;
    /// Null when no frame has the name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    void removeSpriteFrameByName(const std::string& name);
    /// Removes the frames a sheet added.
    void removeSpriteFramesFromFile(const std::string& plistFile);
    void removeSpriteFrames();

private:
    SpriteFrameCache() = default;
    bool addFrames(const Value& sheet, Texture* texture, const std::string& plistFile);

    std::map<std::string, RefPtr<SpriteFrame>> frames_;
    /// What each sheet added, so a sheet removes only frames nobody replaced since.
    std::map<std::string, std::vector<std::pair<std::string, const SpriteFrame*>>> framesByFile_;
};

}  // namespace engine
