#pragma once

#include "engine/scene/component.hpp"

class CarController;

/// Keeps the on-screen reverse pedal within 0..1 on the player's car.
class ReverseTest final : public Component {
private:
    void Update() override;
};

/// A marker over a car that the walking driver can go to: it bobs to `posTo` and back, and turns.
class CarPointer final : public Component {
public:
    float posTo = 3.0f;          ///< Metres: the height it bobs to.
    float posToDuration = 0.8f;  ///< Seconds of one way.

private:
    void Start() override;
    void Update() override;
};

/// Shows its marker while the driver walks and its car is not yet parked.
class CarPointerToggle final : public Component {
public:
    Ref<SceneObject> pointer;
    Ref<CarController> car;

private:
    void Start() override;
    void Update() override;
};
