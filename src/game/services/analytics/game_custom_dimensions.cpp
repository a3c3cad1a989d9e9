/*
 * Turns range strings such as "Pro-10-20" into DimensionData, while the analytics service is given
 * the strings themselves as its allowed values. The parsed lists are filled at load only if both
 * came empty.
 */
#include "game/services/analytics/game_custom_dimensions.hpp"

#include "engine/core/text.hpp"
#include "kits/online/analytics.hpp"

#include <sstream>

using online::analytics::Dimension;

void GameCustomDimensions::OnLoaded() {
    // CopyDataFromList appends, so running it over filled lists would duplicate their ranges. One
    // filled list is enough to skip the parsing of both.
    if (CutomDimensions011.IsEmpty() && CutomDimensions022.IsEmpty()) CopyDataFromList();
}

void GameCustomDimensions::CopyDataFromList() {
    for (const std::string& entry : CutomDimensions01) CutomDimensions011.Add(Parse("CutomDimensions01", entry));
    for (const std::string& entry : CutomDimensions02) CutomDimensions022.Add(Parse("CutomDimensions02", entry));
}

DimensionData GameCustomDimensions::Parse(std::string_view key, const std::string& entry) {
    std::istringstream parts(entry);
    std::string name;
    std::string low;
    std::string high;
    std::getline(parts, name, '-');
    std::getline(parts, low, '-');
    // "Pro-10" has no third part, so its range is 10 to 10. A dash is taken as a separator
    // wherever it stands, so no bound can be negative.
    if (!std::getline(parts, high, '-')) high = low;

    const std::optional<int64_t> from = ParseInteger(low);
    const std::optional<int64_t> to = ParseInteger(high);
    if (!from || !to) Reject(key, "\"" + entry + "\" is not a name with one or two bounds");
    // ID keeps the whole entry, bounds included, and so equals the string sent as an allowed
    // value.
    return {entry, static_cast<int>(*from), static_cast<int>(*to)};
}

void GameCustomDimensions::SetGameanalyticsCutomDimensions01() const {
    online::analytics::SetAllowedValues(Dimension::First, CutomDimensions01);
}

void GameCustomDimensions::SetGameanalyticsCutomDimensions02() const {
    online::analytics::SetAllowedValues(Dimension::Second, CutomDimensions02);
}
