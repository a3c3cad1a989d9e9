#pragma once

#include "game/modes/highway/segment.hpp"

class CarController;
class SegmentElementBase;

/// One lane of a segment. Its cells are those on its own object and below, in hierarchy order.
class SegmentLaneBase final : public Component, public ILane {
public:
    int ID = 0;  ///< Looked up per side of the road.
    List<Ref<WayPointCell>> wayPointCells;

    int GetID() const override { return ID; }
    SceneObject& GetLaneSceneObject() const override { return Owner(); }
    const List<Ref<WayPointCell>>& GetAllWayPoints() const override { return wayPointCells; }
    Ref<WayPointCell> GetEnterWayPoint() const override { return FirstCell(true); }
    Ref<WayPointCell> GetExitWayPoint() const override { return FirstCell(false); }

private:
    void OnCreate() override;
    Ref<WayPointCell> FirstCell(bool isEnter) const;
};

/// A trigger at one end of a segment. It tells whether the player's car, entering it, is going towards -z.
class SegmentCollider final : public Component {
public:
    Event<bool> OnEnter;
    bool isItFront = false;  ///< The last result.

    void OnTriggerEnter(Collider& other) override;

private:
    Ref<CarController> carController;
};

/// A piece of the highway, on the root of its template: its lanes, its ends and its trigger, which the player's car
/// and the traffic use to tell which segment they are on.
class SegmentElementBase final : public Component, public ISegment {
public:
    /// The player's car has entered the trigger that covers this segment.
    static inline Event<ISegment&> OnEnterSegment;
    /// Relays the end triggers: whether the car goes towards -z, and this segment.
    Event<bool, SegmentElementBase&> OnPlayerEnterSegmentSide;

    int index = 0;
    Ref<Transform> leftLanesParent;
    Ref<Transform> rightLanesParent;
    List<Ref<ILane>> leftWayLanes;
    List<Ref<ILane>> rightWayLanes;
    List<Ref<SegmentCollider>> segmentColliders;
    Ref<SceneObject> parentOfEnv;  ///< Its renderers give the segment's length.
    Ref<Transform> playerSpawnPoint;

    SceneObject& GetSegmentSceneObject() const override { return Owner(); }
    void SetSegmentID(int id) override { index = id; }
    int GetSegmentID() const override { return index; }
    Ref<ILane> GetLeftLane(int id) const override { return LaneOf(leftWayLanes, id); }
    Ref<ILane> GetRightLane(int id) const override { return LaneOf(rightWayLanes, id); }
    const List<Ref<ILane>>& GetAllLeftLane() const override { return leftWayLanes; }
    const List<Ref<ILane>>& GetAlRightLane() const override { return rightWayLanes; }
    Bounds GetBoundsOfMesh() const override;
    Ref<Transform> GetPlayerSpawnPoint() const override { return playerSpawnPoint; }

    void OnColliderEnter(bool isFront) { OnPlayerEnterSegmentSide.Raise(isFront, *this); }
    void OnTriggerEnter(Collider& other) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    static Ref<ILane> LaneOf(const List<Ref<ILane>>& lanes, int id);
};

/// Whether a collider is the body of the player's car, as the highway's triggers recognise it.
bool IsPlayerBody(const Collider& collider);
