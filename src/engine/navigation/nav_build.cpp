/*
 * Turns triangles and upright boxes into a tiled Detour mesh. BuildNavMesh measures the ground,
 * lays a grid of tiles over it and has TileBuilder fill them one by one. For a tile,
 * FindOpenGround finds the cells where an agent can stand, Outline turns them into polygons, and
 * AddTile packs those for Detour and hands them to the mesh. A failing step throws through
 * Require, and the NavOwner pointers free what was made so far.
 */
#include "engine/navigation/nav_build_internal.hpp"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <bit>
#include <numbers>
#include <stdexcept>

namespace {

// The mesh is made in square tiles, which keeps the memory that the build needs small.
constexpr int kTileCells = 64;
constexpr int kBorderSlack = 3;        // Cells that a tile looks past its edge, beyond the agent's radius.
constexpr float kCellHeight = 0.1f;    // Metres.
constexpr int kSmallestRegion = 8;     // Cells.
constexpr int kMergedRegion = 400;     // Cells.
constexpr float kOutlineError = 1.1f;  // Cells.
constexpr int kLongestEdge = 0;        // No limit.
constexpr int kPolygonIdBits = 22;     // What Detour has for the tile and the polygon together.
constexpr unsigned short kPassable = 1;

void Require(bool succeeded, const char* step) {
    if (!succeeded) throw std::runtime_error(std::string("The navigation mesh failed at its ") + step);
}

/// A block's footprint and extent.
struct Obstacle {
    explicit Obstacle(const NavGeometry::Block& block) {
        const Vec3 half = block.size * 0.5f;
        const Quat turn = FromYaw(block.yaw);
        // These stay at the height of the centre: Recast reads just x and z from a marked outline,
        // and takes the height range separately, from `bounds`.
        corners = {Vec3(-half.x, 0, -half.z), Vec3(-half.x, 0, half.z), Vec3(half.x, 0, half.z),
                   Vec3(half.x, 0, -half.z)};
        for (Vec3& corner : corners) {
            corner = block.center + turn * corner;
            bounds.Include({corner - kUp * half.y, corner + kUp * half.y});
        }
    }

    std::array<Vec3, 4> corners;
    Bounds bounds;
};

class TileBuilder {
public:
    // Holds references to `geometry` and `settings`, so both must outlive it. Radius and height
    // round up so that clearance is not lost to the grid. The default settings give a radius of 1
    // cell, a height of 20, a step of 4 and a border of 4.
    TileBuilder(const NavGeometry& geometry, const NavSettings& settings, const Bounds& world)
        : geometry(geometry),
          settings(settings),
          world(world),
          radius(CeilToInt(settings.agentRadius / settings.cellSize)),
          height(CeilToInt(settings.agentHeight / kCellHeight)),
          step(RoundToInt(settings.maxStep / kCellHeight)),
          border(radius + kBorderSlack) {
        // A block thinner than a cell could fall between the cells' centres.
        for (NavGeometry::Block block : geometry.blocks) {
            // With this side, the circle inside the footprint has half a cell's diagonal as its
            // radius, and no point lies further than that from a cell's centre, so one is hit at
            // any yaw. With cells of 1 m, a wall 0.2 m thick counts as 1.41 m.
            block.size = glm::max(block.size, Vec3(settings.cellSize * std::numbers::sqrt2_v<float>));
            obstacles.emplace_back(block);
        }
    }

    void AddTile(dtNavMesh& mesh, int x, int z) {
        const Vec3 corner = world.min + Vec3(x, 0, z) * (kTileCells * settings.cellSize);
        // The tile is built with a strip of its neighbours around it, so that walls just past the
        // edge keep their distance too. With the default settings the area is 64 + 2 * 4 = 72 m
        // wide, which must match the cell count in FindOpenGround.
        const float margin = border * settings.cellSize;
        const float side = kTileCells * settings.cellSize + margin;
        const Bounds area{corner - Vec3(margin, 0, margin), corner + Vec3(side, world.Size().y, side)};

        const auto open = FindOpenGround(area);
        const auto polygons = Outline(*open);
        if (polygons->npolys == 0) return;
        // Detour's query filter passes a polygon only if it shares a flag with the filter, so
        // polygons left at zero could not be travelled on.
        std::fill_n(polygons->flags, polygons->npolys, kPassable);

        dtNavMeshCreateParams tile{};
        tile.verts = polygons->verts;
        tile.vertCount = polygons->nverts;
        tile.polys = polygons->polys;
        tile.polyFlags = polygons->flags;
        tile.polyAreas = polygons->areas;
        tile.polyCount = polygons->npolys;
        tile.nvp = polygons->nvp;
        tile.tileX = x;
        tile.tileY = z;
        // Recast has taken the border off these bounds again, so they are those of the tile and
        // not of `area`.
        rcVcopy(tile.bmin, polygons->bmin);
        rcVcopy(tile.bmax, polygons->bmax);
        tile.walkableHeight = settings.agentHeight;
        tile.walkableRadius = settings.agentRadius;
        tile.walkableClimb = settings.maxStep;
        tile.cs = settings.cellSize;
        tile.ch = kCellHeight;

        unsigned char* data = nullptr;
        int size = 0;
        Require(dtCreateNavMeshData(&tile, &data, &size), "tile data");
        // DT_TILE_FREE_DATA gives the buffer to the mesh, but only on success. After a failure it
        // is still ours, and must be freed before Require throws.
        const bool added = dtStatusSucceed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr));
        if (!added) dtFree(data);
        Require(added, "joining of tiles");
    }

private:
    NavOwner<rcCompactHeightfield> FindOpenGround(const Bounds& area) {
        const int cells = kTileCells + 2 * border;
        const NavOwner<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
        Require(rcCreateHeightfield(&context, *solid, cells, cells, &area.min.x, &area.max.x, settings.cellSize,
                                    kCellHeight),
                "height field");
        const float levelEnough = std::cos(settings.maxSlope * kDegToRad);
        for (size_t i = 0; i + 2 < geometry.triangles.size(); i += 3) {
            const Vec3* at = &geometry.triangles[i];
            // The absolute value accepts either winding. At 40 degrees the normal's y must be at
            // least 0.766; steeper triangles still go in, as surfaces that cannot be walked on.
            const bool level = std::abs(Normalize(Cross(at[1] - at[0], at[2] - at[0])).y) >= levelEnough;
            Require(rcRasterizeTriangle(&context, &at[0].x, &at[1].x, &at[2].x, level ? RC_WALKABLE_AREA : RC_NULL_AREA,
                                        *solid, step),
                    "triangles");
        }
        // Makes low ledges such as kerbs walkable where an agent can step up. It runs before the
        // height filter so that those surfaces are tested for headroom as well.
        rcFilterLowHangingWalkableObstacles(&context, step, *solid);
        rcFilterWalkableLowHeightSpans(&context, height, *solid);

        NavOwner<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
        Require(rcBuildCompactHeightfield(&context, height, step, *solid, *open), "open space");
        for (const Obstacle& obstacle : obstacles) {
            if (!obstacle.bounds.Overlaps(area)) continue;
            // Starts an agent's height below the block, to close ground that lacks headroom under
            // it: with a block's underside at 3 m and an agent of 2 m, ground from 1 m up is
            // closed.
            rcMarkConvexPolyArea(&context, &obstacle.corners[0].x, static_cast<int>(obstacle.corners.size()),
                                 obstacle.bounds.min.y - settings.agentHeight, obstacle.bounds.max.y, RC_NULL_AREA,
                                 *open);
        }
        // Comes after the blocks are marked, so that paths keep the agent's radius from them as
        // well as from the ground's edges.
        Require(rcErodeWalkableArea(&context, radius, *open), "margins");
        return open;
    }

    NavOwner<rcPolyMesh> Outline(rcCompactHeightfield& open) {
        Require(rcBuildDistanceField(&context, open), "distance field");
        Require(rcBuildRegions(&context, open, border, kSmallestRegion, kMergedRegion), "regions");
        const NavOwner<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
        Require(rcBuildContours(&context, open, kOutlineError, kLongestEdge, *outlines), "outlines");
        NavOwner<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
        // Without outlines the mesh keeps its zero polygon count, on which AddTile leaves the tile
        // out.
        if (outlines->nconts > 0) {
            Require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons), "polygons");
        }
        return polygons;
    }

    const NavGeometry& geometry;
    const NavSettings& settings;
    Bounds world;
    int radius;  ///< These four count cells.
    int height;
    int step;
    int border;
    std::vector<Obstacle> obstacles;
    rcContext context{false};
};

}  // namespace

NavOwner<dtNavMesh> BuildNavMesh(const NavGeometry& geometry, const NavSettings& settings,
                                 const std::atomic<bool>& cancelled) {
    Bounds world;
    for (const Vec3& corner : geometry.triangles) world.Include(corner);
    if (world.IsEmpty()) return {nullptr, dtFreeNavMesh};
    // Recast rounds every surface up to the next cell. From here, the lowest ground lands almost on its own height.
    world.min.y -= 0.99f * kCellHeight;
    // The tiles take their height from this, and skip blocks outside it. Without the extra, a
    // block hanging 1.5 m over flat ground would be skipped although a 2 m agent does not fit
    // under it.
    world.max.y += settings.agentHeight;

    const float tileSize = kTileCells * settings.cellSize;
    const int columns = std::max(1, CeilToInt(world.Size().x / tileSize));
    const int rows = std::max(1, CeilToInt(world.Size().z / tileSize));
    dtNavMeshParams layout{};
    rcVcopy(layout.orig, &world.min.x);
    layout.tileWidth = tileSize;
    layout.tileHeight = tileSize;
    layout.maxTiles = static_cast<int>(std::bit_ceil(static_cast<unsigned>(columns * rows)));
    // Tile and polygon numbers share the bits, hence the power of two above: 12 by 10 tiles round
    // up to 128, which takes 7 bits and leaves 15, or 32768 polygons a tile.
    layout.maxPolys = (1 << kPolygonIdBits) / layout.maxTiles;

    NavOwner<dtNavMesh> mesh(dtAllocNavMesh(), dtFreeNavMesh);
    Require(dtStatusSucceed(mesh->init(&layout)), "layout");
    TileBuilder builder(geometry, settings, world);
    for (int tile = 0; tile < columns * rows; ++tile) {
        // Looked at between tiles, so a cancelled build still finishes the tile it is on.
        if (cancelled) return {nullptr, dtFreeNavMesh};
        builder.AddTile(*mesh, tile % columns, tile / columns);
    }
    return mesh;
}
