#pragma once

#include "engine/assets/shared.hpp"
#include "game/core/singletons/component_singleton.hpp"

class EncounterDataTypeBase;
class TierDataInfo;
class TierSystemDataBase;
struct TierDataInfoSaveData;

/// Keeps the tier list and the save's tier records in step, and marks the current tier's challenges as their
/// encounters are won. It lives for the whole run.
class TierHandler final : public ComponentSingleton<TierHandler> {
public:
    static inline Event<> OnTierFinished;  ///< Each time the tier is found complete, also again.
    static inline Event<> OnNextTierGA;    ///< After the switch to the next tier.

    Ref<TierSystemDataBase> tierSystemDataBase;
    Ref<TierDataInfo> currentTierDataBase;

    /// A won encounter, already stored and paid, counts for the current tier if one of its challenges names it.
    void EncounterGamePlayManager_OnEncounterFinished(Ref<EncounterDataTypeBase> typeBase);
    /// Marks the tier finished, and announces it, when all its challenges are.
    void CheckCurrentTierChallenges();
    /// Unless the current tier is the last.
    void NextTier();
    /// True only when the saved index lies past the tier list.
    bool FinishedAllTiers() const;
    Ref<TierDataInfo> GetCurrentTier() const { return currentTierDataBase; }
    /// The current tier's save record.
    Shared<TierDataInfoSaveData> CurrentSaveData() const { return currentTierSaveData; }

    /// Adds the records of tiers that the save does not know yet, and finds the current tier.
    void Init();

private:
    void OnCreate() override;
    void Start() override { Init(); }
    void SelectCurrent();

    Shared<TierDataInfoSaveData> currentTierSaveData;
};
