#pragma once

#include "engine/scene/component.hpp"

#include <functional>

/// The claimed mark of a reward cell pops: from nothing to a little too big, and back; then `then` runs.
void PopClaimMark(Component& cell, SceneObject& mark, std::function<void()> then);
