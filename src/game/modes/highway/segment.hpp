#pragma once

#include "engine/core/object.hpp"
#include "game/traffic/roads/way_point_cell.hpp"

/// One lane of a highway segment: a row of cells from where traffic enters it to where it drives on.
class ILane {
public:
    virtual int GetID() const = 0;
    virtual SceneObject& GetLaneSceneObject() const = 0;
    virtual const List<Ref<WayPointCell>>& GetAllWayPoints() const = 0;
    /// Its first cell marked as an entry; empty when there is none.
    virtual Ref<WayPointCell> GetEnterWayPoint() const = 0;
    /// Its first cell not marked as an entry; empty when there is none.
    virtual Ref<WayPointCell> GetExitWayPoint() const = 0;

protected:
    virtual ~ILane() = default;
};

/// One piece of the highway.
class ISegment {
public:
    virtual SceneObject& GetSegmentSceneObject() const = 0;
    virtual void SetSegmentID(int id) = 0;
    /// Its place in the chain, from 1.
    virtual int GetSegmentID() const = 0;
    /// The first lane of that side with that id; empty when there is none.
    virtual Ref<ILane> GetLeftLane(int id) const = 0;
    virtual Ref<ILane> GetRightLane(int id) const = 0;
    virtual const List<Ref<ILane>>& GetAllLeftLane() const = 0;
    virtual const List<Ref<ILane>>& GetAlRightLane() const = 0;
    /// The world box of what is seen of it, which gives its length.
    virtual Bounds GetBoundsOfMesh() const = 0;
    virtual Ref<Transform> GetPlayerSpawnPoint() const = 0;

protected:
    virtual ~ISegment() = default;
};
