#pragma once

#include "game/core/singletons/component_singleton.hpp"

enum class PlayerResourcesName;

/// Sells the performance upgrades.
class GamePlayStoreManager final : public ComponentSingleton<GamePlayStoreManager> {
public:
    static inline Event<> OnCarDataSet;  ///< The shown car's upgrade table is taken.
    static inline Event<> PumpTheCar;    ///< The first step of a purchase.
    static inline Event<PlayerResourcesName> OnBuySuccess;
    static inline Event<PlayerResourcesName> OnBuyFail;
    static inline Event<> OnUpgradeButtonSFX;
};
