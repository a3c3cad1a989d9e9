#pragma once

#include "engine/canvas/video_player.hpp"

/// The game's own marks and pictures, painted on a canvas so that they are crisp at any size.
namespace brand {

inline constexpr Color kNight = Color::Hex(0x0A1220);
inline constexpr Color kPaper = Color::Hex(0xF4F7FB);
inline constexpr Color kAmber = Color::Hex(0xFFB020);
inline constexpr Color kTeal = Color::Hex(0x22D3C5);

/// Units from the bottom of the harbour picture to the road on its near quay.
inline constexpr float kQuayHeight = 144.0f;

/// The emblem and the name side by side, as large as fits the rectangle.
void PaintWordMark(const Painter& painter, const Rect& rect);

/// The word mark drawing itself, on a background of its own.
VideoClip LogoClip();

/// The harbour at dusk, filling the rectangle. `seconds` moves the water and the lights.
void PaintHarbour(const Painter& painter, const Rect& rect, float seconds);

/// A car from the side, facing right, with its tyres on `ground`. `travelled` turns its wheels; both are in units.
void PaintCar(const Painter& painter, Vec2 ground, float travelled);

}  // namespace brand
