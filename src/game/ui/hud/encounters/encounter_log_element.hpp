#pragma once

#include "engine/scene/component.hpp"

class UiGroup;

/// A short notice that an encounter has begun: showing its object bounces it in; after `timeToDisolve` it slides down
/// as it fades, and hides itself.
class EncounterLogElement : public Component {
public:
    float timeofCreation = 0.0f;  ///< Game time of the latest showing.
    bool startKill = false;       ///< It is leaving.
    Ref<UiGroup> canvasGroup;
    float timeToDisolve = 1.0f;  ///< Seconds it stays.
    Vec3 oldPos;

    void HandleTimer();
    /// For controls: back to where it shows.
    void OnResetValues() { GetTransform().SetPosition(oldPos); }

private:
    void OnCreate() override { canvasGroup = Get<UiGroup>(); }
    void OnEnable() override;
    void Start() override;
    void Update() override { HandleTimer(); }
    void OnDisable() override;
    void CompleteTweens();
};

// Twins that a scene may place instead; they behave alike.
class CameraEncounterLogElement final : public EncounterLogElement {};
class ChaseEncounterLogElement final : public EncounterLogElement {};
class CheckPointEncounterLogElement final : public EncounterLogElement {};
class DriftEncounterLogElement final : public EncounterLogElement {};
class RaceEncounterLogElement final : public EncounterLogElement {};
