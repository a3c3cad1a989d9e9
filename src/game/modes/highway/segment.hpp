#pragma once

#include "engine/core/object.hpp"
#include "game/traffic/roads/way_point_cell.hpp"

/// One lane of a highway segment.
class ILane {
public:
    virtual int GetID() const = 0;
    virtual Ref<WayPointCell> GetEnterWayPoint() const = 0;
    virtual Ref<WayPointCell> GetExitWayPoint() const = 0;

protected:
    virtual ~ILane() = default;
};

/// One piece of the highway.
class ISegment {
public:
    /// Empty when that side has no such lane.
    virtual Ref<ILane> GetLeftLane(int id) const = 0;
    virtual Ref<ILane> GetRightLane(int id) const = 0;

protected:
    virtual ~ISegment() = default;
};
