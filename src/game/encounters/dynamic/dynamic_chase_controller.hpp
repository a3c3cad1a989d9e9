#pragma once

#include "game/encounters/controllers/cops_hearing.hpp"
#include "game/encounters/dynamic/dynamic_encounter_controller_base.hpp"
#include "game/traffic/roads/minimap_routes.hpp"

class ChaseEncounterDataType;
class ChaseEncounterInteractionPoint;
class DynamicChaseDataType;

/// The police chase that ramming a patrol car sets off: getting away wins, a full bust bar loses, and after a bust
/// the player is blacked out and put back at the city's start.
class DynamicChaseController final : public DynamicEncounterControllerBase {
public:
    static inline Event<bool> OnChaseStarted;    ///< Whether one runs.
    static inline Event<bool> OnChaseCanStarts;  ///< Whether one may begin.
    static inline Event<bool, float> OnBusted;   ///< With the metres at which police cars go back to their pool.
    static inline Event<float> OnFillBust;       ///< The bust bar from 0 to 1, or -1 with no police near.
    static inline Event<> OnFinished;
    static inline Event<ChaseEncounterDataType&, ChaseEncounterInteractionPoint&, Ref<MinimapRoutes>>
        OnChaseEncounterStart;

    Ref<DynamicChaseDataType> currentEncounterData;
    Ref<SceneObject> policeParticals;
    bool playerGotBusted = false;
    bool started = false;
    bool canStart = true;
    float bustBarFillAmount = 0.0f;

    void OnPlayerEnter() override;
    void HandleOnAccept(Ref<EncounterDataTypeBase> data) override;
    void HandleHittingGoal(Ref<EncounterDataTypeBase> data) override;
    void HandleFail(Ref<EncounterDataTypeBase> data) override;
    void HandleOnResume(Ref<EncounterDataTypeBase> data) override;
    void EncounterBlackout() override;
    void OnFailEncounter() override;
    void OnWinEncounter() override;
    void HandleHowToGetCaught(bool near);

private:
    void Start() override;
    void OnEnable() override;
    void AfterBlackout();
    void CoolDown();
    void CoolDownFinished();
    void StopCar(bool full) const;

    CopsHearing cops;
};
