/*
 * Measures how far a car has got along a race course: the race start event supplies the spline,
 * and each update projects the car onto it, so a projection of 0.25 becomes 25.
 */
#include "game/traffic/racers/path_complete_counter.hpp"

#include "game/encounters/controllers/race_encounter_controller.hpp"
#include "game/encounters/definitions/race_encounter_data_type.hpp"
#include "kits/spline/spline.hpp"

void PathCompleteCounter::SetSplineComputer(RaceEncounterDataType& data, RaceEncounterInteractionPoint& /*point*/) {
    splineComputer = data.Course();
}

void PathCompleteCounter::OnEnable() {
    Listen(RaceEncounterController::OnRaceEncounterStart, &PathCompleteCounter::SetSplineComputer);
}

void PathCompleteCounter::Update() {
    if (splineComputer) percent = splineComputer->Project(GetTransform().Position()).percent * 100.0;
}
