#pragma once

#include "kits/sound/bank.hpp"

namespace bank {

/// Takes 0 to `count` - 1 of a sound.
std::vector<ClipPtr> Takes(ClipPtr (*make)(int), int count);

/// An event with a place in the world, heard within `range` metres, that rings in a tunnel.
void AddPlaced(sound::EventReference event, float range, sound::EventDescription description);

void AddCarEvents();

}  // namespace bank
