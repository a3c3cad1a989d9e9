/*
 * Builds canvas tweens on Field, which writes straight to a member of the target, except for
 * Slide, which goes through the rect's getter and setter.
 */
#include "kits/tween/canvas_tweens.hpp"

namespace tween {

Tween Fade(Ref<UiGroup> target, float alpha, float duration) { return Field(target, target->alpha, alpha, duration); }

// Touches the alpha channel alone, so the colour's other channels keep whatever values they have.
Tween Fade(Ref<Graphic> target, float alpha, float duration) { return Field(target, target->color.a, alpha, duration); }

Tween Tint(Ref<Graphic> target, const Color& to, float duration) { return Field(target, target->color, to, duration); }

Tween Fill(Ref<Image> target, float amount, float duration) {
    return Field(target, target->fillAmount, amount, duration);
}

Tween Slide(Ref<UiRect> target, Vec2 to, float duration) {
    return Property(target, &UiRect::Position, &UiRect::SetPosition, to, duration);
}

Tween Resize(Ref<UiRect> target, Vec2 size, float duration) { return Field(target, target->size, size, duration); }

}  // namespace tween
