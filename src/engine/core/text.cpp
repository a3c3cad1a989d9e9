/*
 * Converts between numbers and text, and trims and capitalises strings. Both parsers share one
 * template that trims first and then insists on using up all that is left. FormatNumber cuts the
 * picture into prefix, number and suffix, rounds to the places the picture has, and then trims or
 * pads the digits to suit its `0` and `#` marks.
 */
#include "engine/core/text.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus. The plus of "+-5" is left in place, so that text is
    // refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Stopping early means trailing characters, as in "12abc", which is no number.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

std::string ToText(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0.0f ? "Infinity" : "-Infinity";
    // Negative zero equals zero, so it also shows as "0".
    return value == 0.0f ? "0" : fmt::format("{:.7G}", value);
}

std::string FormatNumber(double value, std::string_view pattern) {
    constexpr std::string_view kDigits = "0#";
    const size_t first = pattern.find_first_of(kDigits);
    if (first == std::string_view::npos) return std::string(pattern);
    const size_t last = pattern.find_last_of(kDigits);
    std::string_view number = pattern.substr(first, last - first + 1);
    const size_t point = number.find('.');
    const std::string_view whole = number.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? "" : number.substr(point + 1);

    if (pattern.find('%') != std::string_view::npos) value *= 100.0;
    if (!std::isfinite(value)) return ToText(static_cast<float>(value));
    const int places = static_cast<int>(fraction.size());
    const double scale = std::pow(10.0, places);
    const double rounded = std::nearbyint(value * scale) / scale;

    std::string digits = fmt::format("{:.{}f}", std::abs(rounded), places);
    // Digits up to the last `0` of the fraction must stay. With "0.0##", `keep` is 1, so 2 goes
    // from "2.000" to "2.0".
    const size_t shown = fraction.find_last_of('0');
    const size_t keep = shown == std::string_view::npos ? 0 : shown + 1;
    while (places > 0 && digits.size() > digits.find('.') + 1 + keep && digits.back() == '0') digits.pop_back();
    if (digits.back() == '.') digits.pop_back();
    // Without a point, find gives npos, and the minimum turns that into the full length.
    const auto wholeDigits = static_cast<ptrdiff_t>(std::min(digits.find('.'), digits.size()));
    const auto leastWhole = std::ranges::count(whole, '0');
    if (wholeDigits < leastWhole) digits.insert(0, static_cast<size_t>(leastWhole - wholeDigits), '0');
    // With "#.##", 0.5 shows as ".5", while 0 is left with no digits and falls back to "0".
    if (leastWhole == 0 && digits.starts_with("0")) digits.erase(0, 1);
    if (digits.empty()) digits = "0";

    // A value that rounds to zero loses its minus: -0.001 with "0.00" shows as "0.00".
    const bool negative = rounded < 0.0 && digits.find_first_not_of("0.") != std::string::npos;
    return fmt::format("{}{}{}{}", pattern.substr(0, first), negative ? "-" : "", digits, pattern.substr(last + 1));
}

std::optional<int64_t> ParseInteger(std::string_view text) { return Parse<int64_t>(text); }

std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

std::string ToUpper(std::string text) {
    // toupper is undefined for negative values, which a plain char may hold.
    for (char& letter : text) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return text;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}
