#pragma once

#include "engine/core/list.hpp"

#include <algorithm>
#include <string>

/// "0" up to `count` - 1, for counters that change every frame and should not format.
inline List<std::string> MakeNumberTexts(int count) {
    List<std::string> texts;
    for (int number = 0; number < count; ++number) texts.Add(std::to_string(number));
    return texts;
}

/// A counter's text, which shows 0 to 29,999. It fits in a string's own room, so making it every frame allocates
/// nothing, where a table of every text would hold a megabyte for the life of the game.
inline std::string CounterText(int value) { return std::to_string(std::clamp(value, 0, 29'999)); }
