/*
 * Lines both pavements of each street outside the tunnel with lamps, benches, trees or goods, then
 * sets out the cones of the drift lot. Positions are measured along and across from the junction
 * behind, and whatever would stand in a gate is left out. One generator, seeded by the plan,
 * serves the streets in turn, so an added or removed draw changes the furniture of the streets
 * after it. Junctions, streets, blocks, gates and the drift lot must be in the layout beforehand.
 */
#include "art/city/plan/furniture.hpp"

#include "art/city/plan/city_layout.hpp"
#include "engine/core/random.hpp"

namespace city {
namespace {

// Metres from the centre line.
constexpr float kKerbside = 5.9f;
constexpr float kTreeLine = 6.7f;
constexpr float kWallside = 8.9f;

// Metres from the junction behind. The other side of the street mirrors them, which staggers the lamps.
constexpr float kLampStations[] = {17.0f, 50.0f};
constexpr float kTreeStations[] = {27.0f, 41.0f, 57.0f};
constexpr float kBinStation = 21.0f;
constexpr float kBenchStation = 34.0f;
constexpr float kHydrantStation = 61.5f;
constexpr float kWorksStation = 44.0f;

/// The pavement on the right of one lane.
class Pavement {
public:
    Pavement(CityLayout& layout, const Vec3& from, const Vec3& to)
        : layout(layout), start(from), ahead(Normalize(to - from)) {}

    void Furnish(Rng& rng) {
        // Looks 40 m along and 10 m to each side. Beyond the outermost streets there is no block,
        // so such a pavement takes its style from across the road; one of the two sides must have
        // a block.
        const Block* block = layout.BlockAt(At(kJunctionSpacing / 2.0f, kBuildingLine));
        const Block* opposite = layout.BlockAt(At(kJunctionSpacing / 2.0f, -kBuildingLine));
        const District district = (block ? block : opposite)->district;
        const bool old = district == District::OldTown || district == District::Square || district == District::Park;
        const bool working =
            district == District::Warehouses || district == District::Containers || district == District::DriftLot;

        // On an 80 m street the lamps stand at 17 and 50 m on one side and, measured from the same
        // junction, at 30 and 63 m on the other.
        for (const float station : kLampStations)
            Put(old ? PropKind::Lantern : PropKind::StreetLamp, station, kKerbside);
        if (rng.Chance(0.4f)) Put(PropKind::Hydrant, kHydrantStation, kKerbside);
        if (working) return StackGoods(rng);

        if (rng.Chance(0.6f)) Put(PropKind::Bin, kBinStation, kKerbside + 0.2f);
        if (rng.Chance(0.5f)) Put(PropKind::Bench, kBenchStation, kTreeLine + 0.4f);
        // The cones of the works reach from 39.6 to 47 m, across the tree station at 41, so a
        // dug-up pavement gets no trees. A bin or bench already put down stays.
        if (rng.Chance(0.08f)) return DigUp();
        // The first two tests settle the matter without a draw; elsewhere trees come with odds of
        // 0.3 in the old town and 0.6 in other districts.
        if (!block || district == District::Hotel || rng.Chance(district == District::OldTown ? 0.3f : 0.6f))
            PlantTrees();
    }

private:
    // Heading north (+z) from the origin, 17 along and 5.9 across is (5.9, 0, 17). A negative
    // `across` lands on the other side of the street.
    Vec3 At(float along, float across) const { return start + ahead * along + RightOf(ahead) * across; }

    bool BlocksAGate(const Vec3& point) const {
        return std::ranges::any_of(layout.gates,
                                   [&](const Rect& gate) { return Grown(gate, 1.5f).Contains(GroundPoint(point)); });
    }

    /// Facing the road.
    void Put(PropKind kind, float along, float across, float turn = 0.0f) {
        const Vec3 point = At(along, across);
        // Callers have made their draws by now, so a piece dropped at a gate does not shift the
        // random sequence for later ones.
        if (!BlocksAGate(point)) layout.props.Add({kind, point, YawOf(-RightOf(ahead)) + turn});
    }

    void PlantTrees() {
        for (const float station : kTreeStations) {
            if (!BlocksAGate(At(station, kTreeLine))) layout.streetTrees.Add(At(station, kTreeLine));
        }
    }

    void DigUp() {
        for (const float along : {-1.1f, 1.1f}) Put(PropKind::Fence, kWorksStation + along, kKerbside + 0.5f);
        for (const float along : {-4.4f, -3.0f, 3.0f}) Put(PropKind::Cone, kWorksStation + along, kKerbside);
    }

    void StackGoods(Rng& rng) {
        const float station = rng.Range(kBinStation, kWorksStation);
        const PropKind kind = rng.Chance(0.5f) ? PropKind::Barrel : PropKind::Crate;
        for (int i = rng.Range(0, 4); i > 0; --i) {
            // Counting down to 1 keeps the first piece 1.5 m past the station: three goods from 30
            // m stand at 34.5, 33 and 31.5.
            Put(kind, station + 1.5f * static_cast<float>(i), kWallside - rng.Value(), rng.Range(0.0f, 90.0f));
        }
    }

    CityLayout& layout;
    Vec3 start;
    Vec3 ahead;
};

/// Two rings of cones to draw a figure of eight around.
void MarkDriftLot(CityLayout& layout) {
    constexpr int kCones = 6;
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 center = OnGround(layout.driftLot.Center() + Vec2(side * kDriftPivotOffset, 0.0f));
        for (int i = 0; i < kCones; ++i) {
            const float yaw = 360.0f * static_cast<float>(i) / kCones;
            layout.props.Add({PropKind::Cone, center + FromYaw(yaw) * kForward * 3.0f, yaw});
        }
    }
}

}  // namespace

void PlaceFurniture(CityLayout& layout) {
    Rng rng(layout.plan.seed);
    for (const Street& street : layout.streets) {
        if (street.inTunnel) continue;
        const Vec3 from = layout.junctions[street.from].position;
        const Vec3 to = layout.junctions[street.to].position;
        Pavement(layout, from, to).Furnish(rng);
        // With the ends swapped, the right-hand side is the other pavement.
        Pavement(layout, to, from).Furnish(rng);
    }
    MarkDriftLot(layout);
}

}  // namespace city
