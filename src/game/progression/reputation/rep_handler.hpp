#pragma once

#include "game/core/singletons/component_singleton.hpp"

/// Adds reputation during play.
class RepHandler final : public ComponentSingleton<RepHandler> {
public:
    static inline Event<const std::string&> OnLevelUp;  ///< Once for each level gained, with its number.
};
