/*
 * Runs a cycle of lamps on game time, with an optional number display tied to one phase. Start
 * lights the first phase, and Update moves on when the phase's time is up, wrapping to the first
 * lamp. Entering the countdown phase restarts the numbers, which then step down on a timer of
 * their own.
 */
#include "game/vehicle/lighting/countdown_light.hpp"

#include "engine/render/renderer.hpp"

void countdownLight::Start() {
    m_iCurrentLightIndex = startingLightIndex;
    m_iCurrentCountdownTimerIndex = countdownTimerStartingIndex;
    if (countdownTimer) {
        ShowNumber();
        countdownTimer->Owner().SetActive(false);
    }
    m_flChangeLightTime = Time::Now() + lightDuration[m_iCurrentLightIndex];
    if (m_iCurrentLightIndex == Element_LightToCountdownOn) RestartCountdown();
    ShowPhase();
}

void countdownLight::RestartCountdown() {
    // The extra one gives 0 its own share of the phase: 3 seconds starting from 2 show 2, 1 and 0
    // for a second each.
    m_flCountdownTimerDelta = lightDuration[m_iCurrentLightIndex] / static_cast<float>(countdownTimerStartingIndex + 1);
    m_iCurrentCountdownTimerIndex = countdownTimerStartingIndex;
    m_flChangeCountdownNumberTime = Time::Now() + m_flCountdownTimerDelta;
    if (countdownTimer) ShowNumber();
}

void countdownLight::ShowNumber() {
    countdownTimer->SetMaterial(countdownTimerMaterials[m_iCurrentCountdownTimerIndex]);
}

void countdownLight::ShowPhase() {
    for (const Ref<SceneObject>& light : lights) light->SetActive(false);
    lights[m_iCurrentLightIndex]->SetActive(true);
    if (countdownTimer) countdownTimer->Owner().SetActive(m_iCurrentLightIndex == Element_LightToCountdownOn);
}

void countdownLight::Update() {
    const float now = Time::Now();
    // A single lamp stays lit, since there is no other phase to move to.
    if (lights.Count() > 1 && now >= m_flChangeLightTime) {
        m_iCurrentLightIndex = (m_iCurrentLightIndex + 1) % lights.Count();
        // Restarting before ShowPhase puts the first number on the display before it becomes
        // visible.
        if (m_iCurrentLightIndex == Element_LightToCountdownOn) RestartCountdown();
        ShowPhase();
        m_flChangeLightTime = now + lightDuration[m_iCurrentLightIndex];
    }
    if (m_iCurrentLightIndex != Element_LightToCountdownOn || now < m_flChangeCountdownNumberTime) return;
    m_flChangeCountdownNumberTime = now + m_flCountdownTimerDelta;
    // Stopping at 0 keeps the material index in range if the phase outlasts the count.
    if (m_iCurrentCountdownTimerIndex > 0) {
        --m_iCurrentCountdownTimerIndex;
        if (countdownTimer) ShowNumber();
    }
}
