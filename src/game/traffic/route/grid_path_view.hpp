#pragma once

#include "engine/scene/component.hpp"

#include <deque>

class LineRenderer;

/// Draws a list of points as a line: all at once, or point by point with each new segment growing out in 0.2 s.
class GridPathView final : public Component {
public:
    Ref<LineRenderer> lineRenderer;
    List<Vec3> pointsOnRenderer;
    std::deque<Vec3> pointsQueue;
    bool reachedDestenation = true;  ///< The last segment has reached its end.
    Vec3 nextPosition;
    Vec3 lastPositon;
    float t = 0.0f;

    /// Exactly those points.
    void HandleOnPathCreated(const List<Vec3>& points);
    /// Grows the line to it after the points queued before it; a point already waiting is not queued twice.
    void SetNewPointOnLineRenderer(const Vec3& point);
    /// At once.
    void SetPoiontOnFingerPoint(const Vec3& point);
    void RemovePointOnLIneRenderer(const Vec3& point);
    void RemovePointOnLIneRenderer(int index);

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void Show();
};
