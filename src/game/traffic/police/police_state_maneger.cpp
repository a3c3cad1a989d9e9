/*
 * Turns the shared escape timer and the chase events into the behaviour of one police car. In a
 * frame the current state acts first, and only then is the AIManager's timer copied, so a state
 * normally decides on the value read a frame earlier. A hit by the player zeroes the shared timer,
 * and that is what brings patrolling cars into pursuit.
 */
#include "game/traffic/police/police_state_maneger.hpp"

#include "engine/physics/collision.hpp"
#include "game/core/tags.hpp"
#include "game/encounters/dynamic/dynamic_chase_controller.hpp"
#include "game/encounters/dynamic/dynamic_encounter_controllers_manager.hpp"
#include "game/traffic/ai_manager.hpp"
#include "game/traffic/paths/nav_mesh_path_controller.hpp"
#include "game/traffic/pools/traffic_pools.hpp"
#include "kits/minimap/minimap_item.hpp"

namespace {

constexpr float kBlueUntil = 0.25f;  ///< Seconds into the map icon's flash.
constexpr float kRedFrom = 0.5f;
constexpr float kFlashPeriod = 0.75f;
constexpr Color kMapBlue{0.0f, 0.0f, 1.0f, 1.0f};
constexpr Color kMapRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr float kRammingSpeed = 1.0f;  ///< Metres a second of the player's car toward the patrol car.

bool IsOpenForEncounter() {
    const auto chases = DynamicEncounterControllersManager::Instance();
    return !chases || chases->GetCurrentPlayerEncounterState() == EncounterState::OpenForEncounter;
}

}  // namespace

// The old state gets no exit call, so an EnterState has to set everything that another state may
// have changed: lights, siren and enabled drivers.
void PoliceStateManeger::SwitchState(PoliceStateBase& state) {
    currentState = &state;
    state.EnterState(*this);
}

void PoliceStateManeger::SetTimer() { AIManager::Instance()->timerToState = 0.0f; }

void PoliceStateManeger::GetTimer() { timerWeSend = AIManager::Instance()->timerToState; }

void PoliceStateManeger::MyDest() { myDest = Get<NavMeshPathController>()->destFromTarget; }

void PoliceStateManeger::OnBustedChange(bool isBusted, float policeDest) {
    busted = isBusted;
    AIManager::Instance()->aIPoliceTrafficController->maxDistnace = policeDest;
}

void PoliceStateManeger::OnCollisionEnter(const Collision& collision) {
    if (collision.object->tag != tags::kPlayer) return;
    // Only the player's ramming counts: a patrol car that runs into the player, or backs into a waiting one, has not
    // been hit.
    const Vec3 toPatrol = Normalize(Flatten(GetTransform().Position() - collision.object->GetTransform().Position()));
    // The dot product is the part of the velocity that points at the patrol car: 10 m/s at 60
    // degrees to that line counts as 5, and driving away counts as negative.
    if (!collision.body || Dot(collision.body->Velocity(), toPatrol) < kRammingSpeed) return;
    AIManager& manager = *AIManager::Instance();
    // Within the cooldown a pursuit is already on, so a further hit does not restart the timer:
    // with 5 s, a timer of 3 returns here.
    if (manager.timerToState <= *cooldown || !IsOpenForEncounter()) return;
    onGettingHit.Raise();
    manager.howLongChase = 0.0f;
}

void PoliceStateManeger::OnEnable() {
    Listen(onGettingHit, &PoliceStateManeger::SetTimer);
    Listen(onChaseEnd, &PoliceStateManeger::GetTimer);
    Listen(onCheckingDest, &PoliceStateManeger::MyDest);
    Listen(OnAgro, &PoliceStateManeger::GoAgro);
    Listen(onSearching, &PoliceStateManeger::GoSearching);
    Listen(DynamicChaseController::OnBusted, &PoliceStateManeger::OnBustedChange);
}

void PoliceStateManeger::Update() {
    currentState->UpdateState(*this);
    CheckState();
    SirensOnMap();
}

void PoliceStateManeger::CheckState() {
    GetTimer();
    onCheckingDest.Raise();
}

void PoliceStateManeger::SirensOnMap() {
    MinimapItem& icon = *Get<MinimapItem>();
    if (!icon.IsActiveAndEnabled()) return;
    SirenTimer += Time::Delta();
    // From 0.25 to 0.5 s neither colour test passes and the icon keeps its blue, so blue lasts
    // about 0.5 s and red 0.25 s.
    if (SirenTimer < kBlueUntil) icon.spriteColor = kMapBlue;
    if (SirenTimer > kRedFrom) icon.spriteColor = kMapRed;
    if (SirenTimer > kFlashPeriod) SirenTimer = 0.0f;
}
