#pragma once

#include "engine/core/color.hpp"
#include "engine/scene/component.hpp"

/// Its object's icon on the map, shown while it is enabled.
class MinimapItem final : public Component {
public:
    Color spriteColor = kWhite;
};
