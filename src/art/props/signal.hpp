#pragma once

#include "art/props/props.hpp"

class MeshBuilder;

namespace art {

enum class SignalLamp { Green, Amber, Red };

/// A signal post with its lenses dark, for one matte material. It stands on its origin, on the right of traffic that
/// heads along +z, and its arm reaches over that traffic's lane.
MeshBuilder SignalPostShape();

/// The lit lenses of one colour with their glow, in the space of the post. Made once a run.
const PropModel& SignalLampModel(SignalLamp lamp);

}  // namespace art
