#pragma once

#include "engine/scene/component.hpp"

#include <optional>

/// A place on a spline, in world space.
struct SplineSample {
    Vec3 position;
    Vec3 forward = kForward;
    double percent = 0.0;  ///< The share of the spline's length that lies before it, from 0 to 1.

    Quat Rotation() const { return LookRotation(forward); }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
};

enum class SplineDirection { Forward, Backward };
enum class SplineSpace { World, Local };

/// A Catmull-Rom curve through its points, which move with the object. It answers on an object that is not awake too,
/// so a template's spline can be read. With no points, every sample is at the object itself.
class Spline final : public Component {
public:
    /// When set, it is projected into playerProjectionSample each frame.
    Ref<Transform> objectOnAPath;
    std::optional<SplineSample> playerProjectionSample;

    int PointCount() const { return points.Count(); }
    Vec3 Point(int index, SplineSpace space = SplineSpace::World) const;
    List<Vec3> Points(SplineSpace space = SplineSpace::World) const;
    void SetPoint(int index, const Vec3& point, SplineSpace space = SplineSpace::World);
    void SetPoints(const List<Vec3>& newPoints, SplineSpace space = SplineSpace::World);

    bool IsClosed() const { return closed; }
    /// Joins the last point to the first.
    void SetClosed(bool value);

    /// Metres.
    float Length() const;
    /// `percent` is clamped to 0..1.
    SplineSample Evaluate(double percent) const;
    /// The nearest sample.
    SplineSample Project(const Vec3& position) const;
    /// The percent that many metres on. An open spline stops at its ends; a closed one goes round.
    double Travel(double percent, float distance, SplineDirection direction = SplineDirection::Forward) const;
    /// The percent at which the curve passes a point; fractions lie between two points.
    double PercentAtPoint(float index) const;

private:
    static constexpr int kSamplesASpan = 10;

    /// A corner of the polyline that stands in for the curve.
    struct Knot {
        Vec3 position;
        Vec3 forward;
        float distance;
    };

    void Update() override;

    const std::vector<Knot>& Knots() const;
    Vec3 WorldPointOrBeyond(int index) const;

    List<Vec3> points;  ///< Local.
    bool closed = false;

    mutable std::vector<Knot> knots;     ///< Emptied when the points change.
    mutable uint32_t knotsRevision = 0;  ///< Of the transform.
};
