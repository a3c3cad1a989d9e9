#pragma once

#include "engine/input/actions.hpp"
#include "kits/car/driver_inputs.hpp"

/// A pedal or an arrow, whether it is worked by a finger or by its key.
enum class DrivingControl { Throttle, Brake, Handbrake, Boost, SteerLeft, SteerRight };

/// The first is the one to show on the control.
const ButtonAction& KeysFor(DrivingControl control);
bool IsKeyHeld(DrivingControl control);

/// What working that control means, added to `inputs`.
void Press(DrivingControl control, DriverInputs& inputs);
/// With the held keys pressed as well.
DriverInputs WithKeys(DriverInputs inputs);
