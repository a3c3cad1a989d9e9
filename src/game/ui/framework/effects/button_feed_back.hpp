#pragma once

#include "engine/canvas/pointer.hpp"
#include "engine/scene/component.hpp"

class Image;

/// Makes a button swell while pressed and bounce when clicked, also while time stands still.
/// A pressed button moves to the end of its siblings, so inside a layout give it a parent of its own.
class ButtonFeedBack final : public Component, public PointerHandler {
public:
    /// For the click sound.
    static inline Event<> OnButtonClicked;

    float startBounce = 0.25f;     ///< Share of the rest scale, on being enabled.
    float clickBounce = 0.05f;     ///< Share of the rest scale; 0 for none.
    float bounceDuration = 0.25f;  ///< Seconds.
    float highlightScale = 1.1f;   ///< Times the rest scale, while pressed.
    float scaleDuration = 0.1f;    ///< Seconds.
    bool useStartBounceAnimation = false;
    bool useClickSound = true;
    bool useFrameHover = false;
    Ref<Image> frameHover;  ///< Its object shows while the button is pressed or glows.

    /// Draws the eye until the next click; presses change nothing meanwhile.
    void Glow();
    bool IsGlowing() const { return useGlow; }
    /// Takes the present scale as the rest scale.
    void UpdateLocalScale() { localScale = GetTransform().LocalScale(); }

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnPointerClick(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;

private:
    void OnCreate() override { UpdateLocalScale(); }
    void OnEnable() override;
    void ScaleTo(const Vec3& scale) const;
    void Bounce(float strength) const;
    void ShowFrame(bool shown) const;

    Vec3 localScale{1.0f};  ///< The rest scale.
    bool clicked = false;   ///< From a click to the next press.
    bool useGlow = false;
};
