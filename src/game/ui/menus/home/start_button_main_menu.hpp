#pragma once

#include "engine/scene/component.hpp"

/// The blinking prompt that leads into the main menu.
class StartButtonMainMenu final : public Component {
public:
    static inline Event<> OnTurnOffStartButton;
};
