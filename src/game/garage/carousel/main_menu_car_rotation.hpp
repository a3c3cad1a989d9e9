#pragma once

#include "engine/canvas/pointer.hpp"
#include "game/core/singletons/component_singleton.hpp"

/// The turntable. It spins slowly under the home screen, stands still in the garage, and turns under a drag.
class MainMenuCarRotation final : public ComponentSingleton<MainMenuCarRotation> {
public:
    float rotatespeed = 10.0f;    ///< Degrees for each drag event.
    float rotationValue = 0.0f;   ///< The spin of each frame, as the y of a quaternion with w 1.
    Ref<Transform> oldTransform;  ///< Its own.
    bool rotate = false;
    Vec3 pos;

    void StartRotate();
    void StopRotate();
    void OnDrag(const PointerEvent& event);

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;
};

/// The area over the car that turns it. A press that travels no further than a tap is a click.
class CarDragHandler final : public Component, public PointerHandler, public DragHandler {
public:
    static constexpr float kTapTravel = 10.0f;  ///< Pixels.

    std::function<void()> OnClick;
    float accumilativeDrag = 0.0f;

    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override {}
    void OnPointerClick(const PointerEvent&) override;
    void OnPointerDown(const PointerEvent&) override { accumilativeDrag = 0.0f; }
};

/// Marks the menu's car; it does nothing.
class CarRotationMainMenu final : public Component {};
