#pragma once

#include "engine/scene/component.hpp"

struct LevelElement;

/// Hands out the rewards of new reputation levels in the main menu.
class RewardManager final : public Component {
public:
    static inline Event<> OnLevelUpPanelStartSound;
    static inline Event<LevelElement&> OnOpenLevelUpPanel;
};
