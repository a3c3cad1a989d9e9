/*
 * Keeps a list of points and hands it to the line renderer through Show after each change. Points
 * set directly appear at once. Queued ones pass through Update, which takes one from the queue,
 * adds a point at the end of the line and stretches that end to its goal before it takes the next.
 */
#include "game/traffic/route/grid_path_view.hpp"

#include "engine/render/line_renderer.hpp"
#include "engine/time/time.hpp"
#include "game/traffic/route/bezier_path_from_grid_path.hpp"

#include <algorithm>

namespace {

constexpr float kSegmentRate = 5.0f;  ///< Segments a second.

}  // namespace

void GridPathView::OnEnable() {
    Listen(BezierPathFromGridPath::OnBezierPathCreated, &GridPathView::HandleOnPathCreated);
}

void GridPathView::Start() {
    if (!lineRenderer) lineRenderer = Get<LineRenderer>();
    lineRenderer->alignment = RibbonRenderer::Alignment::TransformZ;
    // Points put on the line before Start are dropped here; queued ones stay and are drawn
    // afterwards.
    pointsOnRenderer.Clear();
    reachedDestenation = true;
    Show();
}

void GridPathView::HandleOnPathCreated(const List<Vec3>& points) {
    pointsOnRenderer = points;
    Show();
}

void GridPathView::SetNewPointOnLineRenderer(const Vec3& point) {
    // Only waiting points are compared, so one that has left the queue can be queued again.
    if (std::ranges::find(pointsQueue, point) == pointsQueue.end()) pointsQueue.push_back(point);
}

void GridPathView::SetPoiontOnFingerPoint(const Vec3& point) {
    pointsOnRenderer.Add(point);
    Show();
}

void GridPathView::RemovePointOnLIneRenderer(const Vec3& point) {
    pointsOnRenderer.Remove(point);
    Show();
}

void GridPathView::RemovePointOnLIneRenderer(int index) {
    if (index >= 0 && index < pointsOnRenderer.Count()) pointsOnRenderer.RemoveAt(index);
    Show();
}

void GridPathView::Update() {
    if (pointsQueue.empty() && reachedDestenation) return;
    if (reachedDestenation) {
        nextPosition = pointsQueue.front();
        pointsQueue.pop_front();
        // The first point shows at once; each later one starts as a segment of no length at the end.
        lastPositon = pointsOnRenderer.IsEmpty() ? nextPosition : pointsOnRenderer.Last();
        pointsOnRenderer.Add(lastPositon);
        t = 0.0f;
        reachedDestenation = false;
    }
    // At 60 frames a second t grows by about 0.083, so a segment takes about 12 frames. What t
    // runs past 1 is not carried into the next segment.
    t += kSegmentRate * Time::Delta();
    const bool arrived = t >= 1.0f;
    pointsOnRenderer.Last() = arrived || pointsOnRenderer.Count() < 2
                                  ? nextPosition
                                  : lastPositon + (nextPosition - lastPositon) * Clamp01(t);
    reachedDestenation = arrived;
    Show();
}

void GridPathView::Show() {
    if (lineRenderer) lineRenderer->points = pointsOnRenderer;
}
