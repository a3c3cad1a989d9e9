#pragma once

#include "game/core/singletons/component_singleton.hpp"
#include "game/core/state/game_state.hpp"

/// The main menu's view of the game; that it exists tells the scene loader that the menu is up.
/// Each visit to the menu uploads the save.
class MainMenuManager final : public ComponentSingleton<MainMenuManager> {
public:
    static inline GameStateEvent GameStateChanged;

    GameState GetGameState() const { return gameState; }
    void SetGameState(GameState value) { ChangeGameState(gameState, value, GameStateChanged); }

    /// Records the mode without GameManager's events.
    static void SetGameMode(GameModeEnum mode);
    static void ResetSaveData();

private:
    void OnEnable() override;
    void Start() override;

    GameState gameState = GameState::Prepare;
};
