#pragma once

#include "engine/scene/component.hpp"

/// What a HUD button asks for. The encounter managers carry out the four about encounters, and the hub the rest.
enum class GamePlayUIAction {
    Pause,
    MainMenu,
    Retry,
    NextLevel,
    Enter,
    Exit,
    Resume,
    ShowRewardedAds,
    AcceptEncounter,
    RejectEncounter,
    ResumeEncounter,
    RetryEncounter,
    EndGameResultFreeMode,
    LevelUpPanel,
};

/// Announces the press of a HUD button.
class GamePlayButton final : public Component {
public:
    static inline Event<GamePlayUIAction> OnButtonClicked;

    GamePlayUIAction uiAction = GamePlayUIAction::Pause;

    void InvokeAction() const;
};
