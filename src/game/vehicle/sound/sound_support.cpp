#include "game/vehicle/sound/sound_support.hpp"

#include "game/core/state/game_manager.hpp"
#include "kits/online/ads.hpp"

namespace {

/// Differs from run to run as the game's own stream does, without drawing from it.
struct Chance {
    Rng stream{Rng(Random()).Next()};
};

PerRun<Chance> chance;

void Interstitial_OnAdDisplayedEvent() { GameManager::MuteAll(true); }
void Interstitial_OnAdHiddenEvent() { GameManager::MuteAll(false); }

}  // namespace

Rng& SoundChance() { return chance->stream; }

void MuteDuringInterstitials(Component& listener) {
    online::ads::ReportEvents& reports = online::ads::Reports(online::ads::Format::Interstitial);
    listener.Listen(reports.OnDisplayed, Interstitial_OnAdDisplayedEvent);
    listener.Listen(reports.OnHidden, Interstitial_OnAdHiddenEvent);
}
