#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/armature/ArmatureData.h"

namespace engine {

/// Animation files in memory, counted by their users.
///
/// Every `addArmatureFile` is one user of the file and every `removeArmatureFile`
/// ends one. A live armature node shares the data it was made from, so the
/// data outlives the last `removeArmatureFile` until that node is gone too.
class ArmatureDataCache {
public:
    static ArmatureDataCache* getInstance();

    /// Reads the file on its first use and loads the sprite sheets it lists into
    /// the sprite frame cache. False (with a log line) when the file is missing or malformed.
    bool addArmatureFile(const std::string& path);
    /// Ends one user of the file; the last one takes its armatures out of the cache.
    void removeArmatureFile(const std::string& path);
    /// Number of users `addArmatureFile` has counted for the file (0 when not loaded).
    int getFileUseCount(const std::string& path) const;

    /// The armature of that name from the most recently loaded file that has it,
    /// or null. The pointer keeps the whole file's data alive.
    std::shared_ptr<const ArmatureData> findArmature(const std::string& name) const;
    /// The armature of that name from one loaded file, or null: for names that
    /// several files define.
    std::shared_ptr<const ArmatureData> findArmature(const std::string& name, const std::string& path) const;

    /// Forgets every file (live armatures keep their own data).
    void removeAll();

private:
    ArmatureDataCache() = default;
    struct Entry {
        std::string path;
        int users = 0;
        std::shared_ptr<const ArmatureFileData> data;
    };
    std::vector<Entry> files_;  // in order of loading
};

}  // namespace engine
