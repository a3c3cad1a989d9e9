#pragma once

#include "game/core/singletons/component_singleton.hpp"

/// The hub of the HUD: decides which groups show, and carries out what its buttons ask for.
class GamePlayUIHandler final : public ComponentSingleton<GamePlayUIHandler> {
public:
    static inline Event<> OnRewardedFinished;  ///< The ad that doubles a reward is over.
    static inline Event<> PauseRccSFX;         ///< Play is covered: by the pause, a level-up or a level's result.
    static inline Event<> ResumeRccSFX;
    static inline Event<> OnGamePause;
    static inline Event<> OnReturnToMainMenu;      ///< The drive's sounds are to stop.
    static inline Event<> OnEndGame;               ///< The result of a free drive is up.
    static inline Event<> OnFinishRewardedTicket;  ///< The ad that pays for an encounter is over.
};
