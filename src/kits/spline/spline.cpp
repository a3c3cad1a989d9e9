/*
 * Turns the control points into a polyline of knots in world space, each with its distance from
 * the start, and answers queries about length, place and direction from it. Knots builds the
 * polyline on demand and keeps it until the points, the closed flag or the transform change.
 * Percentages are therefore shares of distance and not of the point count, and equal steps in
 * percent cover equal lengths of the polyline.
 */
#include "kits/spline/spline.hpp"

Vec3 Spline::Point(int index, SplineSpace space) const {
    return space == SplineSpace::World ? GetTransform().TransformPoint(points[index]) : points[index];
}

List<Vec3> Spline::Points(SplineSpace space) const {
    List<Vec3> result;
    for (int i = 0; i < points.Count(); ++i) result.Add(Point(i, space));
    return result;
}

void Spline::SetPoint(int index, const Vec3& point, SplineSpace space) {
    points[index] = space == SplineSpace::World ? GetTransform().InverseTransformPoint(point) : point;
    // An empty list marks the polyline as stale; the next query rebuilds it.
    knots.clear();
}

void Spline::SetPoints(const List<Vec3>& newPoints, SplineSpace space) {
    points.Resize(newPoints.Count());
    knots.clear();
    for (int i = 0; i < points.Count(); ++i) SetPoint(i, newPoints[i], space);
}

void Spline::SetClosed(bool value) {
    closed = value;
    knots.clear();
}

float Spline::Length() const { return Knots().back().distance; }

SplineSample Spline::Evaluate(double percent) const {
    const std::vector<Knot>& all = Knots();
    percent = std::isnan(percent) ? 0.0 : Clamp(percent, 0.0, 1.0);
    const auto distance = static_cast<float>(percent * all.back().distance);
    // Finds the first knot beyond the distance. The first knot lies at 0, so there is always one
    // before it, and the two distances differ. With knots at 0, 2 and 5, a percent of 0.6 gives
    // distance 3, between the last two, with t = 1/3.
    const auto to = std::ranges::upper_bound(all, distance, {}, &Knot::distance);
    // Covers the very end, and a polyline of a single knot.
    if (to == all.end()) return {all.back().position, all.back().forward, percent};

    const Knot& from = *std::prev(to);
    const float t = InverseLerp(from.distance, to->distance, distance);
    return {Lerp(from.position, to->position, t), Normalize(Lerp(from.forward, to->forward, t)), percent};
}

SplineSample Spline::Project(const Vec3& position) const {
    const std::vector<Knot>& all = Knots();
    float nearestGap = kInfinity;
    float nearestDistance = 0.0f;
    for (size_t i = 1; i < all.size(); ++i) {
        const Knot& from = all[i - 1];
        const Vec3 leg = all[i].position - from.position;
        // A leg without length would divide by zero below.
        if (leg == Vec3()) continue;
        // The clamp keeps the nearest place on this leg and not on the line beyond it.
        const float t = Clamp01(Dot(position - from.position, leg) / LengthSquared(leg));
        const float gap = LengthSquared(from.position + leg * t - position);
        if (gap >= nearestGap) continue;
        nearestGap = gap;
        nearestDistance = Lerp(from.distance, all[i].distance, t);
    }
    return Evaluate(nearestDistance > 0.0f ? static_cast<double>(nearestDistance) / Length() : 0.0);
}

double Spline::Travel(double percent, float distance, SplineDirection direction) const {
    if (Length() == 0.0f) return 0.0;
    const double reached = percent + (direction == SplineDirection::Forward ? distance : -distance) / Length();
    // On a length of 20, going 4 forward from 0.9 reaches 1.1: a closed spline wraps to 0.1, an
    // open one stops at 1.
    return closed ? reached - std::floor(reached) : Clamp(reached, 0.0, 1.0);
}

double Spline::PercentAtPoint(float index) const {
    const std::vector<Knot>& all = Knots();
    if (Length() == 0.0f) return 0.0;
    // Point 0 is knot 0 and each span adds 10 knots, so index 1.25 becomes 12.5, halfway between
    // knots 12 and 13.
    const float knot = Clamp(index * kSamplesASpan, 0.0f, static_cast<float>(all.size() - 1));
    const int before = FloorToInt(knot);
    return Lerp(all[before].distance, all[CeilToInt(knot)].distance, knot - before) / Length();
}

void Spline::Update() {
    if (objectOnAPath) playerProjectionSample = Project(objectOnAPath->Position());
}

const std::vector<Spline::Knot>& Spline::Knots() const {
    // A built polyline has at least one knot, so callers may use back() unchecked. The returned
    // reference holds its contents only until the next rebuild.
    if (!knots.empty() && knotsRevision == GetTransform().Revision()) return knots;
    knotsRevision = GetTransform().Revision();
    knots.assign(1, {points.IsEmpty() ? GetTransform().Position() : Point(0), GetTransform().Forward(), 0.0f});
    if (points.Count() < 2) return knots;

    // Closing adds the span from the last point to the first: 4 points make 4 spans instead of 3.
    const int spans = closed ? points.Count() : points.Count() - 1;
    for (int span = 0; span < spans; ++span) {
        const Vec3 from = WorldPointOrBeyond(span);
        const Vec3 to = WorldPointOrBeyond(span + 1);
        // The span as from + leave t + bend t^2 + twist t^3.
        const Vec3 leave = (to - WorldPointOrBeyond(span - 1)) * 0.5f;
        const Vec3 arrive = (WorldPointOrBeyond(span + 2) - from) * 0.5f;
        // Chosen so that t = 1 gives exactly the position `to` and the slope `arrive`, which is
        // also the next span's `leave`; the spans thus join without a kink.
        const Vec3 bend = 3.0f * (to - from) - 2.0f * leave - arrive;
        const Vec3 twist = 2.0f * (from - to) + leave + arrive;
        if (span == 0 && Normalize(leave) != Vec3()) knots.front().forward = Normalize(leave);

        for (int i = 1; i <= kSamplesASpan; ++i) {
            const float t = static_cast<float>(i) / kSamplesASpan;
            const Knot last = knots.back();
            const Vec3 position = from + t * (leave + t * (bend + t * twist));
            // The derivative of the position. Where it vanishes, as between coinciding points, the
            // previous knot's direction is kept.
            const Vec3 forward = Normalize(leave + t * (2.0f * bend + 3.0f * t * twist));
            knots.push_back({position, forward != Vec3() ? forward : last.forward,
                             last.distance + Distance(last.position, position)});
        }
    }
    return knots;
}

// Accepts one index before the first point and up to two past the last. An open curve needs two
// points here, which Knots ensures: with the first two at 3 and 5, index -1 gives 1.
Vec3 Spline::WorldPointOrBeyond(int index) const {
    const int count = points.Count();
    if (closed) return Point((index + count) % count);
    // An open curve runs straight on past its ends.
    if (index < 0) return 2.0f * Point(0) - Point(1);
    if (index >= count) return 2.0f * Point(count - 1) - Point(count - 2);
    return Point(index);
}
