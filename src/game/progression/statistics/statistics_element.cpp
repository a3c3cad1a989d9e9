/*
 * Keeps lifetime counts in step with the save: wins for each kind of encounter, and coins. An
 * encounter success reaches every encounter element, and each one lets through only its own
 * definition type, raises its total, and then notes the encounter's id for the achievements. The
 * coin element does the same for added resources, without ids. SetUp has to run before the first
 * count, because `m_value` is the working copy and each update writes it over the saved value.
 */
#include "game/progression/statistics/statistics_element.hpp"

#include "game/core/resources/player_resources_controller.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/encounters/definitions/chase_encounter_data_type.hpp"
#include "game/encounters/definitions/encounter_kinds.hpp"
#include "game/encounters/definitions/race_encounter_data_type.hpp"
#include "game/encounters/encounter_controllers_manager.hpp"
#include "game/progression/achievements/achievements_manager.hpp"
#include "game/progression/statistics/statistics_manager.hpp"

namespace statistics {
// These functions are template arguments of the element classes, which ties each class to its
// record at compile time. They return references, so that a write lands in the save itself.
EncounterStatisticsSaveData& Camera(SaveData& save) { return save.cameraStatistics; }
EncounterStatisticsSaveData& Chase(SaveData& save) { return save.chaseStatistics; }
EncounterStatisticsSaveData& CheckPoint(SaveData& save) { return save.checkPointStatistics; }
EncounterStatisticsSaveData& Drift(SaveData& save) { return save.driftStatistics; }
EncounterStatisticsSaveData& Race(SaveData& save) { return save.raceStatistics; }
}  // namespace statistics

// Looks the record up at each use, so no element holds a reference into the save data.
template <class S, class D, auto R>
EncounterStatisticsSaveData& EncounterStatisticsElement<S, D, R>::Saved() const {
    return R(SaveDataManager::SaveData());
}

template <class S, class D, auto R>
void EncounterStatisticsElement<S, D, R>::SetUp(StatisticsManager& manager) {
    this->m_StatisticsManager = manager;
    this->m_value = Saved().value;
}

template <class S, class D, auto R>
void EncounterStatisticsElement<S, D, R>::OnEnable() {
    this->Listen(EncounterControllersManager::OnEncounterSuccess, &EncounterStatisticsElement::HandleWin);
}

// The event carries any kind of encounter, so the cast to D picks out this element's own; a null
// definition is ignored. Winning A, A and B leaves a total of 3 but only two ids.
template <class S, class D, auto R>
void EncounterStatisticsElement<S, D, R>::HandleWin(Ref<EncounterDataTypeBase> definition) {
    // A dynamic police chase is no planned chase, and is never counted here.
    if (!definition || dynamic_cast<const D*>(definition.Get()) == nullptr) return;
    UpdateStatistics(1);
    UpdateStatistics(definition->guid);
}

// The total is stored before the event is raised, so a listener that reads the save finds the new
// value.
template <class S, class D, auto R>
void EncounterStatisticsElement<S, D, R>::UpdateStatistics(int delta) {
    this->m_value += delta;
    Saved().value = this->m_value;
    this->OnStatisticsUpdated.Raise(static_cast<S&>(*this), delta);
}

template <class S, class D, auto R>
void EncounterStatisticsElement<S, D, R>::UpdateStatistics(const std::string& encounterGuid) {
    EncounterStatisticsSaveData& record = Saved();
    // A repeated win stops here: it has already been counted in the total, but it moves no
    // achievement.
    if (!record.SetEnoucnter(encounterGuid)) return;
    OnNewEncounterWin.Raise(record.EncounterIDs);
    // Progress is the full count of different encounters and not an increment, so an achievement
    // added to the list later catches up at the next first win.
    const auto won = static_cast<float>(record.EncounterIDs.Count());
    for (const Ref<AchievementSO>& achievement : achievementSOs) {
        Tarnwick::Systems::Achievements::Core::AchievementsManager::SetProgress(achievement, won);
    }
}

// The member templates are defined in this source file, so each kind needs its explicit
// instantiation here; a new kind without one would fail to link.
template class EncounterStatisticsElement<CameraStatisticsElement, CameraEncounterDataType, &statistics::Camera>;
template class EncounterStatisticsElement<ChaseStatisticsElement, ChaseEncounterDataType, &statistics::Chase>;
template class EncounterStatisticsElement<CheckStatisticsPointElement, CheckPointEncounterDataType,
                                          &statistics::CheckPoint>;
template class EncounterStatisticsElement<DriftStatisticsElement, DriftEnounterDataType, &statistics::Drift>;
template class EncounterStatisticsElement<RaceStatisticsElement, RaceEncounterDataType, &statistics::Race>;

void CoinsStatisticsElements::SetUp(StatisticsManager& manager) {
    m_StatisticsManager = manager;
    m_value = SaveDataManager::SaveData().coinsStatistics.value;
}

void CoinsStatisticsElements::OnEnable() {
    Listen(PlayerResourcesController::OnResourcesAdded, &CoinsStatisticsElements::HandleAdded);
}

// Other resources arrive through the same event and are dropped by their id.
void CoinsStatisticsElements::HandleAdded(const std::string& id, int amount) {
    if (id == "Coins") UpdateStatistics(amount);
}

void CoinsStatisticsElements::UpdateStatistics(int delta) {
    m_value += delta;
    SaveDataManager::SaveData().coinsStatistics.value = m_value;
    OnStatisticsUpdated.Raise(*this, delta);
}
