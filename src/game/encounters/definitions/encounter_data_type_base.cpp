/*
 * Holds what the encounter definitions share: asking the rules, marking a win and deriving
 * rewards, besides the chase's own measure and the checks on a loaded race.
 */
#include "game/encounters/definitions/encounter_data_type_base.hpp"

#include "game/encounters/definitions/chase_encounter_data_type.hpp"
#include "game/encounters/definitions/encounter_rules.hpp"
#include "game/encounters/definitions/race_encounter_data_type.hpp"

#include <cmath>

bool EncounterDataTypeBase::CheckTheRules() const {
    if (reputationRule.IsEmpty()) return true;
    // Every rule is asked, also after one has failed.
    int passed = 0;
    for (const Ref<RulesBase>& rule : reputationRule) {
        if (rule->Checker()) ++passed;
    }
    return passed >= reputationRule.Count();
}

void EncounterDataTypeBase::Finished() {
    // Listeners are told before the flag changes, so that at a first win they still find it false.
    OnFinished.Raise(*this);
    isItFinished = true;
}

void EncounterRewardFactors::Derive(float measure, EncounterDataTypeBase& data) const {
    data.rewardCoins = std::ceil(measure * valueEncounterCoins);
    data.rewardRepPoints = std::ceil(measure * valueEncounterRep);
}

void ChaseEncounterDataType::SetCoinsAndRep() {
    // Two stars give 60 seconds; at the default factors the measure is 60 * 14.5 = 870, which pays
    // 1305 coins and 435 reputation points.
    const float measure = policeStars * 30.0f;
    time = measure;
    Derive(measure * valuePerSec, *this);
}

void RaceEncounterDataType::OnLoaded() {
    // The standings have room for the player and three rivals.
    if (raceDifficultlies.Count() > 3) Reject("raceDifficultlies", "a race has at most three rivals");
    if (course.corners.Count() < 2) Reject("course.corners", "a race needs a start and a finish");
}
