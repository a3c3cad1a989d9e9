#pragma once

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/graphic.hpp"
#include "kits/tween/transform_tweens.hpp"

/// Tweens of the canvas. Each has the component that it is given as its target; scales and punches are the transform's.
namespace tween {

Tween Fade(Ref<UiGroup> target, float alpha, float duration);
Tween Fade(Ref<Graphic> target, float alpha, float duration);
/// Alpha included.
Tween Tint(Ref<Graphic> target, const Color& to, float duration);
Tween Fill(Ref<Image> target, float amount, float duration);
/// To that anchored position.
Tween Slide(Ref<UiRect> target, Vec2 to, float duration);
Tween Resize(Ref<UiRect> target, Vec2 size, float duration);

}  // namespace tween
