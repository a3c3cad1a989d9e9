#pragma once

#include <limits>
#include <string_view>
#include <type_traits>
#include <vector>

/// Lists a record's stored fields, once, in its public section. The list gives the JSON keys and their order, and
/// serves reading, writing and validation. A field may be wrapped in one of the rules below.
///
///     struct Gate {
///         std::string name;
///         float width = 4.0f;
///
///         FIELDS(Required(name), InRange(width, 2, 12))
///     };
///
/// It is a template, so it costs nothing to compile until something reads or writes the record (see serialise.hpp).
#define FIELDS(...)                                        \
    template <class FieldVisitor>                          \
    void VisitFields(FieldVisitor& fieldVisitor) {         \
        QUAYSTRIDE_VISIT_FIELDS(#__VA_ARGS__, __VA_ARGS__) \
    }

/// For a class that adds fields to those of `Base`. One that adds none needs no list.
#define FIELDS_AFTER(Base, ...)                            \
    template <class FieldVisitor>                          \
    void VisitFields(FieldVisitor& fieldVisitor) {         \
        Base::VisitFields(fieldVisitor);                   \
        QUAYSTRIDE_VISIT_FIELDS(#__VA_ARGS__, __VA_ARGS__) \
    }

#define QUAYSTRIDE_VISIT_FIELDS(source, ...)                      \
    using namespace field_rules;                                  \
    static const auto kFieldNames = field_rules::NamesIn(source); \
    fieldVisitor(kFieldNames, __VA_ARGS__);

namespace field_rules {

/// Both ends included. Content outside the range is an error; a saved value is brought back into it.
template <class T>
struct InRange {
    InRange(T& field, std::type_identity_t<T> lowest, std::type_identity_t<T> highest)
        : value(field), low(lowest), high(highest) {}

    T& value;
    T low;
    T high;
};

template <class T>
InRange<T> AtLeast(T& field, std::type_identity_t<T> lowest) {
    return {field, lowest, std::numeric_limits<T>::max()};
}

/// Content must give this text, list, asset or template, and not an empty one.
template <class T>
struct Required {
    explicit Required(T& field) : value(field) {}

    T& value;
};

/// Read from content, and left out of saves.
template <class T>
struct ContentOnly {
    explicit ContentOnly(T& field) : value(field) {}

    T& value;
};

/// The names in the source text of a field list, without their rules.
std::vector<std::string_view> NamesIn(std::string_view source);

}  // namespace field_rules
