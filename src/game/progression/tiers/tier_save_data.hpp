#pragma once

#include "engine/assets/fields.hpp"
#include "engine/assets/shared.hpp"

struct TierChallengeBaseSaveData {
    std::string guid;
    std::string challengeGuid;  ///< The id of the encounter to win.
    std::string challengeName;
    bool isThisChallengeFinished = false;

    FIELDS(guid, challengeGuid, challengeName, isThisChallengeFinished)
};

struct TierRewardBaseSaveData {
    std::string guid;
    bool isRewardGiven = false;

    FIELDS(guid, isRewardGiven)
};

/// The progress of one tier; entry i of the save belongs to tier i of the tier list.
struct TierDataInfoSaveData {
    std::string guid;
    std::string tierName;
    bool isThisTierFinished = false;
    bool isThisTierRewardGiven = false;
    RecordList<TierChallengeBaseSaveData> tierChallenges;
    RecordList<TierRewardBaseSaveData> tierRewards;

    FIELDS(guid, tierName, isThisTierFinished, isThisTierRewardGiven, tierChallenges, tierRewards)
};
