/*
 * Turns touches into driver inputs and keeps the looks of the buttons and the wheel in step with
 * them. Pointer events only change which finger ids a control holds, and the wheel's angle. Once a
 * frame, in the Controls phase, the panel clears the shared inputs and lets each enabled control
 * add its part. Keys move the wheel and light the buttons here, but are left out of those inputs.
 */
#include "kits/car/on_screen_controls.hpp"

#include "engine/canvas/ui_rect.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/frame.hpp"
#include "kits/car/car_settings.hpp"

namespace {

constexpr float kWheelReturnRate = 500.0f;  ///< Degrees a second.
/// Share of the wheel's width around its middle where a finger turns it no faster than at this distance.
constexpr float kHubShare = 0.2f;

bool IsOnScreen(int id) {
    return std::ranges::any_of(input::Fingers(),
                               [id](const Finger& finger) { return finger.id == id && !finger.released; });
}

Rect ScreenBoundsOf(const Component& control) { return control.Get<UiRect>()->Placement().ScreenBounds(); }

}  // namespace

struct OnScreenControl::Panel {
    static Panel& Get() {
        static PerRun<Panel> panel;
        return *panel;
    }

    Panel() {
        OnFramePhase(FramePhase::Controls, [this] { Read(); });
    }

    void Read() const {
        DriverInputs& inputs = CarSettings::Get().onScreenInputs = {};
        for (OnScreenControl* control : controls) {
            // The release is never told to a control that was hidden meanwhile, and a pedal must not stick.
            control->fingers.RemoveIf([](int id) { return !IsOnScreen(id); });
            control->AddTo(inputs);
        }
    }

    List<OnScreenControl*> controls;
};

void OnScreenControl::OnPointerUp(const PointerEvent& pointer) {
    // Taken from every control, because after a slide the finger may be held by another one than
    // this.
    for (OnScreenControl* control : All()) control->fingers.Remove(pointer.pointerId);
}

void OnScreenControl::OnEnable() { Panel::Get().controls.Add(this); }

void OnScreenControl::OnDisable() {
    Panel::Get().controls.Remove(this);
    fingers.Clear();
}

const List<OnScreenControl*>& OnScreenControl::All() { return Panel::Get().controls; }

bool DrivingButton::IsDown() const { return !fingers.IsEmpty() || IsKeyHeld(control); }

void DrivingButton::OnDrag(const PointerEvent& pointer) {
    for (OnScreenControl* other : All()) {
        auto* const button = dynamic_cast<DrivingButton*>(other);
        if (button == nullptr || !ScreenBoundsOf(*button).Contains(pointer.position)) continue;
        // Released everywhere first, so that one finger never holds two buttons or the same one
        // twice. Between buttons this isn't reached, and the old one stays down.
        OnPointerUp(pointer);
        button->OnPointerDown(pointer);
        return;
    }
}

void DrivingButton::Update() {
    if (std::exchange(shownDown, IsDown()) != IsDown()) OnDownChanged.Raise(shownDown);
}

void DrivingButton::AddTo(DriverInputs& inputs) const {
    if (!fingers.IsEmpty()) Press(control, inputs);
}

// A new finger replaces the former, whose drags are then ignored.
void OnScreenWheel::OnPointerDown(const PointerEvent& pointer) { fingers = {pointer.pointerId}; }

void OnScreenWheel::OnDrag(const PointerEvent& pointer) {
    if (!fingers.Contains(pointer.pointerId)) return;
    const Rect bounds = ScreenBoundsOf(*this);
    const Vec2 to = pointer.position - bounds.Center();
    const Vec2 from = to - pointer.delta;
    // Signed angle from cross and dot product: from (0, 100) to (100, 0) gives atan2(10000, 0), a
    // turn of +90 degrees.
    const float turn = std::atan2(from.y * to.x - from.x * to.y, Dot(from, to)) * kRadToDeg;
    // On a wheel 300 wide the hub reaches 60 from the middle, so a finger at 30 turns it half as
    // much.
    const float leverage = Clamp01(std::min(Length(from), Length(to)) / (bounds.Size().x * kHubShare));
    angle = Clamp(angle + turn * leverage, -fullLockAngle, fullLockAngle);
}

void OnScreenWheel::Update() {
    if (fingers.IsEmpty()) {
        // With no key held this is 0 and the wheel springs back, from a lock of 100 degrees in 0.2
        // seconds.
        const float keys = WithKeys({}).steerInput;
        angle = MoveTowards(angle, keys * fullLockAngle, kWheelReturnRate * Time::RealDelta());
    }
    if (rim) rim->SetLocalEulerAngles({0.0f, 0.0f, -angle});
}

void OnScreenWheel::AddTo(DriverInputs& inputs) const {
    if (!fingers.IsEmpty()) inputs.steerInput += angle / fullLockAngle;
}

void TouchSchemeView::Show() const {
    const bool usesWheel = CarSettings::Get().touchScheme == TouchScheme::SteeringWheel;
    arrows->SetActive(!usesWheel);
    wheel->SetActive(usesWheel);
}
