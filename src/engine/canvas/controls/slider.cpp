/*
 * Maps a pointer's place along the track to a value and shows it through the fill and the handle.
 * Presses, drags and range changes all go through SetValue, so each raises the event only on a
 * real change.
 */
#include "engine/canvas/controls/slider.hpp"

#include "engine/canvas/tree.hpp"

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueSilently(newValue);
    if (value != before) OnValueChanged.Raise(value);
}

void Slider::SetValueSilently(float newValue) {
    // NaN leaves the value as it was.
    if (!std::isnan(newValue)) value = Clamp(newValue, minValue, maxValue);
    const float share = InverseLerp(minValue, maxValue, value);
    if (fill) fill->fillAmount = share;
    if (handle) handle->anchorMin.x = handle->anchorMax.x = share;
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    // Clamps to the new range: 8 becomes 5 when the range shrinks to 0..5, and listeners are told.
    SetValue(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!canvas::IsInteractable(Owner())) return;
    // On a track from -100 to 100, a pointer at 50 is a share of 0.75, or 7.5 in a range of 0..10.
    const UiPlacement place = canvas::PlacementOf(track ? track->Owner() : Owner());
    SetValue(
        Lerp(minValue, maxValue, InverseLerp(place.rect.min.x, place.rect.max.x, place.ToLocal(event.position).x)));
}
