#pragma once

#include "engine/scene/component.hpp"

class CarController;

/// A marker that bobs up and down over a car, and turns.
class CarPointer final : public Component {
public:
    float posTo = 0.5f;          ///< Metres of the bob above where it starts.
    float posToDuration = 0.8f;  ///< Seconds of each way.
    /// Metres from the camera within which it shrinks with the distance, so that it keeps its size on the screen
    /// instead of filling it; 0 keeps it as built.
    float keepsItsSizeWithin = 0.0f;

private:
    void Start() override;
    void Update() override;
};

/// Shows its marker over a car that is to be fetched: while the driver walks, until the car is parked.
class CarPointerToggle final : public Component {
public:
    Ref<SceneObject> marker;

private:
    void Start() override;
    void Update() override;

    Ref<CarController> car;
};
