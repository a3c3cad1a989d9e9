/*
 * Turns the plan's grid of squares into places in metres: junctions, streets, blocks, signals,
 * yards, gates and piers. The constructor runs the steps in a fixed order, because later ones read
 * what earlier ones laid. Grid points become junctions, squares become blocks, and the hotel and
 * the docks then decide where the waterfront's parts go. Elsewhere the result is read through
 * Current and a few lookups.
 */
#include "art/city/plan/city_layout.hpp"

#include "art/city/plan/furniture.hpp"
#include "engine/core/per_run.hpp"

#include <fmt/format.h>

#include <stdexcept>

using namespace city;

namespace {

using Cell = glm::ivec2;

/// Clockwise from north.
constexpr Cell kSteps[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

constexpr float kQuayWidth = 17.0f;      // From the seafront's centre line to the railing.
constexpr float kSignalSetBack = 14.6f;  // From the junction: just outside its clear space.
constexpr float kSignalOffset = 5.9f;
constexpr float kHalfGate = 6.0f;

Vec2 PointOf(Cell cell) { return Vec2(cell) * kJunctionSpacing; }

/// The two squares on either side of the line from a grid point to the next.
std::pair<Cell, Cell> SquaresBeside(Cell point, Cell step) {
    // A square is named by its low corner. From (3, 2) east to (4, 2) the squares are (3, 2) and
    // (3, 1); going north to (3, 3) they are (3, 2) and (2, 2). Walking the same line backwards
    // gives the same pair.
    const Cell low = glm::min(point, point + step);
    return {low, low - Cell(step.x == 0, step.y == 0)};
}

// A street needs a district on at least one side, and its two squares must not belong to one
// merged block. Steps that leave the plan have no district on either side, so no street runs off
// its edge.
bool HasStreet(const CityPlan& plan, Cell point, Cell step) {
    const auto [one, other] = SquaresBeside(point, step);
    if (!plan.DistrictAt(one.x, one.y) && !plan.DistrictAt(other.x, other.y)) return false;
    const MergedBlock first = plan.BlockAt(one.x, one.y);
    const MergedBlock second = plan.BlockAt(other.x, other.y);
    return first.column != second.column || first.row != second.row;
}

bool IsTunnel(const CityPlan& plan, Cell point, Cell step) {
    const auto [one, other] = SquaresBeside(point, step);
    return plan.DistrictAt(one.x, one.y) == District::Hill && plan.DistrictAt(other.x, other.y) == District::Hill;
}

void LayStreets(CityLayout& layout) {
    const CityPlan& plan = layout.plan;
    // Points are gathered first so that a point's index here is also its junction's index.
    // Neighbours can then be named before their junctions are added.
    List<Cell> points;
    for (int row = 0; row <= plan.Rows(); ++row) {
        for (int column = 0; column <= plan.Columns(); ++column) {
            const Cell point(column, row);
            if (std::ranges::any_of(kSteps, [&](Cell step) { return HasStreet(plan, point, step); })) points.Add(point);
        }
    }
    for (const Cell point : points) {
        Junction junction{OnGround(PointOf(point))};
        Cell axes(0);
        for (const Cell step : kSteps) {
            if (!HasStreet(plan, point, step)) continue;
            const int neighbour = junction.neighbours.Add(points.IndexOf(point + step));
            // Only steps north and east have a positive sum, so each street is added once, from
            // its lower end. The current count is the index that this junction is about to get.
            if (step.x + step.y > 0)
                layout.streets.Add({layout.junctions.Count(), neighbour, IsTunnel(plan, point, step)});
            axes += glm::abs(step);
        }
        // True only where streets leave along both axes, so a junction in the middle of a straight
        // run isn't a corner.
        junction.isCorner = axes.x > 0 && axes.y > 0;
        layout.junctions.Add(junction);
    }
}

void LayBlocks(CityLayout& layout) {
    const CityPlan& plan = layout.plan;
    for (int row = 0; row < plan.Rows(); ++row) {
        for (int column = 0; column < plan.Columns(); ++column) {
            const MergedBlock block = plan.BlockAt(column, row);
            // Every square of a merged block reports the same block, which is added only at the
            // square where it starts.
            if (block.column != column || block.row != row) continue;
            const Rect bounds{PointOf({column, row}), PointOf({column + block.columns, row + block.rows})};
            layout.blocks.Add({*plan.DistrictAt(column, row), bounds});
        }
    }
}

void LaySignalsAndTunnel(CityLayout& layout) {
    for (int index = 0; index < layout.junctions.Count(); ++index) {
        const Junction& junction = layout.junctions[index];
        if (!junction.HasSignals()) continue;
        for (const int neighbour : junction.neighbours) {
            // The way traffic drives in from the neighbour. For cars coming from the south this is
            // north, so the signal stands 14.6 m short of the junction and 5.9 m to the east, on
            // their right.
            const Vec3 ahead = Normalize(junction.position - layout.junctions[neighbour].position);
            const Vec3 foot = junction.position - ahead * kSignalSetBack + RightOf(ahead) * kSignalOffset;
            layout.signals.Add({index, neighbour, foot, YawOf(ahead)});
        }
    }
    for (const Street& street : layout.streets) {
        if (!street.inTunnel) continue;
        for (const auto& [end, inner] : {std::pair(street.from, street.to), std::pair(street.to, street.from)}) {
            const Junction& junction = layout.junctions[end];
            const Vec3 inwards = Normalize(layout.junctions[inner].position - junction.position);
            // Where a tunnel merely runs straight on through a junction it has no mouth.
            if (junction.isCorner) {
                layout.tunnelEnds.Add({"Tunnel mouth", junction.position + inwards * kSetBack, YawOf(inwards)});
            }
        }
    }
}

/// The gate that crosses the pavement from a point on a centre line.
Rect GateAt(Vec2 onCenterLine, Vec2 inwards, float halfWidth = kHalfGate) {
    // Swapping the components gives a perpendicular only up to its sign, and only for directions
    // along an axis. The minimum and maximum below put the corners in order whatever the signs.
    const Vec2 across = Vec2(inwards.y, inwards.x) * halfWidth;
    const Vec2 one = onCenterLine + inwards * kHalfRoad - across;
    const Vec2 other = onCenterLine + inwards * kSetBack + across;
    return {glm::min(one, other), glm::max(one, other)};
}

/// In metres from the south-west junction of its block of 160 by 160.
void LayHotel(CityLayout& layout, Vec2 origin) {
    const auto area = [&](Vec2 low, Vec2 high) { return Rect{origin + low, origin + high}; };
    const auto point = [&](float x, float z) { return OnGround(origin + Vec2(x, z)); };
    HotelLayout& hotel = layout.hotel;
    hotel.building = area({52, 56}, {108, 76});
    hotel.forecourt = area({34, 32}, {126, 48});
    hotel.drive = area({114, 48}, {126, 84});
    hotel.carPark = area({50, 84}, {142, 142});
    hotel.serviceYard = area({16, 84}, {50, 112});
    hotel.entrance = {"Entrance", point(80, 51), 180.0f};
    hotel.guestCar = {"Guest's car", point(80, 42), 90.0f};
    hotel.backDoor = {"Back door", point(96, 78), 0.0f};
    hotel.parkingTile = point(120, 100);
    hotel.tiles = {point(40, 20),  point(120, 20), point(120, 60), point(120, 80),
                   point(20, 100), point(40, 100), point(140, 120)};
    // The end is included, so the tile size has to divide 80 m evenly for a tile to land at x =
    // 120.
    for (float x = 40.0f; x <= 120.0f; x += kTileSize) hotel.tiles.Add(point(x, 40));
    for (float x = 60.0f; x <= 120.0f; x += kTileSize) {
        for (const float z : {100.0f, 120.0f}) hotel.tiles.Add(point(x, z));
    }

    // The last four strips join the yards to the gates below and must keep to their places: a gate
    // at x = 40 with a half width of 6 matches the strip from 34 to 46.
    for (const Rect& yard : {hotel.forecourt, hotel.drive, hotel.carPark, hotel.serviceYard, area({34, 15}, {46, 32}),
                             area({114, 15}, {126, 32}), area({15, 94}, {16, 106}), area({142, 114}, {145, 126})}) {
        layout.yards.Add(yard);
    }
    for (const float x : {40.0f, 120.0f}) layout.gates.Add(GateAt(origin + Vec2(x, 0), {0, 1}));
    layout.gates.Add(GateAt(origin + Vec2(0, 100), {1, 0}));
    layout.gates.Add(GateAt(origin + Vec2(160, 120), {-1, 0}));
}

void LayDriftLot(CityLayout& layout, const Block& block) {
    constexpr float kHalfWideGate = 12.0f;
    layout.driftLot = block.Plot();
    layout.yards.Add(layout.driftLot);
    const Vec2 half = block.bounds.Size() / 2.0f;
    for (const Cell step : kSteps) {
        const Vec2 outwards(step);
        for (const float side : {-0.5f, 0.5f}) {
            // Two gates on each side, halfway between its middle and its corners. On a block of
            // 160 m the northern ones are centred 40 m either side of the middle, each 24 m wide.
            const Vec2 offset = (outwards + Vec2(outwards.y, outwards.x) * side) * half;
            layout.gates.Add(GateAt(block.bounds.Center() + offset, -outwards, kHalfWideGate));
        }
    }
}

/// The piers and pontoons along the south and west railings, which the hotel and the docks place.
void LayWaterfront(CityLayout& layout) {
    constexpr float kBerthWidth = 26.0f, kPierLength = 52.0f, kPierHalfWidth = 4.0f, kPierHeadHalf = 16.0f;
    constexpr float kPontoonSpacing = 44.0f;
    const auto [low, high] = layout.limits;
    WaterfrontLayout& waterfront = layout.waterfront;
    const Block* docks = layout.blocks.Find([](const Block& block) { return block.district == District::Warehouses; });
    // Without docks the berth starts at the eastern limit, which leaves no room there for cranes.
    const float west = docks ? docks->bounds.min.x : high.x;
    waterfront.berth = {{west, low.y - kBerthWidth}, {high.x + kJunctionSpacing, low.y - 0.6f}};

    // Reads the hotel's building, so the hotel has to be laid before this.
    waterfront.pierRoot = {layout.hotel.building.Center().x, low.y};
    const Vec2 head = waterfront.pierRoot - Vec2(0.0f, kPierLength);
    waterfront.pierWalk = {{head.x - kPierHalfWidth, head.y}, {head.x + kPierHalfWidth, low.y - 0.6f}};
    waterfront.pierHead = Grown({head, head}, kPierHeadHalf);

    // Each seen from the land, from left to right.
    for (const auto& [left, right] : {std::pair(Vec2(west - 220.0f, low.y), Vec2(west - 370.0f, low.y)),
                                      std::pair(low + Vec2(0.0f, 70.0f), low + Vec2(0.0f, 330.0f))}) {
        const Vec2 along = Normalize(right - left);
        List<Pontoon>& marina = waterfront.marinas.Add({});
        for (float passed = 0.0f; passed < Distance(left, right); passed += kPontoonSpacing) {
            // Turns the direction a quarter to the left's opposite hand, out to sea: westwards
            // along the south quay gives south. Swapping left and right would send the pontoons
            // inland.
            marina.Add({left + along * passed, {-along.y, along.x}});
        }
    }
    waterfront.moleRoot = low - 4.0f;
    waterfront.lighthouse = low - Vec2(50.0f, 90.0f);
}

}  // namespace

CityLayout::CityLayout(const CityPlan& source)
    : plan(source),
      grid{Vec2(0.0f), PointOf({source.Columns(), source.Rows()})},
      limits{grid.min - kQuayWidth, grid.max + kSetBack} {
    // Signals need the junctions and streets, and the waterfront needs the blocks and the hotel,
    // so the order of these calls matters.
    LayStreets(*this);
    LayBlocks(*this);
    LaySignalsAndTunnel(*this);
    for (const Block& block : blocks) {
        if (block.district == District::Hotel) LayHotel(*this, block.bounds.min);
        if (block.district == District::DriftLot) LayDriftLot(*this, block);
    }
    LayWaterfront(*this);
    for (const Vec2 corner : plan.benchmarkRoute) benchmarkRoute.Add(OnGround(corner * kJunctionSpacing));
    PlaceFurniture(*this);
}

const CityLayout& CityLayout::Current() {
    static PerRun<std::optional<CityLayout>> current;
    // Built at the first call and then shared. The loaded plan is dereferenced at once, so a
    // CityPlan asset has to exist.
    if (!*current) current->emplace(*assets::LoadFirst<CityPlan>());
    return **current;
}

const Block* CityLayout::BlockAt(const Vec3& point) const {
    // Bounds reach to the streets' centre lines, so a point on a road belongs to the block on its
    // side. Beyond the blocks, as on the quay, the answer is null.
    return blocks.Find([&](const Block& block) { return block.bounds.Contains(GroundPoint(point)); });
}

Rect CityLayout::RoadOf(const Street& street) const {
    // Relies on streets running from their lower end, which keeps the rectangle's corners in
    // order. It also grows past both junctions by half a road.
    return Grown({GroundPoint(junctions[street.from].position), GroundPoint(junctions[street.to].position)}, kHalfRoad);
}

const CityPlace& CityLayout::Viewpoint(std::string_view name) const {
    const CityPlace* found = plan.viewpoints.Find([&](const CityPlace& place) { return place.name == name; });
    // An unknown name throws, so callers needn't check for null.
    if (!found) throw std::invalid_argument(fmt::format("The city has no viewpoint \"{}\"", name));
    return *found;
}
