#pragma once

#include "kits/tween/tween.hpp"

class Label;

/// Writes each whole number on the way into the label. It runs on game time, and stops no earlier count.
Tween CountLabel(Ref<Label> label, int from, int to, float duration);

/// Jolts the label and flashes it red: there is not enough of what it counts.
void FlashShortage(Ref<Label> label);
