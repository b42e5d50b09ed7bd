/*
 * Loads JSON configuration files and gives tolerant access to their rows and values. Loading finds
 * the file, parses it and marks the table as present; lookups then return a pointer into the
 * document, or null, and the readers accept a null row. Lookups can therefore be chained without
 * tests in between, as long as the table outlives the pointers.
 */
#include "Data/ConfigTable.h"

#include <rapidjson/error/en.h>

#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

namespace {

constexpr const char* kConfigDirectory = "Configs/";

}  // namespace

ConfigTable ConfigTable::load(const std::string& fileName, const char* parseErrorFormat) {
    ConfigTable table = loadUnlogged(fileName, parseErrorFormat);
    // Logged only when the file was not found; one with broken JSON counts as present and is
    // empty.
    if (!table.present_) engine::log("%s is not exist", fileName.c_str());
    return table;
}

ConfigTable ConfigTable::loadUnlogged(const std::string& fileName, const char* parseErrorFormat) {
    auto* files = engine::FileUtils::getInstance();
    std::string path = files->fullPathForFilename(kConfigDirectory + fileName);
    if (path.empty()) return ConfigTable();
    ConfigTable table = parse(files->getStringFromFile(path), parseErrorFormat);
    // Set after parsing, since parse returns a fresh table that knows nothing of the file.
    table.present_ = true;
    return table;
}

ConfigTable ConfigTable::parse(const std::string& text, const char* parseErrorFormat) {
    ConfigTable table;
    table.document_.Parse(text.c_str(), text.size());
    if (table.document_.HasParseError()) {
        // The format has to take exactly one string, the parser's message.
        engine::log(parseErrorFormat, rapidjson::GetParseError_En(table.document_.GetParseError()));
        // An empty object makes every later lookup miss in the normal way.
        table.document_.SetObject();
    }
    return table;
}

const rapidjson::Value* ConfigTable::row(long long id) const {
    return row(std::to_string(id).c_str());
}

const rapidjson::Value* ConfigTable::row(const char* name) const {
    if (!document_.IsObject()) return nullptr;
    auto it = document_.FindMember(name);
    if (it == document_.MemberEnd() || !it->value.IsObject()) return nullptr;
    return &it->value;
}

int ConfigTable::entityCount() const {
    if (!document_.IsObject()) return 0;
    auto it = document_.FindMember("entities");
    if (it == document_.MemberEnd() || !it->value.IsArray()) return 0;
    return static_cast<int>(it->value.Size());
}

// Positions start at 0 and follow the shape {"entities": [{"entity": {...}}]}. The range test also
// proves that the array exists, which the direct indexing below depends on.
const rapidjson::Value* ConfigTable::entity(int position) const {
    if (position < 0 || position >= entityCount()) return nullptr;
    const rapidjson::Value& element = document_["entities"][static_cast<rapidjson::SizeType>(position)];
    if (!element.IsObject()) return nullptr;
    auto it = element.FindMember("entity");
    if (it == element.MemberEnd() || !it->value.IsObject()) return nullptr;
    return &it->value;
}

namespace {

const rapidjson::Value* find(const rapidjson::Value* row, const char* key) {
    if (!row || !row->IsObject()) return nullptr;
    auto it = row->FindMember(key);
    return it == row->MemberEnd() ? nullptr : &it->value;
}

}  // namespace

// On a missing key or wrong type the reader returns false and leaves out untouched, so a default
// set beforehand survives. A value written as 3.0 is not an int and is refused here, while the
// float reader accepts both 3 and 3.0.
bool ConfigTable::read(const rapidjson::Value* row, const char* key, int& out) {
    const rapidjson::Value* v = find(row, key);
    if (!v || !v->IsInt()) return false;
    out = v->GetInt();
    return true;
}

bool ConfigTable::read(const rapidjson::Value* row, const char* key, float& out) {
    const rapidjson::Value* v = find(row, key);
    if (!v || !v->IsNumber()) return false;
    out = static_cast<float>(v->GetDouble());
    return true;
}

bool ConfigTable::read(const rapidjson::Value* row, const char* key, std::string& out) {
    const rapidjson::Value* v = find(row, key);
    if (!v || !v->IsString()) return false;
    out.assign(v->GetString(), v->GetStringLength());
    return true;
}

// A missing key and a stored 0 look the same to the caller; use read where the difference matters.
int ConfigTable::intOr0(const rapidjson::Value* row, const char* key) {
    int value = 0;
    read(row, key, value);
    return value;
}

float ConfigTable::floatOr0(const rapidjson::Value* row, const char* key) {
    float value = 0;
    read(row, key, value);
    return value;
}

std::string ConfigTable::stringOrEmpty(const rapidjson::Value* row, const char* key) {
    std::string value;
    read(row, key, value);
    return value;
}
