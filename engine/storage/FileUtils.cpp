/*
 * Finds packaged files under one resource root and reads them whole. Names to test or read go
 * through fullPathForFilename, which turns them into the path of an existing regular file or an
 * empty string; the reading methods build on it and report failure as empty content. The root is
 * state of the single instance, so it must be set before relative names are looked up.
 */
#include "engine/storage/FileUtils.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"

namespace engine {

namespace {

bool isRegularFile(const std::string& path) {
    std::error_code ec;
    // With the error_code overload a failed query counts as "no file" instead of throwing. Folders
    // are refused as well.
    return std::filesystem::is_regular_file(path, ec);
}

bool readWhole(const std::string& path, std::string& out) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    char buffer[64 * 1024];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.append(buffer, n);
    // fread returns 0 both at the end and on an error, so ferror decides. After an error `out` may
    // hold part of the file, which getStringFromFile drops.
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

// Full paths must stay full: a relative root would make every resolved path
// look like a packaged name again and resolve twice.
std::string absoluteFolder(const std::string& dir) {
    if (dir.empty()) return dir;
    std::error_code ec;
    std::filesystem::path path = std::filesystem::absolute(dir, ec);
    return ec ? dir : path.lexically_normal().string();
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

FileUtils::FileUtils() = default;

bool FileUtils::useResourcesVariable(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (!value || !*value) return false;
    root_ = absoluteFolder(value);
    return true;
}

void FileUtils::setResourceRoot(const std::string& dir) {
    root_ = absoluteFolder(dir);
}

const std::string& FileUtils::getResourceRoot() const {
    return root_;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return "";
    if (name.front() == '/') return isRegularFile(name) ? name : "";
    // With an empty root the name is looked up from the working folder; a root such as "/" gets no
    // second slash.
    std::string path = root_.empty() || root_.back() == '/' ? root_ + name : root_ + "/" + name;
    return isRegularFile(path) ? path : "";
}

bool FileUtils::isFileExist(const std::string& name) const {
    return !fullPathForFilename(name).empty();
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    std::string path = fullPathForFilename(name);
    std::string text;
    if (path.empty()) return "";
    if (!readWhole(path, text)) {
        log("FileUtils: cannot read %s", path.c_str());
        return "";
    }
    return text;
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& name) const {
    std::string text = getStringFromFile(name);
    return {text.begin(), text.end()};
}

}  // namespace engine
