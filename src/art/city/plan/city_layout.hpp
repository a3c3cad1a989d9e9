#pragma once

#include "art/city/plan/city_plan.hpp"
#include "art/props/prop_kind.hpp"

/// The measures that all streets share, in metres. The bot drivers are tuned to them. Points given as a Vec2, and
/// rectangles, are the world's (x, z); all ground is at height 0.
namespace city {

inline constexpr float kJunctionSpacing = 80.0f;
inline constexpr float kHalfRoad = 5.0f;
inline constexpr float kLaneOffset = 2.5f;     ///< From the centre line to the middle of a lane; traffic keeps right.
inline constexpr float kBuildingLine = 10.0f;  ///< From the centre line to the house fronts.
inline constexpr float kCornerClearance = 14.0f;  ///< Nothing solid stands this near to both centre lines.
/// How far back a block's corners are cut along each front, to keep out of that clear space.
inline constexpr float kCornerCut = 8.5f;
/// From the centre line to a merged block, which has side streets running up against it and so keeps further back.
inline constexpr float kSetBack = 15.0f;
inline constexpr float kDriftPivotOffset = 24.0f;  ///< From the middle of the drift lot to each ring of cones.
inline constexpr float kTileSize = 20.0f;          ///< Of the road grid. Tiles are centred on its multiples.

inline Vec3 OnGround(Vec2 point, float height = 0.0f) { return {point.x, height, point.y}; }
inline Vec2 GroundPoint(const Vec3& point) { return {point.x, point.z}; }
/// The level direction to the right of one.
inline Vec3 RightOf(const Vec3& direction) { return {direction.z, 0.0f, -direction.x}; }
inline Rect Grown(const Rect& rect, float margin) { return {rect.min - margin, rect.max + margin}; }

}  // namespace city

struct Junction {
    Vec3 position;
    List<int> neighbours;   ///< The junctions one street away: two to four, clockwise from north.
    bool isCorner = false;  ///< Some way through it turns. False where a street just runs on past a merged block.

    bool HasSignals() const { return neighbours.Count() > 2; }
};

/// One lane each way between two neighbouring junctions. `to` lies north or east of `from`.
struct Street {
    int from = 0;
    int to = 0;
    bool inTunnel = false;
};

struct Block {
    District district = District::Midtown;
    Rect bounds;  ///< Between the centre lines of the streets around it.

    bool IsMerged() const { return bounds.Size() != Vec2(city::kJunctionSpacing); }
    /// What lies behind the pavements.
    Rect Plot() const { return city::Grown(bounds, IsMerged() ? -city::kSetBack : -city::kBuildingLine); }
};

/// The post for the traffic that comes from one junction to the next. It stands on that traffic's right.
struct SignalPost {
    int junction = 0;
    int comingFrom = 0;
    Vec3 position;
    float yaw = 0.0f;  ///< The heading of that traffic.
};

struct PropPlacement {
    PropKind kind = PropKind::Cone;
    Vec3 position;  ///< Of its foot.
    float yaw = 0.0f;
};

struct HotelLayout {
    Rect building;
    Rect forecourt;      ///< Along the front and under the canopy. A way from the seafront leads to each end.
    Rect drive;          ///< From the forecourt's east end, past the building, to the car park.
    Rect carPark;        ///< Bare, level asphalt with nothing standing on it: the levels bring their own bays.
    Rect serviceYard;    ///< Behind the building, between the car park and the west gate. Clear as well.
    CityPlace entrance;  ///< On foot, before the front door, facing the guest's car.
    CityPlace guestCar;  ///< Under the canopy, facing the drive.
    CityPlace backDoor;  ///< Just outside the staff door, facing the car park.
    /// The middles of the road grid's tiles within the grounds. Wherever two tiles touch, these or a street's, a car
    /// can drive from the one to the other.
    List<Vec3> tiles;
    Vec3 parkingTile;  ///< One of them, in the car park.
};

/// A pontoon of a marina: a walkway from the quay's edge straight out to sea, with yachts moored along it.
struct Pontoon {
    Vec2 root;  ///< On the quay's edge.
    Vec2 out;   ///< The way out to sea, of unit length.
    static constexpr float kLength = 34.0f;
    static constexpr float kWidth = 2.2f;
};

/// What stands in the sea off the railings. No car goes there, but the map and the skyline show it.
struct WaterfrontLayout {
    Rect berth;     ///< The cargo pier off the docks, with its cranes. It runs on past the city's east end.
    Vec2 pierRoot;  ///< Where the pleasure pier leaves the south railing.
    Rect pierWalk;  ///< The pleasure pier's deck, out to the middle of its head.
    Rect pierHead;  ///< The deck at its end, where the big wheel turns.
    List<List<Pontoon>> marinas;
    Vec2 moleRoot;    ///< The breakwater off the south-west corner.
    Vec2 lighthouse;  ///< At the breakwater's head.
};

/// Where everything in the city is. Meshes, colliders, the road graphs and the map are all made from this.
struct CityLayout {
    explicit CityLayout(const CityPlan& source);

    /// Of the plan in content/, made once a run. Throws when there is no plan.
    static const CityLayout& Current();

    /// The block whose bounds hold that point; null outside the outermost streets.
    const Block* BlockAt(const Vec3& point) const;
    /// The asphalt of a street, the squares of both its junctions included.
    Rect RoadOf(const Street& street) const;
    /// Throws for an unknown name.
    const CityPlace& Viewpoint(std::string_view name) const;

    const CityPlan& plan;
    Rect grid;    ///< Between the centre lines of the outermost streets.
    Rect limits;  ///< Walls and railings keep everything inside this.
    List<Junction> junctions;
    List<Street> streets;
    List<Block> blocks;
    /// Open, level ground off the streets: the hotel's grounds and the drift lot.
    List<Rect> yards;
    /// The gaps in kerb and wall that lead from a street to a yard.
    List<Rect> gates;
    HotelLayout hotel;
    WaterfrontLayout waterfront;
    Rect driftLot;
    List<CityPlace> tunnelEnds;       ///< On the centre line at each mouth, facing inwards.
    Vec2 tunnelSection{14.0f, 6.0f};  ///< Its inner width and height.
    List<SignalPost> signals;
    List<PropPlacement> props;  ///< What can be knocked over, street lamps included.
    List<Vec3> streetTrees;
    List<Vec3> benchmarkRoute;  ///< The corners of a drive through every district, on the centre lines.
};
