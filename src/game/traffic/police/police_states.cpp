#include "game/traffic/police/police_states.hpp"

#include "game/traffic/ai_manager.hpp"
#include "game/traffic/drivers/chaotic_bot_controller.hpp"
#include "game/traffic/drivers/police_bot_controller.hpp"
#include "game/traffic/paths/nav_mesh_path_controller.hpp"
#include "game/traffic/paths/way_point_path_controller.hpp"
#include "game/traffic/police/police_effects.hpp"
#include "game/traffic/police/police_sounds_maneger.hpp"
#include "game/traffic/police/police_state_maneger.hpp"
#include "kits/minimap/minimap_item.hpp"

namespace {

constexpr float kChaseHandicap = 25.0f;  ///< km/h below the player's top speed.
constexpr float kAgroHandicap = 10.0f;

void SetPursuing(const PoliceStateManeger& police, bool pursuing) {
    police.Get<NavMeshPathController>()->SetEnabled(pursuing);
    police.Get<PoliceBotController>()->SetEnabled(pursuing);
    police.Get<MinimapItem>()->SetEnabled(pursuing);
    police.Get<ChaoticBotController>()->SetEnabled(!pursuing);
    // Last, since it sends a car that is far from any street back to its pool.
    police.Get<WayPointPathController>()->SetEnabled(!pursuing);
}

void Pursue(const PoliceStateManeger& police, PoliceLights lights, float handicap) {
    police.Get<ParticalsPoliceManeger>()->Show(lights);
    police.Get<PoliceSoundsManeger>()->Play_Siren();
    SetPursuing(police, true);

    PoliceBotController& driver = *police.Get<PoliceBotController>();
    // The player's own engine: a pursuer that outpulls the car that it chases is never left behind, however well the
    // player drives. On it, a player who keeps the throttle down out of every corner pulls away street by street.
    const AIManager& manager = *AIManager::Instance();
    driver.maximumSpeed = manager.mySpeed - handicap;
    driver.maxTourq = manager.myMaxTourq;
    driver.maxTourqRpm = manager.myMaxToirqAtRpm;
}

bool IsHot(const PoliceStateManeger& police) { return police.timerWeSend < *PoliceStateManeger::cooldown; }

bool HasCooled(const PoliceStateManeger& police) { return police.timerWeSend > *PoliceStateManeger::cooldown; }

}  // namespace

void PoliceIdelState::EnterState(PoliceStateManeger& police) {
    police.Get<ParticalsPoliceManeger>()->Show(PoliceLights::Idle);
    police.Get<PoliceSoundsManeger>()->Stop_Siren();
    SetPursuing(police, false);
}

void PoliceIdelState::UpdateState(PoliceStateManeger& police) {
    if (IsHot(police)) police.SwitchState(police.chaseState);
}

void PoliceChaseState::EnterState(PoliceStateManeger& police) { Pursue(police, PoliceLights::Chasing, kChaseHandicap); }

void PoliceChaseState::UpdateState(PoliceStateManeger& police) {
    if (HasCooled(police)) police.SwitchState(police.idelState);
    if (police.isArgo && IsHot(police)) police.SwitchState(police.agroState);
}

void PoliceAgroState::EnterState(PoliceStateManeger& police) { Pursue(police, PoliceLights::Agro, kAgroHandicap); }

void PoliceAgroState::UpdateState(PoliceStateManeger& police) {
    if (police.busted) {
        AIManager::Instance()->timerToState = kInfinity;
        police.GetTimer();
    }
    if (HasCooled(police)) {
        police.busted = false;
        police.SwitchState(police.idelState);
    } else if (!police.isArgo) {
        police.SwitchState(police.chaseState);
    }
}
