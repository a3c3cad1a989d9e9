/*
 * Keeps pooled traffic near the player and takes it off the road for encounters. The encounter
 * events set and clear one flag, encounterStarted, which stops both the distance sweep and the
 * handing out of cars until the encounter ends. The subclasses take their templates from the
 * manager, and the racing pool also changes how cars are placed and cleared.
 */
#include "game/traffic/pools/traffic_pools.hpp"

#include "game/encounters/controllers/encounter_controller_base.hpp"
#include "game/traffic/ai_manager.hpp"
#include "game/traffic/racers/race_state_manager.hpp"

void TrafficPoolBase::HandleRetarningCarsToThePool() {
    if (encounterStarted || !m_Manager || !m_Manager->m_PlayerTransform) return;
    const Vec3 player = m_Manager->m_PlayerTransform->Position();
    ReturnWhere([&](const ICarPathController& car) {
        return Distance(car.GetSceneObject().GetTransform().Position(), player) > maxDistnace;
    });
}

void TrafficPoolBase::ForcingAllCarsWhenEncounterStarts() {
    encounterStarted = true;
    ClearTheRoad();
}

void TrafficPoolBase::OnEnable() {
    Listen(EncounterControllerBase::OnDisableTrafficBotsArounds, &TrafficPoolBase::ForcingAllCarsWhenEncounterStarts);
    Listen(EncounterControllerBase::OnEnableTrafficBotsArounds, &TrafficPoolBase::WhenEncounterEnds);
}

SpawnReservations& TrafficPoolBase::Reservations() {
    return m_Manager ? m_Manager->closedRods : AIControllerBase::Reservations();
}

const List<Template>& AITrafficController::Templates() const { return m_Manager->botPathOrignalpreFabs; }

const List<Template>& AIPoliceTrafficController::Templates() const { return m_Manager->PoliceTraffic; }

const List<Template>& AIRaceTrafficController::Templates() const { return m_Manager->raceTraffic; }

void AIRaceTrafficController::PlaceCar(SceneObject& car, const Transform& place) {
    TrafficPoolBase::PlaceCar(car, place);
    // A racer wakes racing, so this flag sends it to idle at its next update. OnDisable clears the
    // flag, so each placing sets it again.
    car.Get<RaceStateManager>()->raceEnds = true;
}

void AIRaceTrafficController::ClearTheRoad() {
    for (const Ref<ICarPathController>& car : activeCars) car->GetSceneObject().SetActive(false);
}
