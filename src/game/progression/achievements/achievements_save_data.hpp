/*
 * Holds the saved form of achievement progress: a list of entries, each pairing a key with a
 * non-negative value.
 */
#pragma once

#include "engine/assets/fields.hpp"
#include "engine/assets/shared.hpp"

struct AchievementEntry {
    std::string Key;     ///< The achievement's GameID.
    float Value = 0.0f;  ///< Its progress.

    FIELDS(Key, AtLeast(Value, 0))
};

struct AchievementsSaveData {
    RecordList<AchievementEntry> AchievementEntries;

    FIELDS(AchievementEntries)
};
