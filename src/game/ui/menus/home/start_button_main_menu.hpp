#pragma once

#include "engine/scene/component.hpp"

class Label;

/// The blinking prompt that leads into the main menu.
class StartButtonMainMenu final : public Component {
public:
    static inline Event<> OnTurnOffStartButton;

    Ref<Label> startText;
    float time = 1.0f;  ///< Seconds for half a blink.

    void TurnOff() const;

private:
    void Start() override;
};
