#pragma once

#include "game/core/singletons/component_singleton.hpp"

/// Shows the score popups.
class UILogScoreManager final : public ComponentSingleton<UILogScoreManager> {
public:
    static inline Event<bool> StartCountingKilling;
    static inline Event<> PlayLogScoreElementSound;
    static inline Event<float> onSendingScore;  ///< As a popup is shown, with the latest amount logged.
};
