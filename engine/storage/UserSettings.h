#pragma once

// Owner: input/notify/storage module.

#include <string>

namespace engine {

/// The player's stored settings: booleans, integers and strings by key, kept in
/// one file in the data folder. Every write reaches the disk atomically (a
/// temporary file of its own, flush, rename). An unreadable file is moved aside,
/// logged, and the settings start empty. A folder that cannot be reached or
/// written is logged once when loading; the settings then live in memory only.
/// A value stored under another type reads as the default.
class UserSettings {
public:
    static UserSettings* getInstance();

    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");
    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setStringForKey(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key);
    void removeKey(const std::string& key);

    /// Names the default folder of the settings file, set by the host before first use:
    /// $XDG_DATA_HOME/<name> or ~/.local/share/<name>. Without a name the default is the
    /// working folder.
    static void setApplicationName(const std::string& name);
    /// Folder of the settings file (created when missing); default: see setApplicationName
    /// ("" goes back to it). Changing it reloads from the new folder.
    static void setDataDirectory(const std::string& dir);
    static std::string getDataDirectory();
    /// Full path of the settings file.
    std::string getFilePath() const;
    /// Forgets the loaded state so the next access reads the file again (tests: "restart").
    static void reload();

private:
    UserSettings();
    struct Impl;
    Impl* impl_;
};

}  // namespace engine
