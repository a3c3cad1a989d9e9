/*
 * Helpers for the end of an encounter: two forward to a singleton if it exists, and one steps a
 * timer whose state the caller keeps.
 */
#include "game/encounters/encounter_results.hpp"

#include "game/progression/score/score_system.hpp"
#include "game/services/ads/max_ads_manager.hpp"

namespace encounters {

void ResetMultiplier() {
    if (const Ref<ScoreSystem> score = ScoreSystem::Instance()) score->ResetMultiplier();
}

void AskForInterstitial(Component& owner, float seconds) {
    // The manager is tested when the delay ends, not when it is requested.
    owner.CallLater(seconds, [] {
        if (MaxAdsManager::instance) MaxAdsManager::instance->ShowIntrestitialAds();
    });
}

bool EndResultTimerRunsOut(bool& running, float& left, float length) {
    if (!running) return false;
    if (left > 0.0f) {
        left -= Time::Delta();
        return false;
    }
    running = false;
    left = length;
    return true;
}

}  // namespace encounters
