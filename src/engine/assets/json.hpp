#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Bad data: malformed JSON, or a value that does not fit its field. The message says where and why.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A parsed JSON value. Objects keep the order of their keys, and 64-bit integers stay exact.
/// Asking for the wrong kind throws a DataError.
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, Text, Array, Object };

    /// Throws a DataError that gives the line and column when the text is malformed.
    static Json Parse(std::string_view text);

    Kind GetKind() const { return kind; }
    bool IsNull() const { return kind == Kind::Null; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsArray() const { return kind == Kind::Array; }
    bool IsObject() const { return kind == Kind::Object; }

    bool AsBool() const;
    /// A real number is accepted when it is whole; beyond 64 bits it saturates.
    std::int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsText() const;
    const std::vector<Json>& Items() const;
    /// The values of an object, in order. Each knows its Key().
    const std::vector<Json>& Members() const;

    /// The key under which this value stands in its object.
    const std::string& Key() const { return key; }
    /// The member of an object with that key, or null.
    const Json* Find(std::string_view memberKey) const;
    /// As Find, but a missing key throws.
    const Json& operator[](std::string_view memberKey) const;
    /// Adds to this object those members of `defaults` that it lacks.
    void FillFrom(const Json& defaults);

private:
    friend class JsonTreeBuilder;

    void Expect(Kind wanted) const;

    Kind kind = Kind::Null;
    std::int64_t integer = 0;  ///< Also holds a boolean.
    double real = 0.0;
    std::string text;
    std::string key;
    std::vector<Json> children;
};
