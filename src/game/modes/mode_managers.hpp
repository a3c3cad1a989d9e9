#pragma once

#include "game/core/singletons/component_singleton.hpp"
#include "game/core/state/game_manager.hpp"
#include "game/core/state/game_state.hpp"
#include "game/core/state/player_manager.hpp"
#include "game/modes/game_play_menus.hpp"

/// Picks the recorded mode's `Mode` among the components of its object, once a scene, and takes it through its life.
template <class Self, class Mode>
class ModePicker : public ComponentSingleton<Self> {
public:
    /// Empty until PlayerManager's Init, and when the object lacks the mode's component.
    Ref<Mode> CurruntMode() const { return _CurruntMode; }

    void InitTheManager() {
        if (_CurruntMode) _CurruntMode->HandleInit();
    }

private:
    /// Empty for a value that is no mode.
    virtual Ref<Mode> Pick(GameModeEnum mode) = 0;
    virtual void Replay(Mode& mode) = 0;

    void OnEnable() override {
        this->Listen(GameManager::GameStateChanged, &ModePicker::PlayerManager_GameStateChanged);
        this->Listen(PlayerManager::Init, &ModePicker::StartInit);
    }

    void Start() override {
        if (_CurruntMode) _CurruntMode->HandleStart();
    }

    void StartInit() {
        _CurruntMode = Pick(PlayerManager::GetGameMode());
        InitTheManager();
    }

    void PlayerManager_GameStateChanged(GameState state, GameState /*oldState*/) {
        if (state == GameState::RePlaying && _CurruntMode) Replay(*_CurruntMode);
    }

    Ref<Mode> _CurruntMode;
};

/// Runs the scene's mode. A replay is: reset, Playing, start.
class ModeManager final : public ModePicker<ModeManager, IMode> {
public:
    GameModeEnum currentGameMode = GameModeEnum::FreeRoaming;

    /// Whether that is the valet or the parking mode.
    bool PlaysLevels() const {
        return currentGameMode == GameModeEnum::ValetParking || currentGameMode == GameModeEnum::Parking;
    }

private:
    Ref<IMode> Pick(GameModeEnum mode) override;
    void Replay(IMode& mode) override;
    bool ReloadForAnotherKindOfLevel() const;
};

/// Runs the mode's twin on the side of the screens. A replay is: reset, start, Playing.
class GamePlayMenuManager final : public ModePicker<GamePlayMenuManager, IGamePlayMenu> {
public:
    GameModeEnum currentGameModeEnum = GameModeEnum::FreeRoaming;

private:
    Ref<IGamePlayMenu> Pick(GameModeEnum mode) override;
    void Replay(IGamePlayMenu& menu) override;
};
