#pragma once

#include "engine/canvas/pointer.hpp"
#include "engine/core/color.hpp"
#include "engine/scene/component.hpp"

/// What buttons, sliders and the like share. Pointers reach a control through a blocking graphic on or below its
/// object, and its state tints everything there.
class Control : public Component, public PointerHandler {
public:
    bool interactable = true;
    Color pressedTint{0.82f, 0.82f, 0.82f, 1.0f};
    Color disabledTint{0.5f, 0.52f, 0.58f, 1.0f};

    bool IsPressed() const { return pressed; }
    Color Tint() const { return !interactable ? disabledTint : (pressed ? pressedTint : kWhite); }

    void OnPointerDown(const PointerEvent&) override { pressed = true; }
    void OnPointerUp(const PointerEvent&) override { pressed = false; }
    void OnPointerExit(const PointerEvent&) override { pressed = false; }

protected:
    void OnDisable() override { pressed = false; }

private:
    bool pressed = false;
};
