/*
 * Derives an action's state from its keys, now and one frame back.
 */
#include "engine/input/actions.hpp"

#include "engine/input/input.hpp"

bool ButtonAction::IsHeld() const {
    return std::ranges::any_of(keys, [](Key key) { return input::IsHeld(key); });
}

bool ButtonAction::Changed() const {
    // Undoes this frame's change for each key, so swapping one bound key for another within a
    // frame changes nothing.
    const auto wasHeld = [](Key key) { return input::IsHeld(key) ? !input::WasPressed(key) : input::WasReleased(key); };
    return IsHeld() != std::ranges::any_of(keys, wasHeld);
}
