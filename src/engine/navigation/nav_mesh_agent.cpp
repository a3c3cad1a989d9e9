/*
 * Moves its transform along a path over the current mesh. SetDestination stores the path, Update
 * sets the speed for the frame, and Travel walks the corners from `nextCorner` on. That index
 * belongs to `path`, so the two must be replaced together.
 */
#include "engine/navigation/nav_mesh_agent.hpp"

namespace {

std::optional<Vec3> SampleCurrent(const Vec3& near, float reach) {
    const Ref<NavMesh> mesh = NavMesh::Current();
    return mesh ? mesh->Sample(near, reach) : std::nullopt;
}

}  // namespace

bool NavMeshAgent::SetDestination(const Vec3& target) {
    NavMeshPath planned = CalculatePath(target);
    // A failed plan leaves the old path in use; a partial one is accepted.
    if (planned.status == NavMeshPath::Status::Invalid) return false;
    path = std::move(planned);
    nextCorner = 0;
    return true;
}

NavMeshPath NavMeshAgent::CalculatePath(const Vec3& target) const {
    const Ref<NavMesh> mesh = NavMesh::Current();
    return mesh ? mesh->FindPath(GetTransform().Position(), target, reach) : NavMeshPath{};
}

void NavMeshAgent::ResetPath() {
    path = {};
    nextCorner = 0;
    currentSpeed = 0.0f;
}

bool NavMeshAgent::Warp(const Vec3& position) {
    const std::optional<Vec3> onMesh = SampleCurrent(position, reach);
    if (!onMesh) return false;
    GetTransform().SetPosition(*onMesh);
    ResetPath();
    return true;
}

bool NavMeshAgent::IsOnNavMesh() const { return SampleCurrent(GetTransform().Position(), reach).has_value(); }

float NavMeshAgent::RemainingDistance() const {
    float distance = 0.0f;
    Vec3 from = GetTransform().Position();
    for (const Vec3& corner : path.corners.Span().subspan(nextCorner)) {
        distance += Distance(from, corner);
        from = corner;
    }
    return distance;
}

void NavMeshAgent::OnDisable() { ResetPath(); }

void NavMeshAgent::Update() {
    const float left = std::max(0.0f, RemainingDistance() - stoppingDistance);
    // The highest speed from which braking at `acceleration` ends within `left`: at 8 m/s² with 4
    // m left, that is 8 m/s. With nothing left it is 0, which stops the agent.
    const float canStopFrom = std::sqrt(2.0f * acceleration * left);
    currentSpeed = std::min({currentSpeed + acceleration * Time::Delta(), std::max(speed, 0.0f), canStopFrom});
    const float distance = std::min(currentSpeed * Time::Delta(), left);
    if (distance > 0.0f) Travel(distance);
}

void NavMeshAgent::Travel(float distance) {
    Transform& transform = GetTransform();
    Vec3 position = transform.Position();
    Vec3 heading = transform.Forward();
    for (; path.corners.HasIndex(nextCorner); ++nextCorner) {
        const Vec3& corner = path.corners[nextCorner];
        const float leg = Distance(position, corner);
        // A corner at the position, or straight above or below it, gives no level direction, so
        // the last heading stays.
        if (const Vec3 way = Normalize(Flatten(corner - position)); way != Vec3()) heading = way;
        position = MoveTowards(position, corner, distance);
        // A corner within reach is passed and the rest of the distance goes into the next leg: 3 m
        // over legs of 1 m and 5 m ends 2 m along the second.
        if (leg > distance) break;
        distance -= leg;
    }
    transform.SetPose(position,
                      RotateTowards(transform.Rotation(), LookRotation(heading), angularSpeed * Time::Delta()));
}
