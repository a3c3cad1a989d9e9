/*
 * Filters the car's collisions down to hits that count, charges the player's shared total for them
 * and raises the hit events. A counted hit starts a timer that the per-frame update runs down and
 * rearms, and collisions are ignored until then.
 */
#include "game/vehicle/hits/damage_counter.hpp"

#include "engine/physics/collision.hpp"
#include "game/core/state/player_manager.hpp"
#include "game/core/tags.hpp"
#include "game/modes/mode_handler.hpp"
#include "kits/car/enter_exit.hpp"

void DamageCounter::OnCollisionEnter(const Collision& collision) {
    const std::string& tag = collision.object->tag;
    if (tag == tags::kCharacter || tag == tags::kDontCount || tag == tags::kAnimatedDestructible) return;
    // The exact float comparison works because the timer is set to kHitGap itself when it is
    // rearmed.
    if (startTimerBetweenHits || timerBetweenHits != kHitGap || !HasThePlayer()) return;

    ++hitsToThisCars;
    PlayerManager& player = *PlayerManager::Instance();
    const bool isFree = tag == tags::kCar && ModeHandler::Instance()->freeRoamModeDamage;
    // Hitting another car with free-roam damage on costs no life, yet it still counts, starts the
    // gap and raises onCarHits.
    if (!isFree) player.SetTotalHitsLeft(player.TotalHitsLeft() - 1);
    startTimerBetweenHits = true;
    isThisCarDamaged = true;

    onCarHits.Raise();
    if (player.TotalHitsLeft() <= 0) onCarOverHits.Raise();
}

void DamageCounter::Update() {
    if (timerBetweenHits <= 0.0f) {
        timerBetweenHits = kHitGap;
        startTimerBetweenHits = false;
    } else if (startTimerBetweenHits) {
        timerBetweenHits -= Time::Delta();
    }
}

bool DamageCounter::HasThePlayer() const {
    const Ref<EnterExitCharacter> driver = DriverSeat::Get().activePlayer;
    return driver && driver->inVehicle && driver->inVehicle == Get<EnterableVehicle>();
}
