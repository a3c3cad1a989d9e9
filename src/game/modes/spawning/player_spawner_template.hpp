#pragma once

#include "game/core/singletons/component_singleton.hpp"

/// Makes the walking driver, and seats it where a mode starts in a car.
class PlayerSpawnerTemplate final : public ComponentSingleton<PlayerSpawnerTemplate> {
public:
    static inline Event<> postSpawn;  ///< The driver is wired up, at a valet level's start or reset.
};
