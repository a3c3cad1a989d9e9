#pragma once

#include "engine/scene/component.hpp"

class AchievementSO;
class EncounterDataTypeBase;
class StatisticsManager;
struct CoinsElementSaveData;
struct EncounterStatisticsSaveData;

class IStatisticsElements {
public:
    virtual void SetUp(StatisticsManager& manager) = 0;

protected:
    virtual ~IStatisticsElements() = default;
};

/// One lifetime counter, kept in its own record of the save. `StatisticsType` is the subclass itself, so that each
/// has an event of its own.
template <class StatisticsType, class ValueType>
class StatisticsElement : public Component, public IStatisticsElements {
public:
    static inline Event<StatisticsType&, ValueType> OnStatisticsUpdated;  ///< With the change, not the total.

    virtual void UpdateStatistics(ValueType delta) = 0;

protected:
    Ref<StatisticsManager> m_StatisticsManager;
    ValueType m_value{};
};

/// Counts the wins of one kind of encounter, and advances its achievements at each first win of an encounter.
template <class StatisticsType, class Definition, auto Record>
class EncounterStatisticsElement : public StatisticsElement<StatisticsType, int> {
public:
    static inline Event<const List<std::string>&> OnNewEncounterWin;  ///< With the ids of all won so far.

    List<Ref<AchievementSO>> achievementSOs;  ///< Offered the number of different encounters won.

    void SetUp(StatisticsManager& manager) override;
    void UpdateStatistics(int delta) override;
    /// Notes a won encounter; a first win of it announces the list and advances the achievements.
    void UpdateStatistics(const std::string& encounterGuid);

private:
    void OnEnable() override;
    void HandleWin(Ref<EncounterDataTypeBase> definition);
    EncounterStatisticsSaveData& Saved() const;
};

class CameraEncounterDataType;
class ChaseEncounterDataType;
class CheckPointEncounterDataType;
class DriftEnounterDataType;
class RaceEncounterDataType;
struct SaveData;

namespace statistics {
EncounterStatisticsSaveData& Camera(SaveData& save);
EncounterStatisticsSaveData& Chase(SaveData& save);
EncounterStatisticsSaveData& CheckPoint(SaveData& save);
EncounterStatisticsSaveData& Drift(SaveData& save);
EncounterStatisticsSaveData& Race(SaveData& save);
}  // namespace statistics

class CameraStatisticsElement final
    : public EncounterStatisticsElement<CameraStatisticsElement, CameraEncounterDataType, &statistics::Camera> {};
class ChaseStatisticsElement final
    : public EncounterStatisticsElement<ChaseStatisticsElement, ChaseEncounterDataType, &statistics::Chase> {};
class CheckStatisticsPointElement final
    : public EncounterStatisticsElement<CheckStatisticsPointElement, CheckPointEncounterDataType,
                                        &statistics::CheckPoint> {};
class DriftStatisticsElement final
    : public EncounterStatisticsElement<DriftStatisticsElement, DriftEnounterDataType, &statistics::Drift> {};
class RaceStatisticsElement final
    : public EncounterStatisticsElement<RaceStatisticsElement, RaceEncounterDataType, &statistics::Race> {};

/// Counts every coin added to the balance.
class CoinsStatisticsElements final : public StatisticsElement<CoinsStatisticsElements, int> {
public:
    void SetUp(StatisticsManager& manager) override;
    void UpdateStatistics(int delta) override;

private:
    void OnEnable() override;
    void HandleAdded(const std::string& id, int amount);
};
