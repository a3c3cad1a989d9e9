#pragma once

#include "engine/scene/component.hpp"

/// The count-down before a race.
class RaceCountDown final : public Component {
public:
    static inline Event<> OnCountDownEnd;
};
