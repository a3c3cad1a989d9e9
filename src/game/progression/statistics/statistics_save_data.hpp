#pragma once

#include "engine/assets/fields.hpp"
#include "engine/core/list.hpp"

#include <string>

/// The wins of one kind of encounter.
struct EncounterStatisticsSaveData {
    int value = 0;                   ///< Repeated wins included.
    List<std::string> EncounterIDs;  ///< Each won encounter once, in the order of the first wins.

    FIELDS(AtLeast(value, 0), EncounterIDs)

    /// Notes a win, and says whether it is that encounter's first.
    bool SetEnoucnter(const std::string& id) {
        if (EncounterIDs.Contains(id)) return false;
        EncounterIDs.Add(id);
        return true;
    }
};

struct CameraStatisticsElementSaveData : EncounterStatisticsSaveData {};
struct ChaseStatisticsElementSaveData : EncounterStatisticsSaveData {};
struct CheckPointStatisticsElementSaveData : EncounterStatisticsSaveData {};
struct DriftStatisticsElementSaveData : EncounterStatisticsSaveData {};
struct RaceStatisticsElementSaveData : EncounterStatisticsSaveData {};

struct CoinsElementSaveData {
    int value = 0;  ///< All coins ever added.

    FIELDS(AtLeast(value, 0))
};
