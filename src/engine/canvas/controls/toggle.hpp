#pragma once

#include "engine/canvas/controls/control.hpp"

/// A switch that a click flips.
class Toggle final : public Control {
public:
    Event<bool> OnValueChanged;

    Ref<SceneObject> onLook;   ///< Active only while it is on.
    Ref<SceneObject> offLook;  ///< Active only while it is off.

    bool IsOn() const { return on; }
    /// Raises the event if that is a change.
    void SetOn(bool value);
    void SetOnSilently(bool value);

    void OnPointerClick(const PointerEvent&) override { SetOn(!on); }

private:
    void OnEnable() override { SetOnSilently(on); }

    bool on = false;
};
