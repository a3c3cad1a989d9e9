#pragma once

#include "game/core/singletons/component_singleton.hpp"
#include "game/core/state/game_state.hpp"

/// The game's settings: the remote values by their meaning, the chosen mode, and the switches of the ad placements.
class GameStatesticsManager final : public ComponentSingleton<GameStatesticsManager> {
public:
    bool testNoAds = false;
    bool infintNitro = true;                ///< Nitro is not used up.
    bool AfterLose = false;                 ///< An ad when the car is wrecked on the highway.
    bool AdsWhenHitBackToMainMenu = false;  ///< An ad on leaving play for the menu.
    bool AdsAfterTimeGamePlay = false;      ///< An ad when AdsInGamePlay's countdown ends.
    bool AfterClickMode = false;            ///< Read by the buttons that launch a mode.

    std::string privacyPolicyAddress;  ///< Empty for the page that comes with the game.

    /// The mode being played; it carries the menu's choice into the gameplay scene.
    GameModeEnum m_GameMode = GameModeEnum::FreeRoaming;

    GameModeEnum GameMode() const { return m_GameMode; }

    // Each is read anew from the remote config, which may change at any moment.
    bool ShowAds() const;
    /// The hits that a valet or parking level allows.
    int PlayerLives() const;
    bool UsingTimer() const;
    int LevelIndexToShowAds() const;
    int DefulteGameInputIndex() const;

private:
    void OnEnable() override { m_GameMode = GameModeEnum::FreeRoaming; }
};
