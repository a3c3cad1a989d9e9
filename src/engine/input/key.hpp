#pragma once

#include <optional>
#include <string_view>

/// A key by its place on the keyboard, under SDL's name for it: "W", "Space", "Left Shift", "Up", "Escape".
class Key {
public:
    static constexpr int kCodeCount = 512;

    /// For names in the source; throws for an unknown one.
    Key(const char* name);
    /// For names from outside.
    static std::optional<Key> Named(std::string_view name);
    static std::optional<Key> FromCode(int scanCode);

    std::string_view Name() const;
    int Code() const { return code; }
    bool operator==(const Key&) const = default;

private:
    Key() = default;

    int code = 0;
};
