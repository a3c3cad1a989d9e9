#pragma once

#include "engine/scene/component.hpp"
#include "game/core/state/game_state.hpp"

/// A plain pause control that, unlike the HUD's hub, goes through the gameplay state.
class PauseButton final : public Component {
public:
    Ref<SceneObject> PausePanel;

    static void Button_Pause();
    static void Button_Close();

    /// These two leave the state alone.
    void Pause() const;
    void UnPause() const;

private:
    void OnCreate() override;
    void HandleGameState(GameState newState, GameState oldState) const;
};
