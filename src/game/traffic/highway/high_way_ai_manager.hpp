#pragma once

#include "game/core/singletons/component_singleton.hpp"
#include "game/traffic/pools/ai_car_pool.hpp"

class AIHighwayController;
class ILane;
class ISegment;

/// Puts traffic on the highway's lanes as the segments ask for it, and takes it back with their segment.
class HighWayAIManager final : public ComponentSingleton<HighWayAIManager> {
public:
    List<Template> botPathOrignalpreFabs;  ///< Each has a StrightLanePathController and a HighWayBotController.
    Ref<AIHighwayController> aIHighwayController;
    SpawnReservations closedRods;  ///< Each car, and the entry of the lane that it was placed for.

    /// Finds the controller again and gives it this manager.
    void InitiManager();
    /// A car at the lane's entry unless one holds it already, and in two cases of three a second one halfway along.
    void HandleHighWaySpawn(ISegment& segment, ILane& lane, bool isRight);
    void HandleCarsDeSpawn(ISegment& segment);

private:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override { InitiManager(); }
};
