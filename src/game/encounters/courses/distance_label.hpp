#pragma once

#include "engine/scene/component.hpp"

class UiGroup;

namespace encounters {

/// The shared number text of `value` (PlayerManager's table, clamped into it), read and never built in a frame.
const std::string& NumberText(int value);

/// The label of a gate or a finish line at `d` metres: raised, faded and sized with distance. Returns the whole metres
/// less one.
const std::string& PlaceDistanceLabel(float d, const Ref<Transform>& holder, const Ref<UiGroup>& group);

/// A new random id in the hyphenated form of 36 characters.
std::string NewGuid();

}  // namespace encounters
