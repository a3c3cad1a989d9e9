#pragma once

#include "engine/scene/component.hpp"

class WeeklyChallengesBase;

/// One challenge of the weekly panel.
class WeeklyRewardElement final : public Component {
public:
    static inline Event<WeeklyChallengesBase&> OnClaim;
    static inline Event<> OnWeeklyRewardButtonClicked;  ///< Straight after OnClaim.
    static inline Event<> OnRefrechingChalnges;         ///< The challenges are to be checked again.
};

/// The prize of the weekly panel.
class WeeklyPrizeElement final : public Component {
public:
    static inline Event<WeeklyChallengesBase&> OnClaim;
    static inline Event<> OnWeeklyRewardButtonClicked;  ///< Straight after OnClaim.
};
