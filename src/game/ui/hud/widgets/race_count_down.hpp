#pragma once

#include "engine/scene/component.hpp"

/// The count-down before a race. Activating its object plays the animation whose cues call these two.
class RaceCountDown final : public Component {
public:
    static inline Event<> OnCountDownEnd;

    static void Go() { OnCountDownEnd.Raise(); }
    void Stop() const { Owner().SetActive(false); }
};
