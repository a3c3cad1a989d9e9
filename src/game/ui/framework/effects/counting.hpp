#pragma once

#include "kits/tween/tween.hpp"

#include <functional>

class Label;

/// Writes each whole number on the way into the label, and hands it to `step` if one is given. It runs on game time,
/// and stops no earlier count.
Tween CountLabel(Ref<Label> label, int from, int to, float duration, std::function<void(int)> step = {});

/// Jolts the label and flashes it red: there is not enough of what it counts.
void FlashShortage(Ref<Label> label);
/// Jolts the label and flashes it green: more has come in.
void FlashGain(Ref<Label> label);
