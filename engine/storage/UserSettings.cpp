#include "engine/storage/UserSettings.h"

#include <fcntl.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <system_error>
#include <variant>

#include "engine/base/Log.h"

namespace engine {

namespace {

constexpr const char* kFileName = "settings.json";
constexpr const char* kTempPattern = ".tmp-XXXXXX";  // mkostemp's pattern, after the file's path
constexpr const char* kAsideSuffix = ".unreadable-";

using Value = std::variant<bool, int, std::string>;
using Entries = std::map<std::string, Value>;

std::string& dataDirectory() {
    static std::string dir;
    return dir;
}

std::string& applicationName() {
    static std::string name;
    return name;
}

std::string defaultDataDirectory() {
    const std::string& name = applicationName();
    if (name.empty()) return ".";
    // XDG says a relative XDG_DATA_HOME is to be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return std::string(xdg) + "/" + name;
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/" + name;
    return "./" + name;
}

/// 0, or the errno that kept the folder from being made.
int ensureDirectory(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return ec.value();
}

/// Unreachable: the folder itself cannot be searched or named (permissions, a
/// path too long, a component that is not a folder), so nothing in it can be
/// read or written. Unreadable: the file is there but cannot be read.
enum class ReadResult { Missing, Read, Unreadable, Unreachable };

/// `error` is set (errno) unless the file was read or is missing.
ReadResult readFile(const std::string& path, std::string& out, int& error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
        if (error == ENOENT) return ReadResult::Missing;
        // A file we can see but not open is the file's fault; one we cannot even see, the folder's.
        struct stat info;
        if (::stat(path.c_str(), &info) == 0) return ReadResult::Unreadable;
        return errno == ENOENT ? ReadResult::Missing : ReadResult::Unreachable;
    }
    char buffer[16 * 1024];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) != 0) {
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
            ::close(fd);
            return ReadResult::Unreadable;
        }
        out.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return ReadResult::Read;
}

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

void syncDirectory(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

/// Parses the file's JSON object into `entries`. Returns false, saying why in
/// `problem`, when the text is not such an object or holds an entry of a type
/// we never store.
bool parseEntries(const std::string& text, Entries& entries, std::string& problem) {
    rapidjson::Document doc;
    doc.Parse(text.data(), text.size());
    if (doc.HasParseError()) {
        problem = std::string("offset ") + std::to_string(doc.GetErrorOffset()) + ": " +
                  rapidjson::GetParseError_En(doc.GetParseError());
        return false;
    }
    if (!doc.IsObject()) {
        problem = "not a JSON object";
        return false;
    }
    bool clean = true;
    // Counted, not compared: rapidjson's iterator comparison is ambiguous under C++20.
    auto member = doc.MemberBegin();
    for (rapidjson::SizeType i = 0; i < doc.MemberCount(); ++i, ++member) {
        std::string key(member->name.GetString(), member->name.GetStringLength());
        const auto& v = member->value;
        if (v.IsBool()) {
            entries[key] = v.GetBool();
        } else if (v.IsInt()) {
            entries[key] = v.GetInt();
        } else if (v.IsString()) {
            entries[key] = std::string(v.GetString(), v.GetStringLength());
        } else {
            if (clean) problem = "entry \"" + key + "\" is neither a boolean, an integer nor a string";
            clean = false;
        }
    }
    return clean;
}

std::string serialize(const Entries& entries) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const auto& [key, value] : entries) {
        writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
        if (const bool* b = std::get_if<bool>(&value)) {
            writer.Bool(*b);
        } else if (const int* i = std::get_if<int>(&value)) {
            writer.Int(*i);
        } else {
            const auto& s = std::get<std::string>(value);
            writer.String(s.data(), static_cast<rapidjson::SizeType>(s.size()));
        }
    }
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

/// First free "<path>.unreadable-<n>"; "" (errno set) when the folder cannot say which is free.
std::string asidePath(const std::string& path) {
    for (unsigned n = 1;; ++n) {
        std::string candidate = path + kAsideSuffix + std::to_string(n);
        struct stat info;
        if (::lstat(candidate.c_str(), &info) == 0) continue;
        return errno == ENOENT ? candidate : std::string();
    }
}

/// True when this process may create files in `dir`; false, saying why in `error`,
/// when it exists but may not. A missing folder is made by the first save.
bool folderWritable(const std::string& dir, int& error) {
    if (::faccessat(AT_FDCWD, dir.c_str(), W_OK | X_OK, AT_EACCESS) == 0 || errno == ENOENT) return true;
    error = errno;
    return false;
}

}  // namespace

struct UserSettings::Impl {
    bool loaded = false;
    /// Set when the folder cannot be reached or a bad file could not be moved
    /// aside: writing would fail or destroy the file.
    bool writesBlocked = false;
    /// A failed save was logged; quiet until a save succeeds again.
    bool saveFailureLogged = false;
    Entries entries;

    std::string filePath() const { return UserSettings::getDataDirectory() + "/" + kFileName; }

    void ensureLoaded() {
        if (loaded) return;
        loaded = true;
        writesBlocked = false;
        saveFailureLogged = false;
        entries.clear();
        const std::string dir = UserSettings::getDataDirectory();
        const std::string path = filePath();
        std::string text;
        std::string problem;
        int error = 0;
        switch (readFile(path, text, error)) {
            case ReadResult::Missing:
                break;
            case ReadResult::Unreachable:
                log("UserSettings: cannot reach the data folder %s (%s); starting with defaults, progress will not "
                    "be saved",
                    dir.c_str(), std::strerror(error));
                writesBlocked = true;
                return;
            case ReadResult::Unreadable:
                setAside(path, std::strerror(error));
                break;
            case ReadResult::Read:
                if (parseEntries(text, entries, problem)) break;
                entries.clear();
                setAside(path, problem);
                break;
        }
        if (!writesBlocked && !folderWritable(dir, error)) {
            log("UserSettings: the data folder %s is read-only (%s); progress will not be saved", dir.c_str(),
                std::strerror(error));
            saveFailureLogged = true;
        }
    }

    void setAside(const std::string& path, const std::string& problem) {
        const std::string aside = asidePath(path);
        if (!aside.empty() && ::rename(path.c_str(), aside.c_str()) == 0) {
            log("UserSettings: %s is unreadable (%s); kept as %s, starting with defaults", path.c_str(),
                problem.c_str(), aside.c_str());
            return;
        }
        const int error = errno;
        log("UserSettings: %s is unreadable (%s) and cannot be moved aside (%s); settings will not be saved",
            path.c_str(), problem.c_str(), std::strerror(error));
        writesBlocked = true;
    }

    void set(const std::string& key, Value value) {
        ensureLoaded();
        entries[key] = std::move(value);
        save();
    }

    /// A temporary file of this write alone, in the same folder, synced, then
    /// renamed over the old one: a crash at any point leaves either the old or the
    /// new file, and a rename never publishes another writer's unfinished file.
    void save() {
        if (writesBlocked) return;
        const std::string dir = UserSettings::getDataDirectory();
        const std::string path = filePath();
        if (int error = ensureDirectory(dir)) {
            saveFailed(path, error);
            return;
        }
        std::string temp = path + kTempPattern;
        int fd = ::mkostemp(temp.data(), O_CLOEXEC);
        if (fd < 0) {
            saveFailed(path, errno);
            return;
        }
        const std::string text = serialize(entries);
        int error = 0;
        if (!writeAll(fd, text.data(), text.size()) || ::fsync(fd) != 0) error = errno;
        if (::close(fd) != 0 && error == 0) error = errno;
        if (error == 0 && ::rename(temp.c_str(), path.c_str()) != 0) error = errno;
        if (error != 0) {
            ::unlink(temp.c_str());
            saveFailed(path, error);
            return;
        }
        syncDirectory(dir);
        saveFailureLogged = false;
    }

    void saveFailed(const std::string& path, int error) {
        if (saveFailureLogged) return;
        saveFailureLogged = true;
        log("UserSettings: cannot save %s (%s); progress will not be saved until a save succeeds", path.c_str(),
            std::strerror(error));
    }

    template <class T>
    T get(const std::string& key, const T& defaultValue) {
        ensureLoaded();
        auto it = entries.find(key);
        if (it == entries.end()) return defaultValue;
        if (const T* v = std::get_if<T>(&it->second)) return *v;
        return defaultValue;
    }
};

UserSettings* UserSettings::getInstance() {
    static UserSettings instance;
    return &instance;
}

UserSettings::UserSettings() : impl_(new Impl) {}

bool UserSettings::getBoolForKey(const std::string& key, bool defaultValue) {
    return impl_->get(key, defaultValue);
}

int UserSettings::getIntegerForKey(const std::string& key, int defaultValue) {
    return impl_->get(key, defaultValue);
}

std::string UserSettings::getStringForKey(const std::string& key, const std::string& defaultValue) {
    return impl_->get(key, defaultValue);
}

void UserSettings::setBoolForKey(const std::string& key, bool value) {
    impl_->set(key, value);
}

void UserSettings::setIntegerForKey(const std::string& key, int value) {
    impl_->set(key, value);
}

void UserSettings::setStringForKey(const std::string& key, const std::string& value) {
    impl_->set(key, value);
}

bool UserSettings::hasKey(const std::string& key) {
    impl_->ensureLoaded();
    return impl_->entries.count(key) != 0;
}

void UserSettings::removeKey(const std::string& key) {
    impl_->ensureLoaded();
    if (impl_->entries.erase(key) != 0) impl_->save();
}

void UserSettings::setApplicationName(const std::string& name) {
    applicationName() = name;
}

void UserSettings::setDataDirectory(const std::string& dir) {
    dataDirectory() = dir;
    if (!dir.empty()) ensureDirectory(dir);  // a folder that cannot be made is reported by the load
    reload();
}

std::string UserSettings::getDataDirectory() {
    if (dataDirectory().empty()) dataDirectory() = defaultDataDirectory();
    return dataDirectory();
}

std::string UserSettings::getFilePath() const {
    return impl_->filePath();
}

void UserSettings::reload() {
    getInstance()->impl_->loaded = false;
}

}  // namespace engine
