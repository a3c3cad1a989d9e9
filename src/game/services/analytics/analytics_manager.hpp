#pragma once

#include "game/core/singletons/component_singleton.hpp"

/// Turns what happens in the game into analytics events. It only listens; no rule of the game depends on it.
class AnalyticsManager final : public ComponentSingleton<AnalyticsManager> {
public:
    /// Files the player under the ranges of their tier and their level.
    static void SetupCustomDimension();
    static void GamePlayDimension();
    static void GameLevelDimension();

    // Changes of the save record's cash.
    static void HandlingResourceSourceEvent(int amount, std::string_view sourceType, std::string_view sourceID);
    static void HandlingSinkingSourceEvent(int amount, std::string_view sourceType, std::string_view sourceID);
};
