#pragma once

#include "engine/canvas/controls/control.hpp"
#include "engine/canvas/graphic.hpp"

/// A value in a range, set by pressing or dragging along a track. With no blocking graphic it is a plain bar.
class Slider final : public Control, public DragHandler {
public:
    Event<float> OnValueChanged;

    Ref<UiRect> track;   ///< The range runs from its left edge to its right; the slider's own rectangle when empty.
    Ref<Image> fill;     ///< Its fill amount follows the value.
    Ref<UiRect> handle;  ///< Its anchor follows the value, so make it a child of the track.

    float Value() const { return value; }
    /// Clamps it, and raises the event if that is a change.
    void SetValue(float newValue);
    void SetValueSilently(float newValue);

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float min, float max);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnEnable() override { SetValueSilently(value); }

    float value = 0.0f;
    float minValue = 0.0f;
    float maxValue = 1.0f;
};
