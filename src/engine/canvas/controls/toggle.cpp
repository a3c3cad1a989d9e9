/*
 * Keeps a flag and shows one of two objects for it, raising the event only on a change.
 */
#include "engine/canvas/controls/toggle.hpp"

void Toggle::SetOn(bool value) {
    if (on == value) return;
    SetOnSilently(value);
    OnValueChanged.Raise(on);
}

void Toggle::SetOnSilently(bool value) {
    on = value;
    if (onLook) onLook->SetActive(on);
    if (offLook) offLook->SetActive(!on);
}
