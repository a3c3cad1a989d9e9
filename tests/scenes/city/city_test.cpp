/*
 * Builds the day city with its traffic cells and road tiles, then holds the layout against what
 * physics and the two graphs make of it. The fixture's constructor does the building, and the
 * tests read the result: they cast rays and overlap shapes to find what is solid, and follow cell
 * links and tile paths to find what is connected. Counts are worked out from the layout's own
 * streets and junctions, so a larger plan need not break them. A test that loops over found
 * objects mostly checks their number too, since an empty list would pass unseen.
 */
#include "scenes/city/city.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "game/core/entities/entity.hpp"
#include "game/core/layers.hpp"
#include "game/core/tags.hpp"
#include "game/traffic/lights/traffic_lights.hpp"
#include "game/vehicle/destructibles/destructible_entity_controller.hpp"
#include "game/vehicle/sound/ambient_sound.hpp"
#include "scenes/catalogue.hpp"
#include "scenes/city/city_props.hpp"
#include "scenes/city/road_network.hpp"
#include "support/engine_test.hpp"

#include <queue>
#include <set>

using io::Tarnwick::WayPointSystem::MinimapRoutes;
using namespace city;

namespace {

/// The real plan, built as the gameplay scenes build it, with its traffic graph and road grid.
class CityPlanTest : public EngineTest {
protected:
    CityPlanTest() {
        RegisterGame();
        Build([&] {
            scene.emplace(BuildCity(TimeOfDay::Day));
            // The graph and the tiles are made from scene->layout, so the scene has to be in place
            // first. The finder comes before the tiles because its owner is handed to
            // BuildRoadGrid.
            graph = BuildTrafficGraph(scene->layout);
            finder = SceneObject::Create("Route guidance").Add<GridPathFinder>();
            finder->neighboursLayers = {layers::kRoadGrid};
            tiles = BuildRoadGrid(finder->Owner(), RoadTileCenters(scene->layout));
        });
        Step();
    }

    const CityLayout& Layout() const { return scene->layout; }
    const List<Ref<WayPointCell>>& Cells() const { return graph->currentExistingCellsItems; }

    /// The junction whose square holds that point, if any.
    const Junction* JunctionAt(const Vec3& point) const {
        // Height is ignored and the bounds are strict: a point on the square's very edge belongs
        // to no junction, and the result is then null.
        return Layout().junctions.Find([&](const Junction& junction) {
            const Vec3 offset = point - junction.position;
            return std::abs(offset.x) < kHalfRoad && std::abs(offset.z) < kHalfRoad;
        });
    }

    /// Every cell that can be reached from `start`, following the links forwards or backwards.
    std::set<int> Reached(int start, bool backwards) const {
        // Indexed by cellId, so the ids must run from 0 to Count() - 1.
        std::vector<List<int>> links(Cells().Count());
        for (const Ref<WayPointCell>& cell : Cells()) {
            for (const int next : cell->cellNeighbors) {
                // Backwards, a link from 3 to 5 is filed under 5. The search then finds the cells
                // that lead to `start` instead of those it leads to.
                backwards ? links[next].Add(cell->cellId) : links[cell->cellId].Add(next);
            }
        }
        std::set<int> seen{start};
        std::queue<int> open({start});
        for (; !open.empty(); open.pop()) {
            for (const int next : links[open.front()]) {
                // A cell is marked when it is queued, not when it is taken out, so none is queued
                // twice and the search ends even on loops.
                if (seen.insert(next).second) open.push(next);
            }
        }
        return seen;
    }

    /// Whatever solid stands on that ground, up to the height of a van.
    static testing::AssertionResult IsClear(const Rect& area) {
        List<Ref<Collider>> found;
        // The box reaches from 0.2 m to 3.0 m above the ground (1.6 m plus or minus 1.4 m), which
        // leaves the road surface out. Ignoring triggers leaves out the traffic cells.
        physics::OverlapBox({OnGround(area.Center(), 1.6f), OnGround(area.Size() / 2.0f, 1.4f)}, found,
                            {.triggers = Triggers::Ignore});
        if (found.IsEmpty()) return testing::AssertionSuccess();
        return testing::AssertionFailure() << found.First()->Owner().name << " at "
                                           << testing::PrintToString(found.First()->WorldBounds().Center());
    }

    std::optional<CityScene> scene;
    Ref<MinimapRoutes> graph;
    Ref<GridPathFinder> finder;
    GridRoute tiles;
};

TEST_F(CityPlanTest, JunctionsStandOnAGridOfEightyMetresAtLeastNineByNineWithStreetsBetweenNeighbours) {
    const CityPlan& plan = Layout().plan;
    // Eight columns lie between nine lines of junctions, hence the one added; nine lines each way
    // make the 81 junctions asked for below.
    EXPECT_GE(plan.Columns() + 1, 9);
    EXPECT_GE(plan.Rows() + 1, 9);
    EXPECT_GE(Layout().junctions.Count(), 81);
    for (const Junction& junction : Layout().junctions) {
        // With two neighbours, a car arriving from one can still leave by the other without
        // turning back.
        EXPECT_GE(junction.neighbours.Count(), 2) << "a dead end";
        EXPECT_EQ(junction.position.y, 0.0f);
        // Exact comparison is fine here: fmod of a negative multiple gives -0.0, which equals 0.0,
        // so junctions on either side of the origin pass.
        EXPECT_EQ(std::fmod(junction.position.x, kJunctionSpacing), 0.0f);
        EXPECT_EQ(std::fmod(junction.position.z, kJunctionSpacing), 0.0f);
    }
    for (const Street& street : Layout().streets) {
        const Vec3 along = Layout().junctions[street.to].position - Layout().junctions[street.from].position;
        EXPECT_EQ(Length(along), kJunctionSpacing);
        EXPECT_TRUE(along.x == 0.0f || along.z == 0.0f);
    }
}

TEST_F(CityPlanTest, TheCityHasEveryDistrictSomeMergedBlocksATunnelWithItsTriggersAndItsProps) {
    std::set<District> districts;
    for (const Block& block : Layout().blocks) districts.insert(block.district);
    EXPECT_EQ(districts.size(), 10u);
    EXPECT_GE(std::ranges::count_if(Layout().blocks, &Block::IsMerged), 3);
    EXPECT_TRUE(std::ranges::any_of(Layout().streets, &Street::inTunnel));

    // A trigger across each mouth, spanning the bore.
    const List<Ref<TunnelSound>> mouths = FindAll<TunnelSound>();
    ASSERT_EQ(mouths.Count(), Layout().tunnelEnds.Count());
    ASSERT_EQ(mouths.Count(), 2);
    for (const CityPlace& end : Layout().tunnelEnds) {
        List<Ref<Collider>> found;
        // A half-metre ball two metres above the mouth's ground position: a trigger elsewhere in
        // the tunnel would not touch it, though the counts above would still agree.
        physics::OverlapSphere({end.position + kUp * 2.0f, 0.5f}, found, {.layers = {layers::kZone}});
        EXPECT_TRUE(found.Find([](const Ref<Collider>& trigger) { return trigger->Get<TunnelSound>(); }));
    }

    // Each kind of street furniture is there, and knocks over as its size says.
    std::set<PropKind> kinds;
    for (const PropPlacement& placement : Layout().props) kinds.insert(placement.kind);
    for (const PropKind kind : {PropKind::Cone, PropKind::Bin, PropKind::Bench, PropKind::Hydrant, PropKind::Fence}) {
        EXPECT_TRUE(kinds.contains(kind)) << static_cast<int>(kind);
    }
    // The loop pairs built props with placements by index, so they must come in the same order,
    // and unequal counts have to stop the test before it reads past an end.
    ASSERT_EQ(scene->props.Count(), Layout().props.Count());
    for (int i = 0; i < scene->props.Count(); ++i) {
        EXPECT_EQ(scene->props[i]->Get<DestructibleEntity>()->size, SizeOf(Layout().props[i].kind));
        EXPECT_TRUE(scene->props[i]->Get<DestructibleEntityController>());
    }
}

TEST_F(CityPlanTest, RoadsKerbsAndPavementsAreLevelAndDoNotCountAsHits) {
    for (const Junction& junction : Layout().junctions) {
        const auto hit = physics::Raycast({junction.position + kUp, -kUp});
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->point.y, 0.0f, 0.002f);
        EXPECT_EQ(hit->object->tag, tags::kDontCount);
    }
    for (const Street& street : Layout().streets) {
        const Vec3 from = Layout().junctions[street.from].position;
        const Vec3 ahead = Normalize(Layout().junctions[street.to].position - from);
        // The centre line, both lanes' centre lines, then the pavement on the right: 0.3 m past
        // the kerb and 1 m short of the building line.
        for (const float across : {0.0f, kLaneOffset, -kLaneOffset, kHalfRoad + 0.3f, kBuildingLine - 1.0f}) {
            const Vec3 point = from + ahead * (kJunctionSpacing / 2.0f) + RightOf(ahead) * across;
            // Starting half a metre up and reaching half a metre below ground level, the ray stays
            // under anything overhead, such as a tunnel's roof, and a miss means a hole.
            const auto hit = physics::Raycast({point + kUp * 0.5f, -kUp}, 1.0f, {.triggers = Triggers::Ignore});
            ASSERT_TRUE(hit) << testing::PrintToString(point);
            EXPECT_LT(hit->point.y, 0.25f) << testing::PrintToString(point);
            if (across == 0.0f) {
                EXPECT_NEAR(hit->point.y, 0.0f, 0.002f);
            }
            EXPECT_EQ(hit->object->tag, tags::kDontCount) << testing::PrintToString(point);
        }
    }
}

TEST_F(CityPlanTest, NothingSolidStandsInALaneACornerOrTheHotelsGrounds) {
    for (const Street& street : Layout().streets) EXPECT_TRUE(IsClear(Layout().RoadOf(street)));
    // Shrunk by 0.1 m, so that what stands flush with the gate's edge does not count as blocking
    // it.
    for (const Rect& gate : Layout().gates) EXPECT_TRUE(IsClear(Grown(gate, -0.1f)));
    const HotelLayout& hotel = Layout().hotel;
    for (const Rect& yard : {hotel.forecourt, hotel.drive, hotel.carPark, hotel.serviceYard}) {
        // Leaves a strip 0.6 m wide along the yard's edges where walls and the like may stand.
        EXPECT_TRUE(IsClear(Grown(yard, -0.6f)));
    }
    for (const CityPlace& place : {hotel.entrance, hotel.backDoor}) {
        // Both corners are the same point, so growing it by 1 m gives a square of two metres a
        // side around the door.
        EXPECT_TRUE(IsClear(Grown({GroundPoint(place.position), GroundPoint(place.position)}, 1.0f))) << place.name;
    }
    // Racers cut corners: nothing within the clearance of both centre lines, signal posts included.
    for (const Junction& junction : Layout().junctions) {
        if (!junction.isCorner) continue;
        const Vec2 center = GroundPoint(junction.position);
        EXPECT_TRUE(IsClear(Grown({center, center}, kCornerClearance)));
    }
}

// Street furniture is as solid as it is drawn: the chase camera stops at a parasol's rim or a roof's eaves, as at a
// wall, while a car that stands just clear of a table, its roof below the rim, touches nothing of it.
TEST_F(CityPlanTest, TheCameraStopsAtParasolsAndRoofsAndACarBesideATableTouchesNothing) {
    constexpr float kLens = 0.35f;  ///< The driving camera's.
    constexpr float kGap = 1.5f;    ///< Metres between the lens and what it comes up to.
    const auto named = [](std::string_view name) {
        return FindObjects([&](const SceneObject& object) { return object.name == name; });
    };
    // How far from its foot the lens stops, coming in from beyond where it should.
    const auto lensStopsAt = [&](const SceneObject& piece, const Vec3& out, float height, float reach) {
        const Vec3 foot = piece.GetTransform().Position();
        // For a rim at 1.6 m the sweep starts 3.45 m out (1.6 + 0.35 + 1.5). Touching the rim
        // after 1.5 m, it gives back 3.45 - 1.5 - 0.35 = 1.6.
        const float from = reach + kLens + kGap;
        const auto hit =
            physics::SphereCast({foot + out * from + kUp * height, kLens}, -out, from, {.triggers = Triggers::Ignore});
        // Zero when the sweep misses or meets another object first, so the caller's comparison
        // with the reach fails in both cases.
        return hit && hit->object.Get() == &piece ? from - hit->distance - kLens : 0.0f;
    };

    constexpr float kRim = 1.6f, kRimHeight = 2.15f;
    const List<Ref<SceneObject>> tables = named("Cafe table");
    EXPECT_GE(tables.Count(), 9);
    for (const Ref<SceneObject>& table : tables) {
        const Vec3 foot = table->GetTransform().Position();
        for (float yaw = 0.0f; yaw < 360.0f; yaw += 45.0f) {
            const Vec3 out = FromYaw(yaw) * kForward;
            // The lens passes 0.1 m above the rim's height, so its ball meets an edge there about
            // 0.335 m from its centre instead of 0.35 m. The 0.1 m of slack takes in that
            // difference.
            EXPECT_GT(lensStopsAt(*table, out, kRimHeight + 0.1f, kRim), kRim - 0.1f) << testing::PrintToString(foot);
            // Looking down on it from above the rim.
            const auto hit = physics::Raycast({foot + out * (kRim - 0.2f) + kUp * 6.0f, -kUp}, 6.0f);
            ASSERT_TRUE(hit);
            EXPECT_GT(hit->point.y, kRimHeight);
            List<Ref<Collider>> found;
            // The ball's near side is 1.4 m from the foot, 0.2 m inside the rim, and its top is at
            // 1.9 m, under the rim's 2.15 m. A collider as wide as the parasol but reaching down
            // to the ground would be caught here.
            physics::OverlapSphere({foot + out * 2.3f + kUp * 1.0f, 0.9f}, found, {.triggers = Triggers::Ignore});
            // Just this table counts; a neighbouring table or other furniture may be in the ball.
            EXPECT_FALSE(found.Find([&](const Ref<Collider>& collider) { return &collider->Owner() == table.Get(); }))
                << "thin air at " << yaw << " degrees from " << testing::PrintToString(foot);
        }
    }

    // How far each roof reaches out from its foot at a height just above its eaves, along the streets.
    const struct {
        std::string_view name;
        float height;
        float reach;
    } roofs[] = {{"Stall roof", 2.45f, 1.8f},
                 {"Kiosk roof", 3.1f, 2.3f},
                 {"Bandstand roof", 4.6f, 5.5f},
                 {"Fountain bowls", 2.0f, 1.9f}};
    for (const auto& [name, height, reach] : roofs) {
        const List<Ref<SceneObject>> pieces = named(name);
        // A name that matches nothing would leave the loop below with nothing to check.
        EXPECT_FALSE(pieces.IsEmpty()) << name;
        for (const Ref<SceneObject>& piece : pieces) {
            for (const Vec3& out : {kForward, -kForward, kRight, -kRight})
                EXPECT_GT(lensStopsAt(*piece, out, height, reach), reach - 0.1f) << name;
        }
    }
}

TEST_F(CityPlanTest, TheEdgeIsClosed) {
    for (const Junction& junction : Layout().junctions) {
        for (const float yaw : {0.0f, 45.0f, 90.0f, 135.0f, 180.0f, 225.0f, 270.0f, 315.0f}) {
            // Looks along the streets and diagonally between them. Whether a building or the
            // city's edge stops the ray does not matter, as long as something does and it lies
            // within the limits.
            const auto hit = physics::Raycast({junction.position + kUp * 3.0f, FromYaw(yaw) * kForward}, 3000.0f,
                                              {.triggers = Triggers::Ignore});
            ASSERT_TRUE(hit);
            EXPECT_TRUE(Grown(Layout().limits, 0.1f).Contains(GroundPoint(hit->point)));
        }
    }
}

TEST_F(CityPlanTest, CellsAreThinTriggersOnTheRightLaneAtTwelveFortyAndSeventyTwoMetresOrInARightTurn) {
    // Keyed by the distance from the junction behind, rounded to whole metres so that 11.999 and
    // 12.001 are counted together.
    std::map<float, int> distances;
    int turns = 0;
    for (const Ref<WayPointCell>& cell : Cells()) {
        const Vec3 position = cell->GetTransform().Position();
        const auto& box = *cell->Get<BoxCollider>();
        EXPECT_TRUE(box.isTrigger);
        EXPECT_EQ(box.size, Vec3(2.0f, 0.1f, 2.0f));
        EXPECT_EQ(cell->Owner().GetLayer(), layers::kTrafficCell);
        if (JunctionAt(position)) {
            ++turns;  // The middle of a right turn, which the next test follows.
            continue;
        }

        // The junction behind, on the lane's centre line, at the right of the street's centre line.
        const Vec3 ahead = cell->forward;
        // Moving left by the lane offset puts the cell on the street's centre line, where the
        // junctions are.
        const Vec3 onCenter = position - RightOf(ahead) * kLaneOffset;
        const Junction* behind = Layout().junctions.Find([&](const Junction& junction) {
            const Vec3 offset = onCenter - junction.position;
            // As `ahead` has length one, the cross product gives the distance from the line and
            // the dot product the distance along it. A cell at 72 m has junctions at 72, -8 and
            // 152 m on its line, and the bounds pick the first.
            return Length(Cross(offset, ahead)) < 0.01f && Dot(offset, ahead) > 0.0f &&
                   Dot(offset, ahead) < kJunctionSpacing;
        });
        ASSERT_TRUE(behind) << testing::PrintToString(position);
        ++distances[std::round(Dot(onCenter - behind->position, ahead))];
    }
    EXPECT_GT(turns, 0);
    EXPECT_EQ(graph->GetTransform().Position(), Vec3(0.0f));
    // One lane each way: ten streets would give 20 cells at each distance, 60 in all, with the
    // turns' cells on top.
    const int perDistance = Layout().streets.Count() * 2;
    EXPECT_EQ(Cells().Count(), perDistance * 3 + turns);
    EXPECT_THAT(distances, testing::ElementsAre(testing::Pair(12.0f, perDistance), testing::Pair(40.0f, perDistance),
                                                testing::Pair(72.0f, perDistance)));
}

// A stop cell waits at the edge of the crossings, 8 m short of the junction's centre. A right turn goes by a cell of
// its own, on a line that keeps the car off the pavement's corner.
TEST_F(CityPlanTest, AStopCellLeadsToEveryExitStraightOnFirstAndNeverBackOrNowhere) {
    int stopCells = 0;
    int turns = 0;
    for (const Ref<WayPointCell>& cell : Cells()) {
        // An assertion that stops the test, because First() is called on the links below.
        ASSERT_FALSE(cell->cellNeighbors.IsEmpty()) << "a dead end at cell " << cell->cellId;
        const Vec3 position = cell->GetTransform().Position();
        // Turn cells are checked further down, from the stop cells that lead to them.
        if (JunctionAt(position)) continue;
        const Vec3 ahead = cell->forward;
        const Vec3 step = graph->GetWayPointCell(cell->cellNeighbors.First())->GetTransform().Position() - position;
        // Links within a street go straight on by 28 m (12 to 40) or 32 m (40 to 72). From a stop
        // cell at 72 m, straight over the junction is 8 + 12 = 20 m, so it is not mistaken for one
        // of these.
        if (Length(Cross(step, ahead)) < 0.01f &&
            (std::abs(Dot(step, ahead) - 28.0f) < 0.01f || std::abs(Dot(step, ahead) - 32.0f) < 0.01f)) {
            EXPECT_EQ(cell->cellNeighbors.Count(), 1) << "a turn in the middle of a street at " << cell->cellId;
            continue;
        }
        ++stopCells;
        // Eight metres on and one lane offset to the left is the centre of the junction ahead, as
        // 72 + 8 makes the full 80 m.
        const Junction* junction = JunctionAt(position + ahead * 8.0f - RightOf(ahead) * kLaneOffset);
        ASSERT_TRUE(junction) << "cell " << cell->cellId << " stops short of no junction";
        // The near right-hand corner of the junction's square, which a right turn goes around.
        const Vec3 corner = junction->position - ahead * kHalfRoad + RightOf(ahead) * kHalfRoad;
        // Where each link leads: the next street's lane, straight or by way of a turn's cell.
        List<Vec3> exits;
        for (const int next : cell->cellNeighbors) {
            Ref<WayPointCell> other = graph->GetWayPointCell(next);
            if (JunctionAt(other->GetTransform().Position())) {
                ++turns;
                ASSERT_EQ(other->cellNeighbors.Count(), 1) << "turn cell " << other->cellId;
                const Ref<WayPointCell> lane = graph->GetWayPointCell(other->cellNeighbors.First());
                EXPECT_GT(Dot(lane->forward, RightOf(ahead)), 0.99f) << "a turn's cell on a left turn at " << next;
                // Both legs pass a metre or more to the left of the corner.
                const Vec3 turn = other->GetTransform().Position();
                for (const auto& [a, b] :
                     {std::pair{position, turn}, std::pair{turn, lane->GetTransform().Position()}}) {
                    // The dot product is how far the corner lies to the right of the leg's line;
                    // it would be negative if the car passed on the corner's other side.
                    EXPECT_GT(Dot(Flatten(corner - a), RightOf(Normalize(Flatten(b - a)))), 1.0f) << "turn " << next;
                }
                // From here on the lane stands for the exit, so the checks below see where the
                // turn ends.
                other = lane;
            } else {
                // Against the direction to the right, a right turn gives about 1, straight on 0
                // and a left turn -1, so this rejects just the right turn.
                EXPECT_LT(Dot(other->forward, RightOf(ahead)), 0.7f)
                    << "a right turn without a turn's cell at " << next;
            }
            // Straight on gives about 1, either turn 0 and the way back -1.
            EXPECT_GT(Dot(other->forward, ahead), -0.5f) << "a U-turn from cell " << cell->cellId;
            exits.Add(other->forward);
        }
        // Every street but the one the car came by: a crossroads gives three exits, a junction of
        // three streets two.
        EXPECT_EQ(exits.Count(), junction->neighbours.Count() - 1) << "cell " << cell->cellId;
        // The first exit must be as straight as any other. Where no street goes straight on, left
        // and right both give about 0 and either may come first.
        for (const Vec3& exit : exits) EXPECT_GE(Dot(exits.First(), ahead), Dot(exit, ahead) - 1e-3f) << cell->cellId;
    }
    EXPECT_EQ(stopCells, Layout().streets.Count() * 2);
    // Each stop cell accounts for the three cells of its lane, and `turns` counts links into turn
    // cells. A turn cell without such a link makes the left side larger; one shared by two stop
    // cells makes the right side larger.
    EXPECT_EQ(Cells().Count(), stopCells * 3 + turns) << "a turn's cell that no stop cell leads to";
}

TEST_F(CityPlanTest, EveryCellCanBeReachedFromEveryOther) {
    // Two searches are enough: if cell 0 leads to all cells and all cells lead to it, any cell
    // reaches any other by way of cell 0.
    EXPECT_EQ(Reached(0, false).size(), static_cast<size_t>(Cells().Count()));
    EXPECT_EQ(Reached(0, true).size(), static_cast<size_t>(Cells().Count()));
}

TEST_F(CityPlanTest, ALightStandsThreeMetresUnderItsStopCellAndTurnsAboutEverySixSeconds) {
    const List<Ref<TrafficLight>> lights = FindAll<TrafficLight>();
    EXPECT_EQ(lights.Count(), Layout().signals.Count());
    for (const Ref<TrafficLight>& light : lights) {
        List<Ref<Collider>> found;
        physics::OverlapSphere({light->GetTransform().Position() + kUp * 3.0f, 0.01f}, found,
                               {.layers = {layers::kTrafficCell}});
        ASSERT_EQ(found.Count(), 1);
        const Ref<WayPointCell> cell = found.First()->Get<WayPointCell>();
        // The ball above would touch the cell's box, 2 m wide, even if the light stood off its
        // centre, so the positions are compared as well.
        EXPECT_THAT(cell->GetTransform().Position() - kUp * 3.0f, IsNear(light->GetTransform().Position()));
        // Cells in mid-street have a single link. So has a stop cell at a corner of two streets,
        // which means a light there fails too.
        EXPECT_GT(cell->cellNeighbors.Count(), 1) << "a light that stops a cell that is no stop cell";
    }
    for (const Ref<TrafficController>& junction : FindAll<TrafficController>()) {
        EXPECT_NEAR(junction->openCoolDown, 6.0f, 0.5f);
        EXPECT_GE(junction->trafficZone.Count(), 3);
    }
}

TEST_F(CityPlanTest, TilesOfTwentyMetresCoverTheStreetsAndTheHotelAndAllRouteToItsCarPark) {
    std::set<std::pair<int, int>> places;
    for (const Ref<GridCell>& tile : tiles) {
        const Vec3 center = tile->GetTransform().Position();
        EXPECT_EQ(std::fmod(center.x, kTileSize), 0.0f);
        EXPECT_EQ(std::fmod(center.z, kTileSize), 0.0f);
        // The centre, rounded to whole metres, is the key; a second tile with the same centre is
        // not inserted, and `second` is false.
        EXPECT_TRUE(places.emplace(RoundToInt(center.x), RoundToInt(center.z)).second) << "two tiles in one place";
        EXPECT_EQ(tile->Get<BoxCollider>()->size.x, kTileSize);
    }
    for (const Street& street : Layout().streets) {
        const Vec3 from = Layout().junctions[street.from].position;
        const Vec3 ahead = Normalize(Layout().junctions[street.to].position - from);
        // Samples 0, 20, 40, 60 and 80 m, both junctions included. Streets run along an axis
        // between multiples of 80 m, so each sample falls on a tile's centre.
        for (float along = 0.0f; along <= kJunctionSpacing; along += kTileSize) {
            const Vec3 point = from + ahead * along;
            EXPECT_TRUE(places.contains({RoundToInt(point.x), RoundToInt(point.z)})) << testing::PrintToString(point);
        }
    }
    const HotelLayout& hotel = Layout().hotel;
    for (const Rect& ground : {hotel.forecourt, hotel.carPark}) {
        EXPECT_TRUE(std::ranges::any_of(tiles, [&](const Ref<GridCell>& tile) {
            return ground.Contains(GroundPoint(tile->GetTransform().Position()));
        }));
    }

    // The tile is looked up from the parking position, so the check below makes sure that the one
    // found lies in the car park and not on a street beside it.
    const Ref<GridCell> target = finder->GetSeekerUnderMe(hotel.parkingTile);
    ASSERT_TRUE(target);
    EXPECT_TRUE(hotel.carPark.Contains(GroundPoint(target->GetTransform().Position())));
    // Searches from each tile separately, so that one cut off from the rest is named by its own
    // position.
    for (const Ref<GridCell>& tile : tiles) {
        EXPECT_TRUE(finder->FindOutSidePath(tile, target)) << testing::PrintToString(tile->GetTransform().Position());
    }
}

}  // namespace
