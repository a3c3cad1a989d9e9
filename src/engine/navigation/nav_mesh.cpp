/*
 * Builds the mesh on a worker thread and answers queries on it. OnCreate starts the job, and the
 * first query collects its result in Finish, waiting if need be. FindPath snaps both ends to the
 * mesh, searches for a chain of polygons, pulls a line of corners through it and drops early
 * corners that a straight line makes needless. Enabled meshes stand in a shared list, whose last
 * entry is the current one.
 */
#include "engine/navigation/nav_mesh.hpp"

#include "engine/navigation/nav_build_internal.hpp"

#include <DetourNavMeshQuery.h>

#include <future>

namespace {

constexpr int kSearchNodes = 8192;
constexpr int kMostPolygons = 512;  // Along one path.
constexpr int kMostCorners = 128;
constexpr float kSamePlace = 0.05f;  // Metres.

PerRun<List<Ref<NavMesh>>> enabledMeshes;

}  // namespace

struct NavMesh::Built {
    struct Spot {
        dtPolyRef polygon = 0;
        Vec3 point;
    };

    // Runs before the members are destroyed, so the worker sees the flag and stops early while the
    // future's destructor waits for it.
    ~Built() { cancelled = true; }

    std::optional<Spot> Nearest(const Vec3& near, float reach) {
        Finish();
        if (!query) return std::nullopt;
        const Vec3 extent(reach);
        Spot spot;
        query->findNearestPoly(&near.x, &extent.x, &filter, &spot.polygon, &spot.point.x);
        return spot.polygon != 0 ? std::optional(spot) : std::nullopt;
    }

    /// Whether a straight line over the mesh leads there.
    bool Sees(const Spot& from, const Vec3& to) const {
        std::array<dtPolyRef, kMostPolygons> crossed;
        int count = 0;
        float hitAt = 0.0f;
        Vec3 normal;
        query->raycast(from.polygon, &from.point.x, &to.x, &filter, &hitAt, &normal.x, crossed.data(), &count,
                       kMostPolygons);
        if (count == 0) return false;
        Vec3 reached;
        // The ray ignores height, so it can pass under or over the target. Comparing the target
        // with the nearest point of the last polygon crossed rules that out.
        query->closestPointOnPoly(crossed[count - 1], &to.x, &reached.x, nullptr);
        return Distance(reached, to) < kSamePlace;
    }

    /// The search measures between the middles of polygon edges, so in open ground it can take a needless detour.
    void SkipToFarthestInSight(const Spot& start, std::vector<Vec3>& corners) const {
        // Needs at least one corner. It stops before index 1, which has nothing between it and the
        // start. If corner 3 of 0 to 4 is the farthest in sight, 0, 3 and 4 remain.
        for (auto corner = corners.end() - 1; corner - corners.begin() > 1; --corner) {
            if (!Sees(start, *corner)) continue;
            corners.erase(corners.begin() + 1, corner);
            return;
        }
    }

    // get() leaves the future invalid, so later calls return at once. If the build threw, the
    // exception surfaces here, in the first query; after that, as after an empty build, `query`
    // stays null and Nearest finds nothing.
    void Finish() {
        if (!job.valid()) return;
        mesh = job.get();
        if (!mesh) return;
        query.reset(dtAllocNavMeshQuery());
        query->init(mesh.get(), kSearchNodes);
    }

    NavOwner<dtNavMesh> mesh{nullptr, dtFreeNavMesh};
    // Points into `mesh`, and is declared after it so as to be destroyed first.
    NavOwner<dtNavMeshQuery> query{nullptr, dtFreeNavMeshQuery};
    dtQueryFilter filter;
    std::atomic<bool> cancelled = false;
    std::future<NavOwner<dtNavMesh>> job;  ///< Last, so that it is waited for while `cancelled` still exists.
};

void NavGeometry::AddGround(const Vec3& center, Vec2 size) {
    const Vec3 across = kRight * (size.x * 0.5f);
    const Vec3 along = kForward * (size.y * 0.5f);
    triangles.insert(triangles.end(), {center - across - along, center - across + along, center + across + along,
                                       center - across - along, center + across + along, center + across - along});
}

NavMesh::NavMesh() : built(std::make_unique<Built>()) {}
NavMesh::~NavMesh() = default;

void NavMesh::OnCreate() {
    // The worker gets its own geometry and settings, so later changes to either do not reach it.
    // Only the flag is shared.
    built->job = std::async(std::launch::async, BuildNavMesh, std::exchange(geometry, {}), settings,
                            std::cref(built->cancelled));
}

void NavMesh::OnEnable() { enabledMeshes->Add(this); }
void NavMesh::OnDisable() { enabledMeshes->Remove(this); }

Ref<NavMesh> NavMesh::Current() { return enabledMeshes->IsEmpty() ? nullptr : enabledMeshes->Last(); }

std::optional<Vec3> NavMesh::Sample(const Vec3& near, float reach) {
    const auto spot = built->Nearest(near, reach);
    return spot ? std::optional(spot->point) : std::nullopt;
}

NavMeshPath NavMesh::FindPath(const Vec3& from, const Vec3& to, float reach) {
    const auto start = built->Nearest(from, reach);
    auto goal = built->Nearest(to, reach);
    if (!start || !goal) return {};

    const dtNavMeshQuery& query = *built->query;
    std::array<dtPolyRef, kMostPolygons> polygons;
    int polygonCount = 0;
    query.findPath(start->polygon, goal->polygon, &start->point.x, &goal->point.x, &built->filter, polygons.data(),
                   &polygonCount, kMostPolygons);
    if (polygonCount == 0) return {};

    const dtPolyRef last = polygons[polygonCount - 1];
    Vec3 end = goal->point;
    // When the goal cannot be reached, the search returns the way to the polygon nearest to it,
    // and the path has to end on that one.
    if (last != goal->polygon) query.closestPointOnPoly(last, &goal->point.x, &end.x, nullptr);

    std::vector<Vec3> corners(kMostCorners);
    int cornerCount = 0;
    query.findStraightPath(&start->point.x, &end.x, polygons.data(), polygonCount, &corners[0].x, nullptr, nullptr,
                           &cornerCount, kMostCorners);
    if (cornerCount == 0) return {};
    corners.resize(cornerCount);
    built->SkipToFarthestInSight(*start, corners);
    // A full corner buffer may have cut the path short, so 128 corners count as partial even if
    // the polygons reach the goal.
    const bool complete = last == goal->polygon && cornerCount < kMostCorners;
    return {complete ? NavMeshPath::Status::Complete : NavMeshPath::Status::Partial, List<Vec3>(std::move(corners))};
}
