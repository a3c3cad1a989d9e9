#pragma once

#include "engine/render/material.hpp"

class MeshBuilder;

namespace art::car {

/// What makes a surface shine. The shaders know these by number.
enum class Lamp { None, Head, Tail, Brake, Reverse, RedBeacon, BlueBeacon, Sign };

/// What a piece of a car is made of. All but the paint travels in the vertices, so a whole car is two draws.
struct Finish {
    Color color = kWhite;
    float gloss = 0.5f;
    float metallic = 0.0f;
    float reflectivity = 0.03f;
    Lamp lamp = Lamp::None;
    Vec2 holes{0.0f};      ///< To the metre, across and up, for grilles. With none across they are slats.
    bool painted = false;  ///< Takes the car's colour, darkened by `color`.

    /// Makes this the builder's brush.
    void Dip(MeshBuilder& mesh) const;
};

inline constexpr Finish kPaint{.painted = true};
inline constexpr Finish kShadedPaint{.color = Color::Hex(0xA0A0A0), .painted = true};
inline constexpr Finish kSeam{.color = Color::Hex(0x606060), .painted = true};
inline constexpr Finish kVoid{Color::Hex(0x0A0A0C), 0.0f, 0.0f, 0.0f};
inline constexpr Finish kPlastic{Color::Hex(0x26282C), 0.4f, 0.0f, 0.02f};
inline constexpr Finish kRubber{Color::Hex(0x232326), 0.35f, 0.0f, 0.012f};
inline constexpr Finish kCanvas{Color::Hex(0x2B2628), 0.15f, 0.0f, 0.01f};
inline constexpr Finish kGlossBlack{Color::Hex(0x101114), 0.82f, 0.0f, 0.03f};
inline constexpr Finish kGlossWhite{Color::Hex(0xE6E8EA), 0.8f, 0.1f, 0.04f};
inline constexpr Finish kGlass{Color::Hex(0x101A22), 0.93f, 0.0f, 0.1f};
inline constexpr Finish kChrome{Color::Hex(0xE4E8EE), 0.8f, 0.75f, 0.08f};
inline constexpr Finish kAlloy{Color::Hex(0xCDD1D8), 0.65f, 0.4f, 0.06f};
inline constexpr Finish kGunmetal{Color::Hex(0x5E626B), 0.68f, 0.5f, 0.06f};
inline constexpr Finish kBronze{Color::Hex(0xC09A58), 0.68f, 0.5f, 0.06f};
inline constexpr Finish kMesh{.color = Color::Hex(0x34363B), .reflectivity = 0.01f, .holes = {22.0f, 34.0f}};
inline constexpr Finish kSlats{.color = Color::Hex(0x45484F), .reflectivity = 0.01f, .holes = {0.0f, 24.0f}};
inline constexpr Finish kBrightSlats{.color = Color::Hex(0xB8BDC6), .metallic = 0.4f, .holes = {0.0f, 17.0f}};
inline constexpr Finish kAmber{Color::Hex(0xE88A18), 0.8f, 0.0f, 0.04f};
inline constexpr Finish kReflector{Color::Hex(0xA8141C), 0.8f, 0.0f, 0.04f};
inline constexpr Finish kRedLens{Color::Hex(0x42070C), 0.88f, 0.0f, 0.035f};
inline constexpr Finish kClearLens{Color::Hex(0x20262E), 0.9f, 0.3f, 0.09f};
inline constexpr Finish kHeadLamp{.color = Color::Hex(0xEAF2FF), .lamp = Lamp::Head};
inline constexpr Finish kTailLamp{.color = Color::Hex(0xFF2018), .lamp = Lamp::Tail};
inline constexpr Finish kBrakeLamp{.color = Color::Hex(0xFF2018), .lamp = Lamp::Brake};
inline constexpr Finish kReverseLamp{.color = Color::Hex(0xF4F4F0), .lamp = Lamp::Reverse};
inline constexpr Finish kRedBeacon{.color = Color::Hex(0xFF1E28), .lamp = Lamp::RedBeacon};
inline constexpr Finish kBlueBeacon{.color = Color::Hex(0x2458FF), .lamp = Lamp::BlueBeacon};
inline constexpr Finish kLitSign{.color = Color::Hex(0xFFF2D0), .lamp = Lamp::Sign};
inline constexpr Finish kNumberPlate{.color = Color::Hex(0xB4B6B4), .lamp = Lamp::Sign};

/// The first slot of every car mesh.
MaterialPtr PaintMaterial(const Color& color);
/// The second slot.
MaterialPtr TrimMaterial();
/// For the billboards around the lamps.
MaterialPtr GlareMaterial();

/// The vector of the last two materials that switches lamps: brake, reverse, red beacon and blue beacon, each 0..1.
inline constexpr std::string_view kLampSwitches = "_Lamps";

}  // namespace art::car
