#pragma once

#include "engine/core/math.hpp"
#include "engine/input/key.hpp"

#include <vector>

// An action is something that the player does, apart from the keys that do it. Actions hold no state of their own.
//
//     const AxisAction steer{.negative = {"A", "Left"}, .positive = {"D", "Right"}};

/// Held while any of its keys is.
class ButtonAction {
public:
    ButtonAction() = default;
    ButtonAction(std::initializer_list<Key> bound) : keys(bound) {}

    bool IsHeld() const;
    bool WasPressed() const { return IsHeld() && Changed(); }
    bool WasReleased() const { return !IsHeld() && Changed(); }
    /// In this frame.
    bool Changed() const;

    std::vector<Key> keys;
};

struct AxisAction {
    ButtonAction negative;
    ButtonAction positive;

    /// -1, 0 or 1.
    float Value() const { return static_cast<float>(positive.IsHeld()) - static_cast<float>(negative.IsHeld()); }
    bool Changed() const { return negative.Changed() || positive.Changed(); }
};

struct StickAction {
    AxisAction x;
    AxisAction y;

    /// Of length 0 or 1, so that a diagonal is no faster.
    Vec2 Value() const { return Normalize(Vec2(x.Value(), y.Value())); }
    bool Changed() const { return x.Changed() || y.Changed(); }
};
