#pragma once

// Owner: input/notify/storage module.

#include <string>
#include <vector>

namespace engine {

/// Packaged data lives under the resources folder.
class FileUtils {
public:
    static FileUtils* getInstance();

    void setResourceRoot(const std::string& dir);
    /// The root becomes the folder in the environment variable `name` (the host names
    /// it) when that is set and not empty; true when it did.
    bool useResourcesVariable(const std::string& name);
    const std::string& getResourceRoot() const;
    /// Full path of a packaged file ("Configs/life.json"), or "" when it does not exist.
    /// Absolute paths that exist are returned as they are.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    /// Whole text of a file (packaged name or full path); "" when it cannot be read.
    std::string getStringFromFile(const std::string& name) const;
    std::vector<unsigned char> getDataFromFile(const std::string& name) const;

private:
    FileUtils();
    std::string root_;
};

}  // namespace engine
