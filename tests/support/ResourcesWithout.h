#pragma once

// A resources folder that is the packaged one but for some files: every other
// entry is a symbolic link into the packaged folder, so building it is cheap.

#include <filesystem>
#include <set>
#include <string>

inline void linkAllBut(const std::filesystem::path& from, const std::filesystem::path& to,
                       const std::set<std::filesystem::path>& removed) {
    namespace fs = std::filesystem;
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const fs::path name = entry.path().filename();
        bool holdsRemoved = false;
        for (const fs::path& gone : removed) {
            if (*gone.begin() == name) holdsRemoved = true;
        }
        if (!holdsRemoved) {
            fs::create_symlink(entry.path(), to / name);
            continue;
        }
        if (removed.count(name)) continue;  // the file itself
        std::set<fs::path> below;
        for (const fs::path& gone : removed) {
            if (*gone.begin() == name) below.insert(gone.lexically_relative(name));
        }
        linkAllBut(entry.path(), to / name, below);
    }
}

/// Makes `folder` the packaged resources without the files `removed` (paths relative
/// to the resources folder, such as "UI/resultPanel.json") and returns it.
inline std::string resourcesWithout(const std::string& folder, const std::set<std::string>& removed) {
    std::set<std::filesystem::path> paths(removed.begin(), removed.end());
    linkAllBut(ANIMALRUN_SOURCE_DIR "/Resources", folder, paths);
    return folder;
}
