/*
 * Runs a steering point along a spline in front of a car, one physics step at a time. The point
 * waits while it is ahead and at least leadDistance away; otherwise it moves on, and near the end
 * it wraps to the start. A pathLeanth of zero means unmeasured: no points are given out, and the
 * next step measures the spline first. A racer updates its spacing and lead after advancing, so
 * they take effect on the following step.
 */
#include "game/traffic/paths/spline_path_controller.hpp"

#include "kits/car/car_controller.hpp"

namespace {

// Keeps the point moving for a slow car: with a 0.02 s step, the speed term falls below this under
// 25 km/h.
constexpr float kLeastAdvance = 0.5f;   ///< Metres a step.
constexpr float kProjectedLead = 6.0f;  ///< Metres to the point, as taken right after a projection.

}  // namespace

void SplineProgress::Project(const Spline& spline, const Vec3& carPosition) {
    sampleOnSpline = spline.Project(carPosition);
    pathLeanth = spline.Length();
    ProgressDistance = sampleOnSpline.percent * pathLeanth;
    DistanceToProgressPoint = kProjectedLead;
}

void SplineProgress::HandlePointOnPath(const Spline& spline, const Vec3& carPosition, float carSpeed) {
    if (pathLeanth <= 0.0) {
        Project(spline, carPosition);
        pointOnPathOffset1 = PointOnPathOffset2 = spline.Evaluate(0.0);
        // A spline without length is measured again at each step, and the division by pathLeanth
        // below is never reached.
        if (pathLeanth <= 0.0) return;
    }
    const Vec3 toPoint = sampleOnSpline.position - carPosition;
    DistanceToProgressPoint = Length(toPoint);
    // A negative dot product means that the car has passed the point, which must then move on
    // however far away it is.
    if (Dot(toPoint, sampleOnSpline.forward) >= 0.0f && DistanceToProgressPoint >= leadDistance) return;

    // Taking km/h as metres a second makes the point always outrun the car.
    ProgressDistance += std::max(carSpeed * Time::PhysicsStep(), kLeastAdvance);
    const double percent = ProgressDistance / pathLeanth;
    // On a 200 m spline with wrapPercent at 0.98, the point wraps on reaching 196 m, and any
    // overshoot is dropped.
    if (percent >= wrapPercent) {
        ProgressDistance = 0.0;
        sampleOnSpline = pointOnPathOffset1 = PointOnPathOffset2 = spline.Evaluate(0.0);
        return;
    }
    sampleOnSpline = spline.Evaluate(percent);
    pointOnPathOffset1 = spline.Evaluate(spline.Travel(percent, spacingAhead));
    PointOnPathOffset2 = spline.Evaluate(spline.Travel(percent, spacingBehind, SplineDirection::Backward));
}

void SplinePathController::ProjectPath() {
    if (m_Spline) progress.Project(*m_Spline, GetTransform().Position());
}

std::optional<PointOnPathData> SplinePathController::PointAt(const SplineSample& sample) const {
    if (!m_Spline || progress.pathLeanth <= 0.0) return std::nullopt;
    return SplineProgress::ToPoint(sample);
}

void SplinePathController::Advance() {
    if (m_Spline) progress.HandlePointOnPath(*m_Spline, GetTransform().Position(), Get<CarController>()->speed);
}

void BizerRaceCoontroller::SetUpSpline(Ref<Spline> spline) {
    m_Spline = spline;
    // Measured afresh: a racer taken again from its pool would otherwise run the new course by the old one's length.
    progress.pathLeanth = 0.0;
}

void BizerRaceCoontroller::CallculateOffSet() {
    const float speed = Get<CarController>()->speed;
    const float offsetSapiration = saprationCurve.Evaluate(speed);
    progress.spacingAhead = progress.spacingBehind = offsetSapiration;
    if (!leadCurve.Keys().empty()) progress.leadDistance = leadCurve.Evaluate(speed);
}

void BizerRaceCoontroller::PhysicsUpdate() {
    Advance();
    CallculateOffSet();
}
