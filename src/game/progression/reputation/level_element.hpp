#pragma once

#include "engine/assets/fields.hpp"
#include "engine/assets/shared.hpp"

class LevelUpReward;

/// One reputation level: an element of the level table, or that level's entry in the save, where only the flag counts.
struct LevelElement {
    int expCap = 0;  ///< The points that it takes to rise to this level from the one below.
    int index = 0;   ///< The level.
    std::string levelTextName;
    List<Ref<LevelUpReward>> listOfRewards;
    bool isPlayerGotRewards = false;

    FIELDS(expCap, index, levelTextName, ContentOnly(listOfRewards), isPlayerGotRewards)

    /// On an element of the table: gives its cars, and its other rewards unless the save says they have been paid.
    void AddRewardsToPlayer();
};
