#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A float as the player and the log see it: at most 7 digits, and no ".0".
std::string ToText(float value);

/// The whole text as a number, blanks around it allowed; nothing when it is none or is out of range.
std::optional<int64_t> ParseInteger(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

std::string_view Trim(std::string_view text);
