#pragma once

#include "game/encounters/points/encounter_interaction_point_base.hpp"
#include "game/traffic/roads/minimap_routes.hpp"

class CameraEncounterDataType;
class ChaseEncounterDataType;
class CheckPointEncounterDataType;
class DriftEnounterDataType;
class RaceEncounterDataType;

/// A speed camera: passing it is the whole encounter, judged at the speed of entry.
class CameraEncounterInteractionPoint final : public EncounterInteractionPointBase {
public:
    static inline Event<float> OnEnterPlayerSpeed;  ///< km/h.

    Ref<CameraEncounterDataType> cameraEncounterData;
    Ref<ParticleSystem> preEffect1;
    Ref<ParticleSystem> preEffect2;

    void PlayParticles() override;
    void StopParticles() override;

protected:
    Ref<EncounterDataTypeBase> OwnDefinition() const override;
    float DistanceCap() const override { return 1600.0f; }

private:
    void OnEnable() override;
    void Start() override;
    void Update() override { StepLabelAndEffects(true); }
    void OnTriggerEnter(Collider& other) override;
};

/// Where a chase is offered.
class ChaseEncounterInteractionPoint final : public FadingEncounterPoint {
public:
    static inline Event<Ref<MinimapRoutes>> OnEnterMiniMapRoautsPoints;

    Ref<ChaseEncounterDataType> chaseEncounterData;
    Ref<Transform> playerStartPosition;
    Ref<MinimapRoutes> minimapRoutesPoints;  ///< The police set out from its cells.

protected:
    Ref<EncounterDataTypeBase> OwnDefinition() const override;
    void RaiseEntry(Ref<CarController> car) override;
};

/// Where a checkpoint course starts.
class CheckPointEncounterInteractionPoint final : public FadingEncounterPoint {
public:
    Ref<CheckPointEncounterDataType> checkPointEncounterType;
    Ref<Transform> playerStartPosition;

protected:
    Ref<EncounterDataTypeBase> OwnDefinition() const override;
    float DistanceCap() const override { return 1600.0f; }
    void RaiseEntry(Ref<CarController> car) override;
    bool ScalesBeforeParticles() const override { return true; }
};

/// Where a drift challenge is offered; it is driven where the car stands.
class DriftEncounterInteractionPoint final : public FadingEncounterPoint {
public:
    static inline Event<Ref<CarController>> OnSetCar;

    Ref<DriftEnounterDataType> driftEnounterData;

protected:
    Ref<EncounterDataTypeBase> OwnDefinition() const override;
    void RaiseEntry(Ref<CarController> car) override;
    bool ScalesBeforeParticles() const override { return true; }
};

/// Where a race is offered.
class RaceEncounterInteractionPoint final : public FadingEncounterPoint {
public:
    Ref<RaceEncounterDataType> raceEnounterData;
    Ref<Transform> playerStartPosition;
    List<Ref<Transform>> raceCarsTransforms;  ///< The rivals' start places, at the height of a car's root.

protected:
    Ref<EncounterDataTypeBase> OwnDefinition() const override;
    void RaiseEntry(Ref<CarController> car) override;
};
