#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// A float as the player and the log see it: at most 7 digits, and no ".0".
std::string ToText(float value);

/// A number by a picture of it. `0` is a digit that always shows, `#` one that shows when it counts, `.` the decimal
/// point, and `%` shows the value times 100; anything else stands as it is. Rounds half to even: with "0%", 0.996
/// shows as "100%" and 0.125 as "12%".
std::string FormatNumber(double value, std::string_view pattern);

/// The whole text as a number, blanks around it allowed; nothing when it is none or is out of range.
std::optional<int64_t> ParseInteger(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

std::string_view Trim(std::string_view text);

/// In capitals, letter by letter; what is no ASCII letter stays as it is.
std::string ToUpper(std::string text);
