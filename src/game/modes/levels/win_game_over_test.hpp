#pragma once

#include "game/core/singletons/component_singleton.hpp"

/// Decides that a valet or parking level is won or lost.
class WinGameOverTest final : public ComponentSingleton<WinGameOverTest> {
public:
    static inline Event<> OnPanelsShowCalculateScores;  ///< First, at either end.
    static inline Event<> ShowFinishedPanel;            ///< Won.
    static inline Event<> ShowLostPanel;
};
