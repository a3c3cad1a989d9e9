#pragma once

#include "engine/scene/component.hpp"

class UiGroup;

namespace encounters {

/// The shared number text of `value` (PlayerManager's table, clamped into it), read and never built in a frame.
const std::string& NumberText(int value);

/// How a floating label stands at `d` metres from the car. Its size grows with distance, so that it keeps about the
/// same size on screen, a quarter of the screen's width wide, and reads at a glance from far off; it lifts as the car
/// leaves it, and fades only once the car is nearly on it.
struct LabelLook {
    float scale;
    float lift;  ///< Metres over its anchor.
    float alpha;
};
LabelLook DistanceLabelLook(float d);

/// The label of a gate or a finish line at `d` metres: raised, faded and sized with distance. Returns the whole metres
/// less one.
const std::string& PlaceDistanceLabel(float d, const Ref<Transform>& holder, const Ref<UiGroup>& group);

/// A new random id in the hyphenated form of 36 characters.
std::string NewGuid();

}  // namespace encounters
