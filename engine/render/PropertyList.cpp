/*
 * Turns an XML property list into a tree of Value objects, from a file or from text in memory.
 * readFile() finds and loads the file, then leaves the rest to parse(), which checks the XML,
 * picks the top element and has a Converter walk down from it. convert() calls itself through
 * convertDict() and convertArray() for nested elements. The first error is logged with the
 * document's name and passed up as false, so the caller gets an empty Value and no partial tree.
 */
#include "engine/render/PropertyList.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

namespace engine {
namespace {

// Deeper trees than this are refused rather than risk the stack.
constexpr int kMaxDepth = 64;

// True for an empty string too; the number readers use it to allow trailing white space but no
// other tail.
bool isBlank(const char* s) {
    return s[std::strspn(s, " \t\r\n")] == '\0';
}

class Converter {
public:
    explicit Converter(const std::string& name) : name_(name) {}

    bool convert(const pugi::xml_node& node, int depth, Value& out) {
        // The top element has depth 0 and each dict or array adds 1, so 65 levels pass and the
        // next is refused.
        if (depth > kMaxDepth) return fail("nesting too deep");
        std::string tag = node.name();
        if (tag == "dict") return convertDict(node, depth, out);
        if (tag == "array") return convertArray(node, depth, out);
        // Dates and data are kept as plain text, not decoded; an empty element gives an empty
        // string.
        if (tag == "string" || tag == "date" || tag == "data") {
            out = Value(std::string(node.child_value()));
            return true;
        }
        if (tag == "integer") return convertInteger(node, out);
        if (tag == "real") return convertReal(node, out);
        if (tag == "true" || tag == "false") {
            out = Value(tag == "true");
            return true;
        }
        return fail("unknown element <" + tag + ">");
    }

private:
    // Keys and values must alternate among the child elements. The result is written to out only
    // once the whole dictionary has converted.
    bool convertDict(const pugi::xml_node& node, int depth, Value& out) {
        ValueMap map;
        std::string key;
        // Needed beside key, since a key may itself be empty text.
        bool haveKey = false;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            if (std::strcmp(child.name(), "key") == 0) {
                if (haveKey) return fail("key '" + key + "' has no value");
                key = child.child_value();
                haveKey = true;
                continue;
            }
            if (!haveKey) return fail("dictionary value without a key");
            Value value;
            if (!convert(child, depth + 1, value)) return false;
            // A repeated key overwrites the earlier value.
            map[key] = std::move(value);
            haveKey = false;
        }
        if (haveKey) return fail("key '" + key + "' has no value");
        out = Value(std::move(map));
        return true;
    }

    bool convertArray(const pugi::xml_node& node, int depth, Value& out) {
        ValueVector items;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            Value value;
            if (!convert(child, depth + 1, value)) return false;
            items.push_back(std::move(value));
        }
        out = Value(std::move(items));
        return true;
    }

    bool convertInteger(const pugi::xml_node& node, Value& out) {
        const char* text = node.child_value();
        char* end = nullptr;
        // strtoll() leaves errno alone on success, so an old ERANGE would reject a good number.
        errno = 0;
        long long number = std::strtoll(text, &end, 10);
        if (end == text || !isBlank(end) || errno == ERANGE) return badNumber(node);
        // Whole numbers outside the range of int become doubles, as 3000000000 does where int has
        // 32 bits; one too big for long long was refused above.
        out = number < INT_MIN || number > INT_MAX ? Value(double(number)) : Value(int(number));
        return true;
    }

    bool convertReal(const pugi::xml_node& node, Value& out) {
        const char* text = node.child_value();
        char* end = nullptr;
        double number = std::strtod(text, &end);
        if (end == text || !isBlank(end)) return badNumber(node);
        out = Value(number);
        return true;
    }

    bool badNumber(const pugi::xml_node& node) {
        return fail("bad number '" + std::string(node.child_value()) + "' in <" + node.name() + ">");
    }

    bool fail(const std::string& what) {
        log("PropertyList: '%s' is malformed: %s", name_.c_str(), what.c_str());
        return false;
    }

    // A reference, so the name must outlive the converter; parse() uses its converter only within
    // one statement.
    const std::string& name_;
};

}  // namespace

Value PropertyList::readFile(const std::string& file) {
    FileUtils* files = FileUtils::getInstance();
    std::string path = files->fullPathForFilename(file);
    if (path.empty()) {
        log("PropertyList: '%s' not found", file.c_str());
        return {};
    }
    std::string text = files->getStringFromFile(path);
    if (text.empty()) {
        log("PropertyList: '%s' is empty or unreadable", file.c_str());
        return {};
    }
    return parse(text, file);
}

Value PropertyList::parse(const std::string& xml, const std::string& nameForLog) {
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        log("PropertyList: '%s' is not valid XML: %s at offset %td", nameForLog.c_str(), parsed.description(),
            parsed.offset);
        return {};
    }
    pugi::xml_node plist = document.child("plist");
    // The plist wrapper is optional: without it the document's first element is the value.
    // Elements after the first are ignored.
    pugi::xml_node top = plist ? plist.first_child() : document.first_child();
    while (top && top.type() != pugi::node_element) top = top.next_sibling();
    if (!top) {
        log("PropertyList: '%s' holds no value", nameForLog.c_str());
        return {};
    }
    Value result;
    if (!Converter(nameForLog).convert(top, 0, result)) return {};
    return result;
}

}  // namespace engine
