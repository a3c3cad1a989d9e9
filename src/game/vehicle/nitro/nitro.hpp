#pragma once

#include "engine/scene/component.hpp"

/// The nitro tank of a player's car.
class Nitro final : public Component {
public:
    static inline Event<> onNitroStart;  ///< In every frame of a boost.
    static inline Event<> onNitroStop;   ///< Once, when it ends.
    static inline Event<> whenNitroMoreThanHalf;
    static inline Event<> whenNitroLessThanHalf;

    float nos = 0.0f;  ///< What is in the tank.
};
