#pragma once

#include "engine/render/material.hpp"
#include "engine/scene/component.hpp"

class Renderer;

/// A row of lamps lit one after another, round and round, as on a start line. One phase may show a number display
/// that counts down evenly over it and holds its last number.
class countdownLight final : public Component {
public:
    List<Ref<SceneObject>> lights;              ///< One a phase.
    List<float> lightDuration;                  ///< Seconds of game time, one a phase.
    List<MaterialPtr> countdownTimerMaterials;  ///< One for each number shown, from 0 up.
    Ref<Renderer> countdownTimer;               ///< May be absent.
    int Element_LightToCountdownOn = -1;        ///< The phase that shows the countdown; -1 for none.
    int countdownTimerStartingIndex = 0;        ///< The first number shown.
    int startingLightIndex = 0;

private:
    void Start() override;
    void Update() override;

    void ShowPhase();
    void RestartCountdown();
    void ShowNumber();

    int m_iCurrentLightIndex = 0;
    int m_iCurrentCountdownTimerIndex = 0;
    float m_flChangeLightTime = 0.0f;
    float m_flChangeCountdownNumberTime = 0.0f;
    float m_flCountdownTimerDelta = 0.0f;
};
