#include "game/core/save/save_data.hpp"

#include "engine/assets/serialise.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/encounters/definitions/encounter_data_type_base.hpp"
#include "game/garage/cars/car_part_object.hpp"
#include "game/garage/upgrades/car_upgrades.hpp"
#include "game/progression/reputation/level_up_reward.hpp"
#include "game/services/analytics/analytics_manager.hpp"

namespace {

Shared<ResourcesDataSaveData> FirstEntryOf(const std::string& id) {
    return SaveDataManager::SaveData().resourcesData.FindBy(&ResourcesDataSaveData::ID, id);
}

}  // namespace

int ResourcesDataSaveData::GetData() const {
    const auto entry = FirstEntryOf(ID);
    return entry ? entry->_Value : kNoBalance;
}

void ResourcesDataSaveData::SetData(int value) const {
    if (const auto entry = FirstEntryOf(ID)) entry->_Value = value;
}

// A record holds at least the first levels' records. Records past them belong to levels that the catalogue has
// added since, which the level select and the levels' own scene add; they are kept, or their stars would be lost at
// every start.
SaveData::SaveData() { KeepRecordsForLevels(kLevelCount); }

void SaveData::KeepRecordsForLevels(int count) {
    while (levels.Count() < count) levels.AddNew();
}

SaveData SaveData::Parse(std::string_view json) {
    auto record = FromJson<SaveData>(json);
    record.KeepRecordsForLevels(kLevelCount);
    if (!record.levels.HasIndex(record.levelIndex)) record.levelIndex = 0;
    if (!record.levels.HasIndex(record.lastLevelOpened)) record.lastLevelOpened = 0;
    return record;
}

std::string SaveData::Serialise() const { return ToJson(*this); }

void SaveData::SetPlayerCash(float value) {
    const int change = TruncateToInt(std::abs(value - playerCash));
    if (value < playerCash) {
        AnalyticsManager::HandlingSinkingSourceEvent(change, "General", "General");
    } else {
        AnalyticsManager::HandlingResourceSourceEvent(change, "General", "General");
    }
    playerCash = value;
}

void SaveData::SaveEncounterData(const EncounterDataTypeBase& data) {
    auto entry = encounterDatas.FindBy(&EncounterData::guid, data.guid);
    if (!entry) entry = encounterDatas.AddNew({.guid = data.guid});
    entry->isItFinished = data.isItFinished;
}

Shared<EncounterData> SaveData::LoadEncounterData(std::string_view guid) const {
    const auto entry = encounterDatas.FindBy(&EncounterData::guid, guid);
    return entry ? entry : Shared<EncounterData>::Make();
}
