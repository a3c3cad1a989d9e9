#pragma once

#include "engine/assets/fields.hpp"
#include "engine/assets/shared.hpp"

/// Locked means never drawn.
enum class WeeklyChallengeState { locked, inprogress, ready, claimed };

/// The progress of one challenge.
struct weekSaveData {
    std::string guid;
    WeeklyChallengeState challngeWeekState = WeeklyChallengeState::locked;
    int currnetValue = 0;

    FIELDS(guid, challngeWeekState, AtLeast(currnetValue, 0))
};

struct PrizeSaveData {
    std::string guid;
    WeeklyChallengeState prizeWeekState = WeeklyChallengeState::locked;

    FIELDS(guid, prizeWeekState)
};

struct WeeklySaveData {
    std::string weeklyRewardInitTimeStamp = "0";      ///< Unix seconds that weeks are counted from; "0" when not set.
    RecordList<weekSaveData> challangeWeeklyRewards;  ///< Every challenge of the pool.
    RecordList<weekSaveData> thisWeekRewards;         ///< The drawn ones, again.
    RecordList<PrizeSaveData> PrizeWeeklyRewards;
    std::string thisWeekPrizeGUID;
    bool ReadyToRefreshPrize = true;
    bool ReadyToRefreshChallenges = true;
    bool firstTime = true;  ///< The weekly panel has never been opened.
    int currentWeek = 0;

    FIELDS(weeklyRewardInitTimeStamp, challangeWeeklyRewards, thisWeekRewards, PrizeWeeklyRewards, thisWeekPrizeGUID,
           ReadyToRefreshPrize, ReadyToRefreshChallenges, firstTime, AtLeast(currentWeek, 0))

    /// Sets a field of a challenge's entry in both lists, which must never differ.
    template <class T>
    void SetInBothLists(std::string_view guid, T weekSaveData::*field, T value) {
        for (const auto* list : {&challangeWeeklyRewards, &thisWeekRewards}) {
            if (const auto entry = list->FindBy(&weekSaveData::guid, guid)) (*entry).*field = value;
        }
    }
};
