/*
 * Clamps the shared on-screen reverse input to 0..1 each frame.
 */
#include "game/vehicle/aids/reverse_test.hpp"

#include "kits/car/car_settings.hpp"

void ReverseTest::Update() {
    float& reverse = CarSettings::Get().onScreenInputs.reverseInput;
    reverse = std::clamp(reverse, 0.0f, 1.0f);
}
