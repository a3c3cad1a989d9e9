/*
 * Ties two street lights to the blinking of the car's bar: enabling starts the blink, and each
 * late update copies its brightness.
 */
#include "scenes/traffic/police_light_bar.hpp"

#include "engine/render/light.hpp"
#include "scenes/cars/car_model.hpp"

// AddLightBar deactivates the object before adding this component, so `look` is assigned before
// the first enabling.
void PoliceLightBar::OnEnable() { look->flashing = true; }

void PoliceLightBar::OnDisable() {
    if (look) look->flashing = false;
}

void PoliceLightBar::LateUpdate() {
    const Vec2 brightness = look->BarBrightness();
    red->intensity = brightness.x * intensity;
    blue->intensity = brightness.y * intensity;
}
