#pragma once

#include "game/core/singletons/component_singleton.hpp"

/// The pause screen's choice between the steering wheel and the arrows. It applies the saved one at its start.
class GamePlayControllerChoice final : public ComponentSingleton<GamePlayControllerChoice> {
public:
    Ref<SceneObject> driftMarkSteeringWheels;
    Ref<SceneObject> driftMarkArrows;

    /// Applies and marks the saved choice.
    void Check() const;
    void SteeringWheelControl_Button() const { Choose(true); }
    void ArrowsControl_Button() const { Choose(false); }

private:
    void Start() override { Check(); }
    void Choose(bool wheel) const;
};

/// The same choice, put to a new player. It holds the level's clock while it shows.
class FirstTimeChocePanel final : public Component {
public:
    Ref<SceneObject> SteeringWheels;  ///< The marks of the two choices.
    Ref<SceneObject> MarkArrows;
    float patience = 6.0f;  ///< Seconds of driving after which it leaves unanswered.

    void SteeringWheelControl_Button() const { Choose(true); }
    void ArrowsControl_Button() const { Choose(false); }

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void Choose(bool wheel) const;

    float drivenTime = 0.0f;
};
