#pragma once

#include "game/modes/highway/segment.hpp"
#include "game/traffic/paths/car_path_controller.hpp"

class HIghWayBotPathControllerBase : public CarPathControllerBase {
public:
    Ref<WayPointCell> enterPoint;  ///< The two ends of the lane that the car is in.
    Ref<WayPointCell> exitPoint;
    Ref<ISegment> currentSegment;
};

/// Keeps to one lane of the highway from segment to segment. It gives no point: its driver reads `exitPoint`.
class StrightLanePathController final : public HIghWayBotPathControllerBase {
public:
    std::string tagSegment;  ///< Of the trigger that covers a segment.
    std::string tagNet;      ///< Of the triggers that send the car back to its pool.
    int id = 0;              ///< Of its lane.
    bool isRight = false;    ///< Which side of the road that lane is on.

    Ref<ISegment> GetSegment() const { return currentSegment; }
    Ref<WayPointCell> GiveDestniation() const { return exitPoint; }
    void HandleCarPositon() { LookTo(); }
    void LookTo();

    void OnTriggerEnter(Collider& other) override;

private:
    /// A car that leaves its segment without having entered the next has run off the front of the road. It goes back
    /// to the pool there, in the haze, rather than dropping into the net. Behind the car, the oncoming lanes end with
    /// their segment, as they always have.
    void OnTriggerExit(Collider& other) override;
    /// Back in the pool: the lane it had belongs to a segment that will be laid elsewhere.
    void OnDisable() override;

    void EnterSegment(Ref<ISegment> segment);
};
