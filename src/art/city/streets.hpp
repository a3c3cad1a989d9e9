#pragma once

#include "art/city/site.hpp"

namespace city {

/// The ground's layers lie a little apart, all just below the height at which wheels and feet stand.
inline constexpr float kPavingLevel = -0.03f;
inline constexpr float kLawnLevel = -0.02f;
inline constexpr float kAsphaltLevel = -0.01f;
inline constexpr float kPaintLevel = -0.002f;

inline constexpr Color kAsphalt = Color::Hex(0x52555E);
inline constexpr Color kPavement = Color::Hex(0xA59E96);
inline constexpr Color kGrass = Color::Hex(0x5C8840);
inline constexpr Color kRoadPaint = Color::Hex(0xE6E4DC, 0.85f);

/// Draws a level rectangle with the builder's brush; its uv is in metres.
void Cover(MeshBuilder& mesh, const Rect& area, float height);

/// Paving under everything, asphalt, markings, kerbs, signal posts and the light of the street lamps.
void DrawStreets(Site& site);

}  // namespace city
