#pragma once

#include "engine/core/list.hpp"

#include <string>

/// "0" up to `count` - 1, for counters that change every frame and should not format.
inline List<std::string> MakeNumberTexts(int count) {
    List<std::string> texts;
    for (int number = 0; number < count; ++number) texts.Add(std::to_string(number));
    return texts;
}
