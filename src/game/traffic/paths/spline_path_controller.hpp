#pragma once

#include "engine/core/curve.hpp"
#include "game/traffic/paths/car_path_controller.hpp"
#include "kits/spline/spline.hpp"

/// A point that runs along a spline just ahead of a car, and never comes back towards it.
struct SplineProgress {
    float leadDistance = 5.0f;   ///< Metres ahead at which it waits for the car.
    double wrapPercent = 0.98;   ///< Here it jumps back to the start.
    float spacingAhead = 3.0f;   ///< Metres from it to pointOnPathOffset1.
    float spacingBehind = 5.0f;  ///< The same to PointOnPathOffset2.

    SplineSample sampleOnSpline;
    SplineSample pointOnPathOffset1;
    SplineSample PointOnPathOffset2;
    double ProgressDistance = 0.0;  ///< Metres from the start.
    double pathLeanth = 0.0;        ///< 0 until it has been measured.
    float DistanceToProgressPoint = 0.0f;

    /// Measures the spline and goes to its nearest place.
    void Project(const Spline& spline, const Vec3& carPosition);
    /// One physics step. The speed is in km/h.
    void HandlePointOnPath(const Spline& spline, const Vec3& carPosition, float carSpeed);

    static PointOnPathData ToPoint(const SplineSample& sample) {
        return PointOnPathData::At(sample.position, sample.Rotation(), sample.percent);
    }
};

/// Leads the car along a spline. Without one it gives no points.
class SplinePathController : public CarPathControllerBase {
public:
    Ref<Spline> m_Spline;
    SplineProgress progress;

    std::optional<PointOnPathData> GetPoint() override { return PointAt(progress.sampleOnSpline); }
    std::optional<PointOnPathData> GetPointSetOne() override { return GetPoint(); }
    std::optional<PointOnPathData> GetPointSetSecond() override { return GetPoint(); }
    void ProjectPath() override;

protected:
    std::optional<PointOnPathData> PointAt(const SplineSample& sample) const;
    void Advance();

private:
    void PhysicsUpdate() override { Advance(); }
};

/// Follows a race's course, with two more points that lie further apart the faster the car goes.
class BizerRaceCoontroller final : public SplinePathController {
public:
    Curve saprationCurve;  ///< Metres of spacing over km/h.
    /// Metres ahead at which the point waits, over km/h; without keys it keeps its fixed lead. A slow car that steered
    /// for a point far ahead would cut across the inside of a bend.
    Curve leadCurve;

    BizerRaceCoontroller() { progress = {.leadDistance = 18.0f, .wrapPercent = 0.99}; }

    std::optional<PointOnPathData> GetPointSetOne() override { return PointAt(progress.pointOnPathOffset1); }
    std::optional<PointOnPathData> GetPointSetSecond() override { return PointAt(progress.PointOnPathOffset2); }

    void SetUpSpline(Ref<Spline> spline);
    void CallculateOffSet();

private:
    void PhysicsUpdate() override;
};
