#pragma once

#include "engine/canvas/graphic.hpp"
#include "scenes/ui/place.hpp"

namespace ui {

/// The light behind a revealed reward: a soft glow, two fans of tapered rays that turn slowly against each other, and
/// sparkles that twinkle. It moves with game time, so a paused game holds it still.
struct BurstLook {
    Color color;
    int rays = 12;           ///< Of each fan.
    float turnSpeed = 9.0f;  ///< Degrees a second, of the broad fan; the thin one turns back at two thirds of it.
    int sparkles = 14;
    float glow = 1.0f;  ///< Strength of the glow and the rays, 0 to 1.
};

/// Paints one frame of the burst into the square that fits `rect`, at `seconds` into its life.
void PaintBurst(const Painter& painter, const Rect& rect, const BurstLook& look, float seconds);
/// The burst as a widget that paints itself afresh in every frame drawn.
Drawing& Burst(SceneObject& parent, std::string name, const BurstLook& look, const Place& place = Fill());

}  // namespace ui
