#include "kits/car/driving_keys.hpp"

#include <array>

const ButtonAction& KeysFor(DrivingControl control) {
    static const std::array<ButtonAction, 6> kKeys{{
        {"W", "Up"},
        {"S", "Down"},
        {"Space"},
        {"Left Shift"},
        {"A", "Left"},
        {"D", "Right"},
    }};
    return kKeys.at(static_cast<size_t>(control));
}
