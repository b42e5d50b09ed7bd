#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "tests/support/TempFolder.h"

/// What is below a folder, short enough to print: each relative name with its
/// size and a hash of its bytes, or "folder".
inline std::map<std::string, std::string> folderSnapshot(const std::filesystem::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        std::string& seen = files[entry.path().lexically_relative(dir).string()];
        if (!entry.is_regular_file()) {
            seen = "folder";
            continue;
        }
        const std::string bytes = TempFolder::read(entry.path().string());
        seen = std::to_string(bytes.size()) + " bytes #" + std::to_string(std::hash<std::string>{}(bytes));
    }
    return files;
}
