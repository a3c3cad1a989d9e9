#pragma once

#include <string_view>

namespace sound {

/// Names a sound event of the bank. One that is unset, or names nothing, is silent wherever it is used.
struct EventReference {
    std::string_view path;  ///< A literal, such as "event:/ui/click".

    explicit operator bool() const { return !path.empty(); }
    bool operator==(const EventReference&) const = default;
};

}  // namespace sound
