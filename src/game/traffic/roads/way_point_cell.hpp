#pragma once

#include "engine/scene/component.hpp"

/// A point on a lane, and the points that a car may drive to from it. Drivers find it by its collider.
class WayPointCell final : public Component {
public:
    int cellId = 0;           ///< Its index among its graph's cells.
    List<int> cellNeighbors;  ///< The ids of the next cells, the default first.
    Vec3 postion;
    Vec3 up = kUp;
    Vec3 right = kRight;
    Vec3 forward = kForward;  ///< The way that its lane runs.
    bool isRed = false;       ///< A traffic light holds cars before it.
    bool isDeleted = false;   ///< It is never chosen as the next cell.
    bool isEnter = false;     ///< A highway lane begins here.

    /// Fills in the four vectors from its transform.
    void CaptureFrame() {
        const Transform& transform = GetTransform();
        postion = transform.Position();
        up = transform.Up();
        right = transform.Right();
        forward = transform.Forward();
    }
};
