/*
 * Finds the component that belongs to the recorded mode and replays it on request. Modes and menus
 * share one lookup by enum value, so both class lists must keep the enum's order. A mode's replay
 * reloads the scene instead when the current level is of the other kind.
 */
#include "game/modes/mode_managers.hpp"

#include "game/core/loading/scenes_loader_manager.hpp"
#include "game/modes/highway/long_distance_mode.hpp"
#include "game/modes/levels/levels_manager.hpp"
#include "game/modes/modes.hpp"

namespace {

/// `Classes` are in the order of GameModeEnum.
template <class Mode, class... Classes>
Ref<Mode> ComponentFor(GameModeEnum mode, const SceneObject& object) {
    // A component that the object lacks leaves an empty entry, so the later ones keep their index.
    const List<Ref<Mode>> table{object.Get<Classes>()...};
    const int index = static_cast<int>(mode);
    return table.HasIndex(index) ? table[index] : nullptr;
}

}  // namespace

Ref<IMode> ModeManager::Pick(GameModeEnum mode) {
    const auto picked =
        ComponentFor<IMode, QuaystrideMode, ParkingMode, LongDistanceMode, FreeRoamingMode>(mode, Owner());
    // Changed only on success; otherwise the earlier value stays, which PlaysLevels goes by.
    if (picked) currentGameMode = mode;
    return picked;
}

void ModeManager::Replay(IMode& mode) {
    if (ReloadForAnotherKindOfLevel()) return;
    mode.HandleReset();
    GameManager::Instance()->Play();
    mode.HandleStart();
}

// A scene keeps the mode that it was loaded in, and neither kind of level can be won in the other's mode.
bool ModeManager::ReloadForAnotherKindOfLevel() const {
    const Ref<LevelsManager> levels = LevelsManager::Instance();
    if (!PlaysLevels() || !levels) return false;
    const GameModeEnum wanted = levels->GetCurrentLevel().gameMode;
    if (wanted == currentGameMode) return false;

    // Recorded before the reload, because the managers of the new scene pick their mode from
    // PlayerManager.
    PlayerManager::SetGameMode(wanted);
    // The true returned after this makes Replay skip its reset and start.
    ScenesLoaderManager::Instance()->ReloadGamePlaySceneAddressable(LevelsManager::kLevelScene);
    return true;
}

Ref<IGamePlayMenu> GamePlayMenuManager::Pick(GameModeEnum mode) {
    const auto picked =
        ComponentFor<IGamePlayMenu, ValetGamePlayUI, ParkingModeUI, LongDistanceGamePlayUI, FreeRoamingModeUI>(mode,
                                                                                                               Owner());
    if (picked) currentGameModeEnum = mode;
    return picked;
}

void GamePlayMenuManager::Replay(IGamePlayMenu& menu) {
    menu.HandleReset();
    menu.HandleStart();
    GameManager::Instance()->Play();
}
