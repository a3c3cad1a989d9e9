#pragma once

#include "engine/scene/component.hpp"

class EnterableVehicle;

/// Swaps the car's controls and the walker's as the driver gets in and out, and holds a car that has been left.
/// It also offers a pair of buttons that only hide and move a figure.
class EnterExitManager final : public Component {
public:
    Ref<SceneObject> carControlsCanvas;
    Ref<SceneObject> characterCancvas;

    // For the buttons.
    Ref<SceneObject> enterButton;
    Ref<SceneObject> exitButton;
    Ref<SceneObject> character;
    Ref<SceneObject> characterModelToHideForNow;
    Ref<SceneObject> placeToExitPlayerTo;
    bool isPlayerRidingCar = false;

    void CharacterInRangeActiveButton(bool value) { enterButton->SetActive(value); }
    void Button_Enter() { SetRiding(true); }
    void Button_Exit() { SetRiding(false); }

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void HandleExited(EnterableVehicle& vehicle);
    void ShowControls(bool ofCar);
    void SetRiding(bool riding);
};

/// A trigger at a car, which shows its manager's enter button while the driver stands in it.
class CheckPlayerInRangeToEnter final : public Component {
public:
    Ref<EnterExitManager> enterExitManager;

    void OnTriggerStay(Collider& other) override { Report(other, true); }
    void OnTriggerExit(Collider& other) override { Report(other, false); }

private:
    void Report(const Collider& other, bool inRange);
};

/// Puts away a pair of enter and exit buttons that a screen does not use.
class EnterExitUIHandler final : public Component {
public:
    Ref<SceneObject> enterButton;
    Ref<SceneObject> exitButton;

private:
    void Start() override;
};
