#pragma once

#include "engine/core/math.hpp"

namespace render {

/// The texture units of the surface shaders. A material's own textures follow on from the last.
enum TextureUnit {
    kMainTextureUnit,
    kStillShadowUnit,
    kMovingShadowUnit,
    kLightMapUnit,
    kReflectionUnit,
    kFirstFreeUnit
};

/// Takes a point, turned into the sun's axes and relative to the eye, to a shadow map's coordinates.
struct ShadowUniforms {
    Vec3 scale;
    float surfaceLift = 0.0f;
    Vec3 offset;
    float sampleSpread = 0.0f;
};

/// The `Frame` block of `glsl::kCommon`, byte for byte. Colours are linear.
struct FrameUniforms {
    Mat4 viewProjection;  ///< From world axes with the eye at zero.
    Mat4 toSunSpace;
    ShadowUniforms stillShadow;
    ShadowUniforms movingShadow;
    Vec4 lightMapRect;
    Vec3 eye;
    float time = 0.0f;
    Vec3 cameraRight;
    float night = 0.0f;
    Vec3 cameraUp;
    float exposure = 1.0f;
    Vec3 sunDirection = kUp;
    float shadowStrength = 0.0f;
    Vec3 sunColor;
    float fogStart = 0.0f;
    Vec3 ambientMiddle;
    float fogRate = 0.0f;
    Vec3 ambientSpread;
    float lampIntensity = 0.0f;
    Vec3 horizonColor;
    float lampHeight = 0.0f;
    Vec3 zenithColor;
    float lampFalloff = 0.0f;
    Vec3 glowColor;
    float darkeningFalloff = 0.0f;
};

}  // namespace render
