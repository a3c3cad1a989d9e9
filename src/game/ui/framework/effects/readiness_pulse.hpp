#pragma once

#include "engine/scene/transform.hpp"
#include "kits/tween/tween.hpp"

/// The swell and wiggle by which a button says that a reward is waiting.
class ReadinessPulse {
public:
    /// Plays it on `button` without end, or pauses it and sets the scale back to 1.
    void Show(Transform& button, bool ready);

private:
    Tween loop;
};
