#pragma once

#include "game/ui/framework/ui_element_base.hpp"

/// Counts up the coins of a level's result.
class ValetCoinsUIElement final : public UIElementBase {
public:
    static inline Event<int> OnAddToCash;  ///< The amount just shown as added.
};

/// Counts up the reputation of a level's result.
class ValetRepScoreUIElement final : public UIElementBase {
public:
    static inline Event<float> AddToValueScore;  ///< The reputation just shown as earned.
};
