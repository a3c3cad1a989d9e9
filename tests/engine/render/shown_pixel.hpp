#pragma once

#include <array>
#include <optional>

/// What the open window shows at a pixel, counted from its top left, in levels of 255 (red, green, blue), as the X
/// server has it; none if it cannot be read. In a file of its own, since X's names clash with the engine's.
std::optional<std::array<int, 3>> ShownPixel(int x, int y);
