#pragma once

#include "driver/driver.hpp"

/// Turns the level select's pages by its arrows, as a player looking for a level would, until that level's tile
/// shows, and gives where its play or replay button can be tapped. Nothing when the level is locked or the select is
/// not in view.
std::optional<Vec2> PageToLevel(Driver& game, int level);
