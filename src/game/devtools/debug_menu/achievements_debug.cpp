/*
 * Fills the debug menu with this scene's buttons as the component starts. Each drift button is
 * tied to the achievement set in the matching field and offers it a completing value when tapped,
 * while the remaining buttons call their managers directly and are not kept in fields.
 */
#include "game/devtools/debug_menu/achievements_debug.hpp"

#include "game/core/state/game_manager.hpp"
#include "game/devtools/debug_menu/debug_manager.hpp"
#include "game/progression/achievements/achievement.hpp"
#include "game/progression/achievements/achievements_manager.hpp"
#include "game/services/account/cloud_save_manager.hpp"
#include "game/services/account/platform_sign_in.hpp"

using io::Tarnwick::DebugManager::DebugManager;
using io::Tarnwick::DebugManager::UI::DebugButton;
using Tarnwick::Systems::Achievements::Core::AchievementsManager;

namespace {

/// Offered as a counted value, it meets every drift condition; so the achievement completes, is stored and is
/// reported as a real drift would have it.
constexpr float kComplete = 100.0f;

// The key also becomes the button's title. CreateDebug returns the existing button if the key is
// already in use, and Subscribe then adds a further callback to it. The achievement is captured by
// value, since the callback runs long after this function has returned.
Ref<DebugButton> CompleteButton(const std::string& key, Ref<AchievementSO> achievement) {
    DebugButton& button = DebugManager::CreateDebug<DebugButton>(key);
    button.Subscribe([achievement] { AchievementsManager::SetProgress(achievement, kComplete); });
    return button;
}

}  // namespace

void AchievementsDebug::Start() {
    BronzeDrift = CompleteButton("Bronze Drift", BronzeDriftSO);
    SliverDrift = CompleteButton("SliverDrift", SliverDriftSO);
    GoldDrift = CompleteButton("GoldDrift", GoldDriftSO);
    PlatinumDrift = CompleteButton("PlatinumDrift", PlatinumDriftSO);
    DriftMaster = CompleteButton("DriftMaster", DriftMasterSO);
    DebugManager::CreateDebug<DebugButton>("ResetAchievements").Subscribe([] {
        AppleAchievementsManager::ResetAppleAchievements();
    });
    DebugManager::CreateDebug<DebugButton>("Reset Player Data").Subscribe([] {
        // The manager is looked up at the tap, not when the button is made, so it may appear
        // later; without one the tap does nothing.
        if (const auto cloud = CloudSaveManager::Instance()) cloud->ResetPlayerSaveDataPlayerData();
    });
    DebugManager::CreateDebug<DebugButton>("Unlock All the Dars").Subscribe([] { GameManager::UnlockAllCars(); });
}
