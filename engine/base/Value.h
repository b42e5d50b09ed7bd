#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Value;
/// Keys in sorted order, so iteration is the same on every run.
using ValueMap = std::map<std::string, Value>;
using ValueVector = std::vector<Value>;

/// A small copyable variant for data read from files (map objects, property lists).
///
/// Copies are deep. Conversions never fail: a null value, or one that cannot be
/// read as the asked kind, reads as 0, false, "" or an empty container.
class Value {
public:
    enum class Type { Null, Integer, Double, Boolean, String, Map, Vector };

    Value() = default;
    Value(int v) : type_(Type::Integer), int_(v) {}                       // NOLINT: implicit by design
    Value(double v) : type_(Type::Double), double_(v) {}                  // NOLINT
    Value(float v) : Value(static_cast<double>(v)) {}                     // NOLINT
    Value(bool v) : type_(Type::Boolean), bool_(v) {}                     // NOLINT
    Value(const char* v) : type_(Type::String), string_(v ? v : "") {}    // NOLINT
    Value(std::string v) : type_(Type::String), string_(std::move(v)) {}  // NOLINT
    Value(ValueMap v);                                                    // NOLINT
    Value(ValueVector v);                                                 // NOLINT

    Value(const Value& o);
    Value(Value&& o) noexcept;
    Value& operator=(Value o) noexcept;
    ~Value();

    Type getType() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    bool isNumber() const { return type_ == Type::Integer || type_ == Type::Double; }

    /// Doubles truncate toward zero (clamped to the int range); strings are parsed
    /// from their leading number; booleans read as 0 or 1.
    int asInt() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    double asDouble() const;
    /// Strings "", "0" and "false" are false; numbers are true when not 0.
    bool asBool() const;
    /// Numbers in their shortest exact decimal form; booleans as "true"/"false".
    std::string asString() const;
    /// The held map, or an empty one.
    const ValueMap& asValueMap() const;
    /// The held vector, or an empty one.
    const ValueVector& asValueVector() const;

    bool operator==(const Value& o) const;
    bool operator!=(const Value& o) const { return !(*this == o); }

    static const Value Null;

private:
    Type type_ = Type::Null;
    int int_ = 0;
    double double_ = 0;
    bool bool_ = false;
    std::string string_;
    std::unique_ptr<ValueMap> map_;
    std::unique_ptr<ValueVector> vector_;
};

/// The value under `key`, or `Value::Null` when the key is missing (reads as 0).
const Value& valueAt(const ValueMap& map, const std::string& key);

}  // namespace engine
