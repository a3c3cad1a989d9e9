#pragma once

#include "driver/driver.hpp"
#include "game/encounters/controllers/encounter_controller_base.hpp"
#include "game/encounters/definitions/encounter_data_type_base.hpp"
#include "game/encounters/encounter_controllers_manager.hpp"
#include "game/progression/tiers/tier_challenge.hpp"
#include "game/progression/tiers/tier_data.hpp"
#include "game/progression/tiers/tier_handler.hpp"

#include <gtest/gtest.h>

/// Wins that challenge of the current tier through the encounter manager, as its controller does on reaching the goal:
/// the manager pays and stores it. Waits for the result to end and free play to resume, closing any ad on the way.
inline void WinTierChallenge(Driver& game, const TierChallengeBase& challenge) {
    const Ref<EncounterControllersManager> manager = EncounterControllersManager::Instance();
    const Ref<EncounterControllerBase> controller = FindFirst<EncounterControllerBase>();
    ASSERT_TRUE(manager && controller);
    const auto encounter = assets::Load<EncounterDataTypeBase>(challenge.GetDataTypeBaseType()->Path());
    manager->SetCurrentEncounterDataTypeBase(encounter, nullptr);
    manager->SetCurrentPlayerEncounterState(EncounterState::InEncounter);
    manager->HandleHittingGoal(encounter, *controller);
    ASSERT_TRUE(game.RunUntil(
        [&] {
            if (game.ReadScreen().HasButton("CloseAd")) game.Tap("CloseAd");
            return manager->GetCurrentPlayerEncounterState() == EncounterState::OpenForEncounter;
        },
        12.0f))
        << challenge.GetName();
}

/// The challenges of the tier that the player is on.
inline const auto& CurrentTierChallenges() { return TierHandler::Instance()->currentTierDataBase->GetTierChallenges(); }
