#pragma once

#include <rapidjson/document.h>

#include <string>

/// One configuration table parsed from JSON. Every reader of the game's tables
/// goes through it, so a missing file, a parse error, a missing row and a missing
/// or mistyped value are all handled alike: logged where the table's owner asks,
/// and the caller's outputs are left as they were.
class ConfigTable {
public:
    /// Reads and parses "Configs/<fileName>". A missing file logs "<fileName> is not
    /// exist" and yields an empty table; a parse error logs `parseErrorFormat` with
    /// the parser's message.
    static ConfigTable load(const std::string& fileName, const char* parseErrorFormat);
    /// The same without the missing-file line, for readers that log one line for several files.
    static ConfigTable loadUnlogged(const std::string& fileName, const char* parseErrorFormat);
    /// Parses text already in memory.
    static ConfigTable parse(const std::string& text, const char* parseErrorFormat);

    /// Whether the table's file was found.
    bool isPresent() const { return present_; }
    /// The object member named by `id` in decimal, or null.
    const rapidjson::Value* row(long long id) const;
    /// The object member of that name, or null.
    const rapidjson::Value* row(const char* name) const;
    /// The whole parsed document (null when nothing was read).
    const rapidjson::Value* root() const { return &document_; }
    /// Number of elements of "entities" (0 when it is not an array).
    int entityCount() const;
    /// The "entity" object of element `position` of "entities", or null.
    const rapidjson::Value* entity(int position) const;

    /// Each reader fills `out` only when `row` is an object holding `key` of the right type.
    static bool read(const rapidjson::Value* row, const char* key, int& out);
    static bool read(const rapidjson::Value* row, const char* key, float& out);
    static bool read(const rapidjson::Value* row, const char* key, std::string& out);
    /// The integer or 0, the number or 0, the string or "" (tables whose absent values read as zero).
    static int intOr0(const rapidjson::Value* row, const char* key);
    static float floatOr0(const rapidjson::Value* row, const char* key);
    static std::string stringOrEmpty(const rapidjson::Value* row, const char* key);

private:
    rapidjson::Document document_;
    bool present_ = false;
};
