/*
 * Drives a button's scale and frame from pointer events, with every scale tween measured from the
 * stored rest scale except the glow's. A press swells the button, and either a click or the
 * pointer's exit brings it back. While the glow runs, presses, releases and exits are ignored, so
 * the click handler alone ends it.
 */
#include "game/ui/framework/effects/button_feed_back.hpp"

#include "engine/canvas/graphic.hpp"
#include "kits/tween/transform_tweens.hpp"

namespace {

constexpr float kGlowScale = 1.1f;  ///< Whatever the rest scale.
constexpr float kGlowTime = 1.0f;   ///< Seconds each way.

}  // namespace

void ButtonFeedBack::OnEnable() {
    if (!useStartBounceAnimation) return;
    tween::CompleteAll(GetTransform());
    Bounce(startBounce);
}

void ButtonFeedBack::OnPointerDown(const PointerEvent&) {
    if (useGlow) return;
    clicked = false;
    ShowFrame(true);
    GetTransform().SetAsLastSibling();
    ScaleTo(localScale * highlightScale);
}

void ButtonFeedBack::OnPointerUp(const PointerEvent&) {
    // Leaves the scale swollen: the click or the exit that follows brings it back.
    if (!useGlow) ShowFrame(false);
}

void ButtonFeedBack::OnPointerClick(const PointerEvent&) {
    clicked = true;
    if (useClickSound) OnButtonClicked.Raise();
    // A release during a glow leaves the frame on, so the click has to hide it.
    ShowFrame(false);
    useGlow = false;
    tween::CompleteAll(GetTransform());
    tween::KillAll(GetTransform());
    // Set outright, so that the bounce starts from rest wherever the glow or the swell had got to.
    GetTransform().SetLocalScale(localScale);
    if (clickBounce != 0.0f) Bounce(clickBounce);
}

void ButtonFeedBack::OnPointerExit(const PointerEvent&) {
    // After a click the button is back at its rest scale, and ScaleTo would cut the bounce short.
    if (!clicked && !useGlow) ScaleTo(localScale);
}

void ButtonFeedBack::Glow() {
    useGlow = true;
    GetTransform().SetAsLastSibling();
    ShowFrame(true);
    tween::Scale(GetTransform(), kGlowScale, kGlowTime)
        .SetEase(Ease::OutSine)
        .SetLoops(tween::kForever, tween::Loop::BackAndForth)
        .Unscaled();
}

void ButtonFeedBack::ScaleTo(const Vec3& scale) const {
    // Ends the earlier tweens first, so that two of them do not pull at the scale together.
    tween::CompleteAll(GetTransform());
    tween::Scale(GetTransform(), scale, scaleDuration).SetEase(Ease::OutSine).Unscaled();
}

void ButtonFeedBack::Bounce(float strength) const {
    tween::PunchScale(GetTransform(), localScale * strength, bounceDuration, 1, 0.0f).Unscaled();
}

void ButtonFeedBack::ShowFrame(bool shown) const {
    if (useFrameHover) frameHover->Owner().SetActive(shown);
}
