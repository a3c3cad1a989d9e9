#include "game/traffic/paths/nav_mesh_path_controller.hpp"

#include "engine/core/random.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "game/traffic/ai_manager.hpp"
#include "game/traffic/paths/cornering.hpp"
#include "kits/car/car_controller.hpp"

namespace {

constexpr float kLeastSpread = 1.0f;  ///< Metres.
constexpr float kMostSpread = 4.0f;

constexpr float kNose = 2.0f;  ///< Metres ahead of the car's root.
constexpr float kBeyondNose = 3.0f;
/// Metres. Between the two the agent carries on as it was. The car follows its way, so it may run well ahead, and the
/// car sees the bends coming.
constexpr float kLeadToRun = 40.0f;
constexpr float kLeadToWait = 41.0f;
constexpr float kNearSpeed = 699.0f;  ///< Metres a second: in effect, only its acceleration holds it back.
constexpr float kFarSpeed = 1000.0f;

constexpr float kTrailStep = 0.5f;     ///< Metres between the points of an agent's way.
constexpr int kLongestTrail = 400;     ///< Points; a car that never follows keeps no more.
constexpr float kTrailSearch = 40.0f;  ///< Metres along the way, from its oldest point, in which the car is looked for.
constexpr float kOffTheStreets = 20.0f;  ///< Metres from the streets' mesh within which a target is still led to.

constexpr float kCornerLook = 45.0f;  ///< Metres of the way ahead whose bends the car slows for.
constexpr float kGentleBend = 25.0f;  ///< Degrees off the car's heading that need no slowing.
constexpr float kSharpBend = 90.0f;
constexpr float kGentleBendSpeed = 90.0f;  ///< km/h.
constexpr float kSharpBendSpeed = 32.0f;
constexpr float kCorneringBrake = 6.0f;  ///< Metres a second squared, slowing for a bend.
constexpr float kCorneringGrip = 6.0f;   ///< Metres a second squared across the car, in a bend.

/// Drops the part of a way that lies behind the point nearest `from`, which becomes its first point.
void ForgetPassed(List<Vec3>& way, const Vec3& from) {
    int nearestLeg = 0;
    float nearest = kInfinity;
    Vec3 foot = way.First();
    float searched = 0.0f;
    for (int i = 0; i + 1 < way.Count() && searched < kTrailSearch; ++i) {
        const Vec3 start = Flatten(way[i]), leg = Flatten(way[i + 1]) - start;
        const float length = Length(leg);
        const float share = length > 0.0f ? Clamp01(Dot(Flatten(from) - start, leg) / (length * length)) : 0.0f;
        const Vec3 point = Lerp(way[i], way[i + 1], share);
        if (const float distance = Distance(Flatten(from), Flatten(point)); distance < nearest) {
            nearest = distance, nearestLeg = i, foot = point;
        }
        searched += length;
    }
    for (int i = 0; i < nearestLeg; ++i) way.RemoveAt(0);
    way[0] = foot;
}

/// The point `ahead` metres along a way from its first point, with the way's heading there; a way that runs out ends
/// at its last point.
std::pair<Vec3, Vec3> PointAlong(const List<Vec3>& way, float ahead) {
    Vec3 heading;
    for (int i = 0; i + 1 < way.Count(); ++i) {
        const float leg = Distance(way[i], way[i + 1]);
        if (leg > 0.0f) heading = Normalize(Flatten(way[i + 1] - way[i]));
        if (leg >= ahead) return {MoveTowards(way[i], way[i + 1], ahead), heading};
        ahead -= leg;
    }
    return {way.Last(), heading};
}

/// km/h: the speed from which a car can brake firmly to that one in that many metres.
float SlowingFrom(float metres, float speed) {
    const float then = speed / kKmhPerMetreASecond;
    return std::sqrt(then * then + 2.0f * kCorneringBrake * metres) * kKmhPerMetreASecond;
}

/// km/h: the fastest that a car heading that way may go now and still take the bends of the way ahead, braking
/// firmly before each; the sharper a bend is to the car's heading, the slower it is taken. Where the way ends, short
/// of the distance looked at, a sharp bend may follow.
float CorneringSpeed(const List<Vec3>& way, const Vec3& heading) {
    float fastest = kInfinity;
    float along = 0.0f;
    for (int i = 0; i + 1 < way.Count() && along < kCornerLook; ++i) {
        const Vec3 leg = Flatten(way[i + 1] - way[i]);
        if (Length(leg) > 0.0f) {
            const float bend = std::acos(Clamp(Dot(Normalize(leg), Normalize(Flatten(heading))), -1.0f, 1.0f));
            const float share = Clamp01((bend * kRadToDeg - kGentleBend) / (kSharpBend - kGentleBend));
            if (share > 0.0f)
                fastest = std::min(fastest, SlowingFrom(along, Lerp(kGentleBendSpeed, kSharpBendSpeed, share)));
        }
        along += Length(leg);
    }
    return along < kCornerLook ? std::min(fastest, SlowingFrom(along, kSharpBendSpeed)) : fastest;
}

}  // namespace

Vec3 NavmeshController::RandomPointOnCircle(float radius) {
    const Vec2 point = Normalize(Random().InsideUnitCircle()) * radius;
    return {point.x, 0.0f, point.y};
}

void NavmeshController::OnEnable() {
    agent = Get<NavMeshAgent>();
    random = RandomPointOnCircle(Random().Range(kLeastSpread, kMostSpread));
}

void NavmeshController::StartTrail() {
    trail.Clear();
    trail.Add(GetTransform().Position());
}

void NavmeshController::Update() {
    // The corners that it passed on the way last planned, then where it stands, before it plans again.
    const std::span<const Vec3> passed = agent->PassedCorners();
    for (const Vec3& corner : passed.empty() ? passed : passed.subspan(1)) ExtendTrail(corner);
    ExtendTrail(GetTransform().Position());
    if (!target) return;
    // Its own spot may lie off the streets' mesh, beside a car in the kerb lane: then the car itself, and for a car
    // off the streets, on a pavement or a forecourt, the nearest of the streets to it, so that the lead never stands.
    const Vec3 spot = target->Position();
    if (agent->SetDestination(spot + random + target->Forward()) || agent->SetDestination(spot)) return;
    const Ref<NavMesh> mesh = NavMesh::Current();
    if (const std::optional<Vec3> street = mesh ? mesh->Sample(spot, kOffTheStreets) : std::nullopt) {
        agent->SetDestination(*street);
    }
}

void NavmeshController::ExtendTrail(const Vec3& point) {
    if (!trail.IsEmpty() && Distance(trail.Last(), point) < kTrailStep) return;
    trail.Add(point);
    if (trail.Count() > kLongestTrail) trail.RemoveAt(0);
}

void NavMeshPathController::ProjectPath() {
    if (!currentAgent) return;
    const Transform& lead = currentAgent->GetTransform();
    List<Vec3>& way = m_NaveMeshController->trail;
    if (way.IsEmpty()) {
        pointOnPath = PointOnPathData::At(lead.Position(), lead.Rotation());
        return;
    }
    const Vec3 nose = GetTransform().TransformPoint(kForward * kNose);
    ForgetPassed(way, nose);
    const auto [point, heading] = PointAlong(way, sightLine);
    pointOnPath = PointOnPathData::At(point, heading == Vec3() ? lead.Rotation() : LookRotation(heading));
    const Vec3 forward = GetTransform().Forward();
    corneringSpeed = std::min(CorneringSpeed(way, forward), ArcSpeed(nose, forward, point, kCorneringGrip));
}

void NavMeshPathController::NearPlayer() { agentSpeed = kNearSpeed; }

void NavMeshPathController::FarFromPlayer() {
    if (currentDest > kLeadToWait) agentSpeed = 0.0f;
    if (currentDest < kLeadToRun) agentSpeed = kFarSpeed;
}

void NavMeshPathController::OnEnable() {
    const Ref<AIManager> manager = AIManager::Instance();
    Target = manager ? manager->m_PlayerTransform : nullptr;
    currentAgent = agent.Instantiate(GetTransform().TransformPoint(kForward * kNose), {});
    m_NaveMeshController = currentAgent->Get<NavmeshController>();
    m_NaveMeshController->target = Target;
    m_NaveMeshController->StartTrail();
    ProjectPath();
}

void NavMeshPathController::HandleTarget() {
    if (!currentAgent) return;
    const Transform& car = GetTransform();
    const Transform& lead = currentAgent->GetTransform();
    currentDest = Distance(car.TransformPoint(kForward * kBeyondNose), lead.Position() - lead.Forward());
    m_NaveMeshController->agent->speed = agentSpeed;
    ProjectPath();
    if (!Target) return;

    destFromTarget = Distance(car.TransformPoint(kForward * kNose), Target->Position());
    if (destFromTarget < destNeedToLookOnTarget) {
        NearPlayer();
    } else {
        FarFromPlayer();
    }
}
