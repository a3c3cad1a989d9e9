#pragma once

#include "engine/assets/fields.hpp"
#include "engine/assets/shared.hpp"

/// A reward goes from locked to ready to Collected, and never back.
enum class DailyRewardState { Collected, locked, ready };

struct DailyRewrdSaveData {
    DailyRewardState currentRewardState = DailyRewardState::locked;
    std::string guid;

    FIELDS(currentRewardState, guid)
};

struct DailyRewardSaveData {
    /// Every day up to the index is visited, so a stored one must not be endless.
    static constexpr int kMaxGiftIndex = 10'000;

    int giftIndex = 0;      ///< The latest day that is unlocked, from 0.
    double ThisDate = 0.0;  ///< Only stored.
    // Unix seconds; "0" when not set.
    std::string dailyRewardTimeStamp = "0";       ///< Of the last daily step.
    std::string dailyRewardInitTimeStamp = "0";   ///< Of the first day.
    RecordList<DailyRewrdSaveData> rewardsTaken;  ///< Matched to the rewards by position.
    bool fisrtTime = true;                        ///< The daily panel has never been opened.

    FIELDS(InRange(giftIndex, 0, kMaxGiftIndex), ThisDate, dailyRewardTimeStamp, dailyRewardInitTimeStamp, rewardsTaken,
           fisrtTime)
};
