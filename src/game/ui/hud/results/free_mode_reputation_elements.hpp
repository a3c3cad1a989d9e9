#pragma once

#include "game/ui/framework/ui_element_base.hpp"

/// Counts up the reputation of a free drive's result.
class FreeModeRepScoreUIElement final : public UIElementBase {
public:
    static inline Event<float> AddToValueScore;  ///< The reputation just shown as earned.
};
