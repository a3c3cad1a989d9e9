/*
 * The two button handlers only request a state from PlayerManager; the panel and time scale follow
 * when GameStateChanged reaches HandleGameState.
 */
#include "game/ui/hud/pause_button.hpp"

#include "game/core/state/game_manager.hpp"
#include "game/core/state/player_manager.hpp"

void PauseButton::Button_Pause() { PlayerManager::Instance()->PauseGamePlay(); }

void PauseButton::Button_Close() { PlayerManager::Instance()->PlayingGamePlay(); }

void PauseButton::Pause() const {
    PausePanel->SetActive(true);
    Time::SetScale(0.0f);
}

void PauseButton::UnPause() const {
    PausePanel->SetActive(false);
    GameManager::RestoreTimeScale();
}

void PauseButton::OnCreate() {
    PlayerManager::GameStateChanged.Subscribe(this, &PauseButton::HandleGameState);
    // Hides the panel at creation, however the scene had it.
    UnPause();
}

void PauseButton::HandleGameState(GameState newState, GameState oldState) const {
    if (newState == GameState::Paused) {
        Pause();
    } else if (oldState == GameState::Paused) {
        // Changes between two unpaused states touch neither panel nor time scale.
        UnPause();
    }
}
