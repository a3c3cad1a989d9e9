#pragma once

#include "engine/canvas/pointer.hpp"
#include "engine/scene/component.hpp"
#include "kits/car/driver_inputs.hpp"
#include "kits/car/driving_keys.hpp"

/// The base of what fills `CarSettings::onScreenInputs`. Its object needs a UiRect and a graphic that stops pointers.
class OnScreenControl : public Component, public PointerHandler, public DragHandler {
public:
    void OnPointerUp(const PointerEvent& pointer) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The enabled ones.
    static const List<OnScreenControl*>& All();

    List<int> fingers;  ///< Those that hold it.

private:
    struct Panel;

    virtual void AddTo(DriverInputs& inputs) const = 0;
};

/// A pedal or an arrow. A finger keeps it down when it strays off, and can slide from one to the next without lifting.
class DrivingButton final : public OnScreenControl {
public:
    /// For its looks: whether a finger or its key holds it.
    Event<bool> OnDownChanged;

    DrivingControl control;

    explicit DrivingButton(DrivingControl worked) : control(worked) {}

    bool IsDown() const;

    void OnPointerDown(const PointerEvent& pointer) override { fingers.Add(pointer.pointerId); }
    void OnDrag(const PointerEvent& pointer) override;

private:
    void Update() override;
    void AddTo(DriverInputs& inputs) const override;

    bool shownDown = false;
};

/// Steers by how far a finger has turned it about its middle, and springs back when it is let go.
class OnScreenWheel final : public OnScreenControl {
public:
    Ref<Transform> rim;            ///< A child that is turned to show it, also when the keys steer.
    float fullLockAngle = 100.0f;  ///< Degrees.

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;

private:
    void Update() override;
    void AddTo(DriverInputs& inputs) const override;

    float angle = 0.0f;  ///< Degrees clockwise.
};

/// Shows the arrows or the wheel, whichever `CarSettings::touchScheme` asks for.
class TouchSchemeView final : public Component {
public:
    Ref<SceneObject> arrows;
    Ref<SceneObject> wheel;

private:
    void OnEnable() override { Show(); }
    void Update() override { Show(); }
    void Show() const;
};
