#pragma once

#include "engine/scene/component.hpp"

class DailyRewardBase;

/// One day of the daily reward panel.
class DailyRewardElement final : public Component {
public:
    static inline Event<DailyRewardBase&> OnClaim;
    static inline Event<> OnDailyRewardButtonClicked;  ///< Straight after OnClaim.
};
