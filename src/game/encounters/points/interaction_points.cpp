/*
 * Gives each kind of encounter point what differs from the shared base: the definition it offers
 * and what it raises on entry. The speed camera handles the trigger itself and also drives its own
 * two effects. The other points only override RaiseEntry, which hands listeners the car, with a
 * start place for all but the drift.
 */
#include "game/encounters/points/interaction_points.hpp"

#include "engine/physics/collider.hpp"
#include "engine/render/particle_system.hpp"
#include "game/encounters/definitions/chase_encounter_data_type.hpp"
#include "game/encounters/definitions/encounter_kinds.hpp"
#include "game/encounters/definitions/race_encounter_data_type.hpp"
#include "kits/car/car_controller.hpp"

// The speed camera.

Ref<EncounterDataTypeBase> CameraEncounterInteractionPoint::OwnDefinition() const { return cameraEncounterData; }

// The effects are stopped after the base's own enabling, so the point comes on with both off.
// Start does it again through StopParticles, which also runs the base's part.
void CameraEncounterInteractionPoint::OnEnable() {
    EncounterInteractionPointBase::OnEnable();
    preEffect1->Stop();
    preEffect2->Stop();
}

void CameraEncounterInteractionPoint::Start() {
    EncounterInteractionPointBase::Start();
    StopParticles();
}

void CameraEncounterInteractionPoint::OnTriggerEnter(Collider& other) {
    if (!IsPlayerCar(other)) return;
    OnEnter.Raise(encounterBaseType, this);
    const Ref<CarController> car = CarOf(other);
    // A collider that passes the player test but yields no car controller is reported at speed 0.
    OnEnterPlayerSpeed.Raise(car ? car->speed : 0.0f);
    OnEnterChangeColors();
}

// At particleStarterDistance or beyond, the call does nothing. Nearer, it sets the timer back to 2
// before the early return, so a call made while the effects already play still renews it.
void CameraEncounterInteractionPoint::PlayParticles() {
    if (currentDistance >= particleStarterDistance) return;
    particleTimer = 2.0f;
    if (isParticlesPlaying) return;
    isParticlesPlaying = true;
    preEffect1->looping = preEffect2->looping = true;
    if (!preEffect1->IsPlaying()) preEffect1->Play();
    if (!preEffect2->IsPlaying()) preEffect2->Play();
}

void CameraEncounterInteractionPoint::StopParticles() {
    EncounterInteractionPointBase::StopParticles();
    preEffect1->Stop();
    preEffect2->Stop();
}

// The others.

Ref<EncounterDataTypeBase> ChaseEncounterInteractionPoint::OwnDefinition() const { return chaseEncounterData; }

void ChaseEncounterInteractionPoint::RaiseEntry(Ref<CarController> car) {
    OnStartPlayerStartPosition.Raise(playerStartPosition, car);
    OnEnterMiniMapRoautsPoints.Raise(minimapRoutesPoints);
}

Ref<EncounterDataTypeBase> CheckPointEncounterInteractionPoint::OwnDefinition() const {
    return checkPointEncounterType;
}

void CheckPointEncounterInteractionPoint::RaiseEntry(Ref<CarController> car) {
    OnStartPlayerStartPosition.Raise(playerStartPosition, car);
}

Ref<EncounterDataTypeBase> DriftEncounterInteractionPoint::OwnDefinition() const { return driftEnounterData; }

void DriftEncounterInteractionPoint::RaiseEntry(Ref<CarController> car) { OnSetCar.Raise(car); }

Ref<EncounterDataTypeBase> RaceEncounterInteractionPoint::OwnDefinition() const { return raceEnounterData; }

void RaceEncounterInteractionPoint::RaiseEntry(Ref<CarController> car) {
    OnStartPlayerStartPosition.Raise(playerStartPosition, car);
}
