/*
 * Keeps parsed animation files in one list, with a use count for each path, and hands out
 * armatures from them. The first add reads and parses the file and loads its sprite sheets; later
 * adds just count. Lookups return pointers that share ownership of the whole file's data, so
 * dropping an entry does not invalidate an armature already handed out.
 */
#include "engine/armature/ArmatureDataCache.h"

#include <algorithm>

#include "engine/armature/ArmatureFileReader.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/storage/FileUtils.h"

namespace engine {

ArmatureDataCache* ArmatureDataCache::getInstance() {
    static ArmatureDataCache instance;
    return &instance;
}

bool ArmatureDataCache::addArmatureFile(const std::string& path) {
    for (Entry& e : files_) {
        if (e.path == path) {
            ++e.users;
            return true;
        }
    }
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(path)) {
        log("armature file %s not found", path.c_str());
        return false;
    }
    std::shared_ptr<ArmatureFileData> data = ArmatureFileReader::read(files->getStringFromFile(path), path);
    // A failed read adds no entry, so a later call tries the file again.
    if (!data) return false;
    for (const std::string& sheet : data->spriteSheets) SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    files_.push_back({path, 1, std::move(data)});
    return true;
}

void ArmatureDataCache::removeArmatureFile(const std::string& path) {
    auto it = std::find_if(files_.begin(), files_.end(), [&](const Entry& e) { return e.path == path; });
    if (it == files_.end()) return;
    if (--it->users <= 0) files_.erase(it);
}

int ArmatureDataCache::getFileUseCount(const std::string& path) const {
    for (const Entry& e : files_)
        if (e.path == path) return e.users;
    return 0;
}

std::shared_ptr<const ArmatureData> ArmatureDataCache::findArmature(const std::string& name) const {
    // Searching from the back lets a later file's armature hide an earlier one of the same name.
    for (auto it = files_.rbegin(); it != files_.rend(); ++it) {
        // The aliasing constructor points at the armature but shares the count of the file data
        // that contains it.
        if (const ArmatureData* a = it->data->findArmature(name)) return {it->data, a};
    }
    return nullptr;
}

std::shared_ptr<const ArmatureData> ArmatureDataCache::findArmature(const std::string& name,
                                                                    const std::string& path) const {
    for (const Entry& e : files_) {
        if (e.path != path) continue;
        if (const ArmatureData* a = e.data->findArmature(name)) return {e.data, a};
        return nullptr;
    }
    return nullptr;
}

void ArmatureDataCache::removeAll() {
    files_.clear();
}

}  // namespace engine
