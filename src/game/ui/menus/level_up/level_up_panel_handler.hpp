#pragma once

#include "engine/scene/component.hpp"

/// Shows a new reputation level and its rewards.
class LevelUpPanelHandler final : public Component {
public:
    static inline Event<> OnPanelClose;
};
