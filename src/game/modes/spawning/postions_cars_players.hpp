#pragma once

#include "game/core/singletons/component_singleton.hpp"

/// Announces where a level's driver and cars start.
class PostionsCarsPlayers final : public ComponentSingleton<PostionsCarsPlayers> {
public:
    static inline Event<Transform&> carPostion;  ///< Once for each car.
    static inline Event<Transform&> playerPostion;
};
