/*
 * Switches a racer between racing and cruising by enabling one group of its components and
 * disabling the other. The raceEnds flag requests the change: a trigger tagged as the race end, or
 * other code, sets it, and the current state acts on it in its next update. SwitchState then runs
 * the entry code of the new state.
 */
#include "game/traffic/racers/race_state_manager.hpp"

#include "engine/physics/collider.hpp"
#include "game/core/tags.hpp"
#include "game/traffic/drivers/car_bot_racing_controller.hpp"
#include "game/traffic/drivers/chaotic_bot_controller.hpp"
#include "game/traffic/paths/spline_path_controller.hpp"
#include "game/traffic/paths/way_point_path_controller.hpp"
#include "game/traffic/racers/path_complete_counter.hpp"
#include "kits/minimap/minimap_item.hpp"

namespace {

// States have no exit step, so each entry must set both groups; a component left out would keep
// running after the switch.
void SetRacing(const RaceStateManager& racer, bool racing) {
    racer.Get<PathCompleteCounter>()->SetEnabled(racing);
    racer.Get<MinimapItem>()->SetEnabled(racing);
    racer.Get<CarBotRacingController>()->SetEnabled(racing);
    racer.Get<BizerRaceCoontroller>()->SetEnabled(racing);
    racer.Get<ChaoticBotController>()->SetEnabled(!racing);
    racer.Get<WayPointPathController>()->SetEnabled(!racing);
}

}  // namespace

void RaceIdleState::EnterState(RaceStateManager& racer) { SetRacing(racer, false); }

void RaceIdleState::UpdateState(RaceStateManager& racer) {
    if (!racer.raceEnds) racer.SwitchState(racer.racingState);
}

void RaceRacingState::EnterState(RaceStateManager& racer) { SetRacing(racer, true); }

void RaceRacingState::UpdateState(RaceStateManager& racer) {
    if (racer.raceEnds) racer.SwitchState(racer.idleState);
}

void RaceStateManager::SwitchState(RaceStateBase& state) {
    curentState = &state;
    state.EnterState(*this);
}

void RaceStateManager::OnTriggerEnter(Collider& other) {
    if (other.Owner().tag == tags::kRaceEnd) raceEnds = true;
}
