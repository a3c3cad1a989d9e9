#pragma once

#include "game/ui/framework/ui_element_base.hpp"

/// Counts up the coins of an encounter's result.
class EncounterCoinsElement : public UIElementBase {
public:
    static inline Event<int> OnAddToCash;  ///< The amount just shown as added.
};

/// Counts up the reputation of an encounter's result.
class EncounterRepElement final : public UIElementBase {
public:
    static inline Event<int> AddToValueScore;  ///< The reputation to add.
};
