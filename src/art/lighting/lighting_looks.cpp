/*
 * Builds the lighting of two times of day as plain values and puts one into force. LateAfternoon
 * and ClearNight start from the defaults of LightingLook and change nothing shared, so a scene can
 * adjust the result before Apply writes it to the current environment and the light.
 */
#include "art/lighting/lighting_looks.hpp"

#include "engine/render/light.hpp"

namespace art {

void LightingLook::Apply(Light& sun) const {
    // The whole environment is replaced, so anything a scene set on the current one before this
    // call is lost.
    render::CurrentEnvironment() = environment;
    sun.type = Light::Type::Directional;
    sun.color = sunColor;
    sun.intensity = sunIntensity;
    sun.shadowStrength = shadowStrength;
    sun.GetTransform().SetRotation(sunRotation);
}

LightingLook LateAfternoon() {
    LightingLook look;
    look.sunRotation = FromEuler(29.0f, 62.0f, 0.0f);
    look.sunColor = Color::Hex(0xFFE2BA);
    look.sunIntensity = 2.1f;

    Environment& air = look.environment;
    air.sky.zenith = Color::Hex(0x2A7FD6);
    air.sky.horizon = Color::Hex(0xCFE4EE);
    air.sky.glow = Color::Hex(0xFFE0AC);
    air.ambientAbove = Color::Hex(0xADBFE0);
    air.ambientBelow = Color::Hex(0xB0A49E);
    air.bloom = 0.0f;  // Hardly seen by day, and the shadows need the time.
    return look;
}

LightingLook ClearNight() {
    LightingLook look;
    look.sunRotation = FromEuler(17.0f, 172.0f, 0.0f);
    look.sunColor = Color::Hex(0x9DB6FF);
    look.sunIntensity = 0.22f;
    look.shadowStrength = 0.0f;

    Environment& air = look.environment;
    // This assigns a whole new sky, so a field not named here takes its default, whatever
    // `air.sky` held before.
    air.sky = {.zenith = Color::Hex(0x08122F),
               .horizon = Color::Hex(0x2C3C6C),
               .glow = Color::Hex(0x3A5088),
               .disc = Color::Hex(0xE9F0FF),
               .discRadius = 1.3f,
               .cloudLit = Color::Hex(0x3C4E7E),
               .cloudShade = Color::Hex(0x1A2548),
               .cloudCover = 0.36f,
               .stars = 0.9f,
               .ground = Color::Hex(0x10141F),
               .skyline = Color::Hex(0x1C2036),
               .townLights = 0.6f,
               .reflectionGain = 2.5f};
    air.ambientAbove = Color::Hex(0x56689E);
    air.ambientBelow = Color::Hex(0x363A58);
    air.fogStart = 20.0f;
    air.fogEnd = 600.0f;
    air.night = 1.0f;
    air.bloom = 1.0f;
    air.vignette = 0.3f;
    return look;
}

}  // namespace art
