/*
 * Turns the finder's route into spline points and keeps the head of that spline by the car. A new
 * route goes through FlowTo, which lays out the head points first and the targets after them, then
 * tweens the targets into place. Update meanwhile rewrites the head from CirclePoints, so the two
 * work on separate index ranges. Tiles reported under the car decide where the head is anchored,
 * and Update's projection tells the particle colours how far the car has come.
 */
#include "game/traffic/route/bezier_path_from_grid_path.hpp"

#include "kits/tween/tween.hpp"

namespace {

constexpr float kFirstArrival = 0.5f;  ///< Seconds for the route's first tile to reach its place.
constexpr float kSpread = 2.5f;        ///< Seconds more for its last.
constexpr float kShortest = 0.00001f;

Vec3 Flat(const Vec3& vector) { return {vector.x, 0.0f, vector.z}; }

}  // namespace

void BezierPathFromGridPath::OnCreate() {
    ComponentSingleton::OnCreate();
    if (!m_SplineComputer) m_SplineComputer = Get<Spline>();
    StartPointSpaceTransform = SceneObject::Create("StartPointsSpaceTransform").GetTransform();
}

void BezierPathFromGridPath::OnEnable() {
    Listen(GridPathFinder::OnPathCreated, &BezierPathFromGridPath::HandleOnPathCreated);
    Listen(GridPathFinder::OnCurruntPlayerGridCell, &BezierPathFromGridPath::HandlePlayerCurruntPlayerCellData);
}

void BezierPathFromGridPath::HandleOnPathCreated(const GridRoute& route) {
    ProcessingPoint.Clear();
    playerPassedCell.Clear();
    // Only the address is kept, so the list has to outlive its use in Update and the tile handler.
    m_gridCellData = &route;
    howManyStartpoints = CirclePoints.Count();
    List<Vec3> targets;
    for (const Ref<GridCell>& tile : route) targets.Add(tile->Position());
    FlowTo(targets);
}

void BezierPathFromGridPath::HandlePontsOnaPath(const List<Ref<RoadPath>>& points) {
    howManyStartpoints = CirclePoints.Count();
    List<Vec3> targets;
    for (const Ref<RoadPath>& point : points) targets.Add(point->GetTransform().Position());
    FlowTo(targets);
}

void BezierPathFromGridPath::HandleNavPath(const List<Vec3>& positions) {
    m_splinePoints = positions;
    TryGenereatPathFromNave();
}

void BezierPathFromGridPath::TryGenereatPathFromNave() { m_SplineComputer->SetPoints(m_splinePoints); }

void BezierPathFromGridPath::FlowTo(const List<Vec3>& targets) {
    // The tweens of an older route would write points that may no longer be there.
    tween::KillAll(this);
    const List<Vec3> old = m_SplineComputer->Points();
    // A point that was not there comes out of the car.
    const Vec3 source = objectOnAPath ? objectOnAPath->Position() : GetTransform().Position();
    List<Vec3> points;
    // Old points carry over by index, whatever route they belonged to. With 5 head points and 10
    // tiles the spline gets 15; if the old one had 12, the last 3 start at the car.
    for (int index = 0; index < howManyStartpoints + targets.Count(); ++index) {
        points.Add(index < old.Count() ? old[index] : source);
    }
    m_SplineComputer->SetPoints(points);

    for (int k = 0; k < targets.Count(); ++k) {
        const int index = howManyStartpoints + k;
        // For 10 tiles the first lands after 0.5 s, the second after 0.75 s and the last after
        // 2.75 s. An empty route skips the loop, and with it a division by zero.
        const float seconds = kFirstArrival + kSpread * static_cast<float>(k) / static_cast<float>(targets.Count());
        tween::Value(this, points[index], targets[k], seconds,
                     [this, index](const Vec3& value) { m_SplineComputer->SetPoint(index, value); });
    }
}

void BezierPathFromGridPath::HandlePlayerCurruntPlayerCellData(Ref<GridCell> tile) {
    if (!tile || !m_gridCellData) return;
    // A tile on the route leaves the start tile alone, so the head stays anchored where the car
    // joined.
    if (!m_gridCellData->Contains(tile)) {
        CurruntPlayerGridCell = tile;
    } else if (!ProcessingPoint.Contains(tile) && !playerPassedCell.Contains(tile)) {
        ProcessingPoint.Add(tile);
    }
}

void BezierPathFromGridPath::Update() {
    // Until a route is there, or while it is empty, the spline is left as it stands.
    if (!HasRoute() || !objectOnAPath) return;
    // Measured against the head as it stood before this frame's rewrite below.
    playerProjectionSample = m_SplineComputer->Project(objectOnAPath->Position());
    tempPos = playerProjectionSample->position;
    CharacterSplinePoint = Flat(objectOnAPath->Position());

    CreatCirclePoint();
    for (int index = 0; index < CirclePoints.Count() && index < m_SplineComputer->PointCount(); ++index) {
        m_SplineComputer->SetPoint(index, CirclePoints[index]);
    }
}

void BezierPathFromGridPath::CreatCirclePoint() {
    const GridRoute& route = *m_gridCellData;
    // A route of one tile gives a zero step and so a zero heading. Reading route[0] relies on the
    // HasRoute check in Update.
    const Vec3 step = Flat(route[route.Count() > 1 ? 1 : 0]->Position() - route[0]->Position());
    const Vec3 heading = Length(step) < kShortest ? Vec3() : Normalize(step);
    const int count = CirclePoints.Count();
    for (int index = 0; index < count; ++index) {
        const float angle = kPi * static_cast<float>(index) / static_cast<float>(count);
        circleT = static_cast<float>(index) / static_cast<float>(2 * count);
        const Vec3 local(radius * std::cos(angle), 0.0f, radius * std::sin(angle));
        if (!CurruntPlayerGridCell) {
            CirclePoints[index] = objectOnAPath->TransformPoint(local);
            continue;
        }
        // Round the start tile behind the car, or straight on along the road, or a blend of the two.
        const Vec3 start = CurruntPlayerGridCell->Position();
        StartPointSpaceTransform->SetPosition(start);
        // The arc bulges against the route's direction. A zero heading gives nothing to look
        // along, so kForward stands in.
        StartPointSpaceTransform->SetRotation(LookRotation(heading == Vec3() ? kForward : -heading, kUp));
        const Vec3 round = StartPointSpaceTransform->TransformPoint(local);
        // As far along the road as the arc is long: with radius 1, index 2 of 5 is at 72 degrees,
        // so about 1.26 ahead.
        const Vec3 straight = start + heading * (radius * angle);
        // It is 1 when the car faces along the route and 0 when it is square to it or turned away;
        // at 60 degrees off, the points lie halfway between both shapes.
        const float share = std::clamp(Dot(objectOnAPath->Forward(), heading), 0.0f, 1.0f);
        CirclePoints[index] = round + (straight - round) * share;
    }
}
