/*
 * Turns held keys into driver inputs, on top of those that are passed in.
 */
#include "kits/car/driving_keys.hpp"

#include "engine/input/input.hpp"

#include <array>

namespace {

constexpr int kControlCount = 6;

}  // namespace

const ButtonAction& KeysFor(DrivingControl control) {
    // The rows follow the order of DrivingControl, whose value is the index; a new control needs a
    // row here and a higher kControlCount, or at() throws.
    static const std::array<ButtonAction, kControlCount> kKeys{{
        {"W", "Up"},
        {"S", "Down"},
        {"Space"},
        {"Left Shift"},
        {"A", "Left"},
        {"D", "Right"},
    }};
    return kKeys.at(static_cast<size_t>(control));
}

bool IsKeyHeld(DrivingControl control) { return !input::IsTyping() && KeysFor(control).IsHeld(); }

void Press(DrivingControl control, DriverInputs& inputs) {
    switch (control) {
        case DrivingControl::Throttle: inputs.throttleInput = 1.0f; break;
        case DrivingControl::Brake: inputs.brakeInput = inputs.reverseInput = 1.0f; break;
        case DrivingControl::Handbrake: inputs.handbrakeInput = 1.0f; break;
        case DrivingControl::Boost: inputs.boostInput = 1.0f; break;
        // Steering adds up, so left and right together cancel out.
        case DrivingControl::SteerLeft: inputs.steerInput -= 1.0f; break;
        case DrivingControl::SteerRight: inputs.steerInput += 1.0f; break;
    }
}

DriverInputs WithKeys(DriverInputs inputs) {
    for (int index = 0; index < kControlCount; ++index) {
        const auto control = static_cast<DrivingControl>(index);
        if (IsKeyHeld(control)) Press(control, inputs);
    }
    // An input of -1 with the left key held comes to -2, and is brought back to -1.
    inputs.steerInput = Clamp(inputs.steerInput, -1.0f, 1.0f);
    return inputs;
}
