#pragma once

#include "engine/input/actions.hpp"

/// A pedal or an arrow, whether it is worked by a finger or by its key.
enum class DrivingControl { Throttle, Brake, Handbrake, Boost, SteerLeft, SteerRight };

/// The first is the one to show on the control.
const ButtonAction& KeysFor(DrivingControl control);
