/*
 * Turns changes of the game's state into a choice of screen, and button taps into requests to
 * GameManager. A tap shows nothing by itself: the screen changes only when the new state comes
 * back through GameStateChanged.
 */
#include "game/core/state/ui_manager.hpp"

#include "game/core/state/game_manager.hpp"
#include "game/services/ads/max_ads_manager.hpp"

void UIManager::StartButton() { GameManager::Instance()->Play(); }

void UIManager::RestartLevel() { GameManager::Instance()->RetryLevel(); }

void UIManager::OnEnable() { Listen(GameManager::GameStateChanged, &UIManager::HandleGameStateChanged); }

void UIManager::Start() { MaxAdsManager::HideBannerAds(); }

// States without a screen of their own, such as Paused, leave the current one showing.
void UIManager::HandleGameStateChanged(GameState state, GameState /*oldState*/) {
    if (state == GameState::GameOver) GameEvents_OnResults();
    if (state == GameState::Playing) GameEvents_OnStart();
    if (state == GameState::Prepare) GameEvent_OnPrePlay();
}

void UIManager::ShowOnly(SceneObject& screen) {
    // All three go off first, so the chosen screen is switched off and on again even if it was
    // already showing.
    for (const Ref<SceneObject>& other : {mainMenu, gamePlayMenu, endScreen}) other->SetActive(false);
    screen.SetActive(true);
}

void PlayOnStart::Start() {
    // Straight after another gameplay scene the state is still Playing, and this scene would never hear it begin.
    GameManager::Instance()->Prepare();
    UIManager::StartButton();
}
