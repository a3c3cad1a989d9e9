#pragma once

#include "game/encounters/controllers/cops_hearing.hpp"
#include "game/encounters/controllers/kind_encounter_controller.hpp"
#include "game/traffic/roads/minimap_routes.hpp"

class ChaseEncounterDataType;
class ChaseEncounterInteractionPoint;

/// Staying ahead of the police until the time is up. The bust bar counts unbroken seconds with police near.
class ChaseEncounterController final : public KindEncounterController<ChaseEncounterDataType> {
public:
    static inline Event<ChaseEncounterDataType&, ChaseEncounterInteractionPoint&, Ref<MinimapRoutes>>
        OnChaseEncounterStart;
    static inline Event<> OnChaseEncounterEnd;
    static inline Event<float> OnFillBust;  ///< The bust bar from 0 to 1, or -1 for an empty one.
    static inline Event<float> OnSetTimer;  ///< At the offer, with the seconds to last.

    Ref<ChaseEncounterDataType> currentEncounterData;
    Ref<ChaseEncounterInteractionPoint> currentChaseEncounterPoint;
    Ref<Transform> currentPlayerStartPosition;
    float bustBarFillAmount = 0.0f;  ///< Seconds.
    Ref<MinimapRoutes> currentWayPoint;

    void OnPlayerEnter() override;
    void SetEncounterData(Ref<EncounterDataTypeBase> data, Ref<EncounterInteractionPointBase> point) override;
    void HandleOnAccept(Ref<EncounterDataTypeBase> data) override;
    void HandleOnRetry(Ref<EncounterDataTypeBase> data) override;
    void HandleHittingGoal(Ref<EncounterDataTypeBase> data) override;
    void HandleFail(Ref<EncounterDataTypeBase> data) override;
    void HandleOnResume(Ref<EncounterDataTypeBase> data) override;
    void OnWinEncounter() override;
    void OnFailEncounter() override;
    void OnReset() override;

    void HandleHowToGetCaught(bool near);
    void SetPlayerPosition(Ref<Transform> start, Ref<CarController> car);
    void SetMiniMap(Ref<MinimapRoutes> routes) { currentWayPoint = routes; }
    void MovePlayerToStartPlayerPosition() const;

private:
    void OnEnable() override;
    void Begin(ChaseEncounterDataType& chase);

    CopsHearing cops;
    bool running = false;  ///< From accept or retry to the result: only then can the chase be lost.
};
