/*
 * Keeps isThisTheClosest on one encounter point, which Update picks from the colliders around the
 * car and Mark hands over.
 */
#include "game/vehicle/checkers/encounter_checker.hpp"

#include "engine/physics/physics.hpp"
#include "game/encounters/points/encounter_interaction_point_base.hpp"

namespace {

constexpr float kSearchRadius = 500.0f;  ///< Metres.
constexpr int kMostPoints = 10;

}  // namespace

void EncounterChecker::Update() {
    physics::OverlapSphere({GetTransform().Position(), kSearchRadius}, hitColliders, {layerMask}, kMostPoints);
    for (const Ref<Collider>& collider : hitColliders) {
        const Ref<EncounterInteractionPointBase> point = collider->Get<EncounterInteractionPointBase>();
        // With the holder at 120 and points at 80 and 60, the mark ends at 60 in whichever order
        // they come. At equal distances the holder keeps it.
        if (point && (!closestEncounter || point->currentDistance < closestEncounter->currentDistance)) Mark(point);
    }
}

void EncounterChecker::Mark(Ref<EncounterInteractionPointBase> point) {
    // Cleared first, so that marking the same point again leaves it marked.
    if (closestEncounter) closestEncounter->isThisTheClosest = false;
    closestEncounter = point;
    if (closestEncounter) closestEncounter->isThisTheClosest = true;
}
