/*
 * Implements the variant's ownership, conversions and comparison. The type tag decides which
 * member counts, and a Map or Vector tag always comes with a non-null container. Conversions
 * switch on the tag and fall back to a neutral value, while the container getters return
 * references, to shared empty containers if need be.
 */
#include "engine/base/Value.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

const ValueMap& emptyMap() {
    static const ValueMap empty;
    return empty;
}

const ValueVector& emptyVector() {
    static const ValueVector empty;
    return empty;
}

int clampToInt(double v) {
    // NaN fails both range tests below, and casting it or an out-of-range double to int is
    // undefined. So 3e9 gives INT_MAX and -2.7 gives -2.
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

/// Shortest exact form; plain digits unless the number is very large or very small.
std::string formatDouble(double v) {
    char buffer[128];
    const double magnitude = std::fabs(v);
    // Unformatted to_chars picks the shorter notation and would write 100000 as 1e+05; fixed form
    // keeps the digits. Infinities and NaN fail the range test and take the other branch.
    const bool plain = v == 0 || (magnitude >= 1e-6 && magnitude < 1e15);
    auto result = plain ? std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed)
                        : std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

}  // namespace

const Value Value::Null;

Value::Value(ValueMap v) : type_(Type::Map), map_(std::make_unique<ValueMap>(std::move(v))) {}

Value::Value(ValueVector v) : type_(Type::Vector), vector_(std::make_unique<ValueVector>(std::move(v))) {}

Value::Value(const Value& o)
    : type_(o.type_),
      int_(o.int_),
      double_(o.double_),
      bool_(o.bool_),
      string_(o.string_),
      map_(o.map_ ? std::make_unique<ValueMap>(*o.map_) : nullptr),
      vector_(o.vector_ ? std::make_unique<ValueVector>(*o.vector_) : nullptr) {}

Value::Value(Value&& o) noexcept
    : type_(o.type_),
      int_(o.int_),
      double_(o.double_),
      bool_(o.bool_),
      string_(std::move(o.string_)),
      map_(std::move(o.map_)),
      vector_(std::move(o.vector_)) {
    // The containers have left, so the tag must follow: a Map tag over a null pointer would crash
    // operator==.
    o.type_ = Type::Null;
}

// Taking o by value covers copy, move and self-assignment. After the swaps, o frees the old
// contents on return.
Value& Value::operator=(Value o) noexcept {
    type_ = o.type_;
    int_ = o.int_;
    double_ = o.double_;
    bool_ = o.bool_;
    string_.swap(o.string_);
    map_.swap(o.map_);
    vector_.swap(o.vector_);
    return *this;
}

Value::~Value() = default;

int Value::asInt() const {
    switch (type_) {
        case Type::Integer:
            return int_;
        case Type::Double:
            return clampToInt(double_);
        case Type::Boolean:
            return bool_ ? 1 : 0;
        case Type::String:
            // Parsing goes through double, so "12.9px" gives 12, "1e3" gives 1000 and text with no
            // leading number gives 0.
            return clampToInt(std::strtod(string_.c_str(), nullptr));
        default:
            return 0;
    }
}

double Value::asDouble() const {
    switch (type_) {
        case Type::Integer:
            return int_;
        case Type::Double:
            return double_;
        case Type::Boolean:
            return bool_ ? 1 : 0;
        case Type::String:
            return std::strtod(string_.c_str(), nullptr);
        default:
            return 0;
    }
}

bool Value::asBool() const {
    switch (type_) {
        case Type::Integer:
            return int_ != 0;
        case Type::Double:
            return double_ != 0;
        case Type::Boolean:
            return bool_;
        case Type::String:
            // Compares text, not number: "0.0" and "False" are true.
            return !(string_.empty() || string_ == "0" || string_ == "false");
        default:
            return false;
    }
}

std::string Value::asString() const {
    switch (type_) {
        case Type::Integer:
            return std::to_string(int_);
        case Type::Double:
            return formatDouble(double_);
        case Type::Boolean:
            return bool_ ? "true" : "false";
        case Type::String:
            return string_;
        default:
            return "";
    }
}

const ValueMap& Value::asValueMap() const {
    return map_ ? *map_ : emptyMap();
}

const ValueVector& Value::asValueVector() const {
    return vector_ ? *vector_ : emptyVector();
}

bool Value::operator==(const Value& o) const {
    // No conversion between kinds: Integer 1 differs from Double 1.0.
    if (type_ != o.type_) return false;
    switch (type_) {
        case Type::Null:
            return true;
        case Type::Integer:
            return int_ == o.int_;
        case Type::Double:
            return double_ == o.double_;
        case Type::Boolean:
            return bool_ == o.bool_;
        case Type::String:
            return string_ == o.string_;
        case Type::Map:
            return *map_ == *o.map_;
        case Type::Vector:
            return *vector_ == *o.vector_;
    }
    return false;
}

const Value& valueAt(const ValueMap& map, const std::string& key) {
    auto it = map.find(key);
    // Both branches are const lvalues, so no temporary is made and the reference points into the
    // map or at Null. It must not outlive the map entry.
    return it == map.end() ? Value::Null : it->second;
}

}  // namespace engine
