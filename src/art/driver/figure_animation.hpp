#pragma once

#include "art/driver/figure.hpp"

class Animator;

namespace art {

/// Gives `animator` the clips "Idle", "Walk", "Run", "Dash" and "Fallen", and the ways between them. It reads the flags
/// "Idle", "Walking", "Running" and "Dead", the trigger "Dash", and "Speed" in metres a second.
void Animate(const Figure& figure, Animator& animator);

}  // namespace art
