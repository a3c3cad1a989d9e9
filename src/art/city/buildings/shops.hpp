#pragma once

#include "art/city/buildings/shapes.hpp"

namespace city {

inline constexpr float kGroundFloor = 4.3f;  ///< Metres.
inline constexpr Color kTrim = Color::Hex(0xEDE4D3);
inline constexpr Color kIronwork = Color::Hex(0x2B3440);
inline constexpr Color kWarmLight = Color::Hex(0xFFC584);
inline constexpr Color kCloths[] = {Color::Hex(0xC93F3A), Color::Hex(0x1E8A7E), Color::Hex(0xE8A02A),
                                    Color::Hex(0x2F5FA5)};
inline constexpr Color kNeons[] = {Color::Hex(0xFF4F8B), Color::Hex(0x22D3C5), Color::Hex(0xFFB020),
                                   Color::Hex(0x6FA8FF), Color::Hex(0xFF6A3D), Color::Hex(0xB48CFF)};

/// The ground floor of a front as one or more shops: windows, name boards, awnings and the light that they spill.
void DrawShops(Front& front, float awningChance);
/// A sign that stands out from the wall, with its letters one above the other.
void DrawBladeSign(Front& front, float along, float bottom);
/// A lamp on the wall, with its glow and its pool.
void DrawWallLamp(Front& front, float along, float height, const Color& color = kWarmLight);

}  // namespace city
