#pragma once

/// The GLSL of each `city::Surface` but the plain one, which is the engine's `Material::Matte`, and the halo, which is
/// its `Material::Halo`. Every one but the gleam follows `kCommon`.
namespace city::shaders {

extern const char* const kCommon;

extern const char* const kMasonry;
extern const char* const kStucco;
extern const char* const kWindows;
extern const char* const kCurtain;
extern const char* const kShop;
extern const char* const kLetters;
extern const char* const kGleam;
extern const char* const kGleamVertex;
extern const char* const kSkyline;

extern const char* const kAsphalt;
extern const char* const kPaving;
extern const char* const kPaint;
extern const char* const kLawn;
extern const char* const kGravel;
extern const char* const kSpray;
extern const char* const kFoliage;
extern const char* const kWater;

}  // namespace city::shaders
