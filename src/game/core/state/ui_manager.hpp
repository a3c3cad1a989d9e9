#pragma once

#include "game/core/singletons/component_singleton.hpp"
#include "game/core/state/game_state.hpp"

/// Shows one of three screens, by the state of the game.
class UIManager final : public ComponentSingleton<UIManager> {
public:
    Ref<SceneObject> mainMenu;
    Ref<SceneObject> gamePlayMenu;
    Ref<SceneObject> endScreen;

    void GameEvent_OnPrePlay() { ShowOnly(*mainMenu); }
    void GameEvents_OnStart() { ShowOnly(*gamePlayMenu); }
    void GameEvents_OnResults() { ShowOnly(*endScreen); }

    static void StartButton();
    static void RestartLevel();

private:
    void OnEnable() override;
    void Start() override;
    void HandleGameStateChanged(GameState state, GameState oldState);
    void ShowOnly(SceneObject& screen);
};

/// The same two buttons, for a scene without those screens.
class UIController final : public Component {
public:
    void StartGame() { UIManager::StartButton(); }
    void NextLevel() { UIManager::RestartLevel(); }
};

/// Starts play as its scene starts. Build it after PlayerManager and whatever else listens to the game's state.
class PlayOnStart final : public Component {
    void Start() override;
};
