/*
 * Draws the hotel block from the rectangles in site.layout.hotel: the building, its canopy and
 * doors, the service wing and the grounds. DrawHotel runs the helpers, which write straight into
 * the site's shared mesh builders, lights and solids; the one value handed back is the roof height
 * from DrawWing. Brush sets the surface and colour for the shapes that follow on the same builder,
 * so the order of lines within a helper matters. Several helpers draw from site.rng, so an added
 * or moved call changes the random values used after it.
 */
#include "art/city/districts/districts.hpp"

namespace city {
namespace {

using namespace box_faces;

constexpr Color kFacade = Color::Hex(0xF2E3C8);
constexpr Color kLivery = Color::Hex(0x14555A);
constexpr Color kGold = Color::Hex(0xFFC866);
constexpr float kLobby = 6.0f;
// Metres. With kLobby it fixes the eaves: 6.0 + 3.3 * 5 = 22.5 for the side wings and 6.0 + 3.3 *
// 8 = 32.4 for the tower.
constexpr float kStorey = 3.3f;
constexpr float kHalfTower = 10.0f;
constexpr float kCanopy = 5.0f;

/// Bedrooms over the lobby, under a cornice and a copper roof. Gives the height of the cornice's top.
float DrawWing(Site& site, const Rect& area, int storeys) {
    const Outline outline = OutlineOf(area);
    const float eaves = kLobby + kStorey * static_cast<float>(storeys);
    MeshBuilder& mesh = site.buildings.At(OnGround(area.Center()));
    Storeys(Brush(mesh, Surface::Windows, kFacade, {0.5f, 0.62f, site.rng.Range(0, 200), 0.55f}), outline, kLobby,
            storeys, kStorey, 3.0f);
    Brush(mesh, Surface::Plain, kTrim, NightGlow(0.45f));
    // The cornice is 0.8 high, which is why the copper roof starts, and the returned height ends,
    // at eaves + 0.8. A change to one must be made in all three.
    Ledge(mesh, outline, eaves, 0.8f, 0.7f);
    Ledge(mesh, outline, eaves - kStorey - 0.1f, 0.3f, 0.3f);
    // Square piers 0.9 wide on the corners. They need no top face, because the cornice reaches out
    // 0.7 and covers their 0.45.
    for (const Vec2 corner : outline) Stand(mesh, Grown({corner, corner}, 0.45f), kLobby, eaves, kWalls);
    Taper(Brush(mesh, Surface::Plain, Color::Hex(0x4FA08F), {0.0f, 0.08f, 1.2f, -0.2f}), outline, eaves + 0.8f,
          Offset(outline, -2.5f), eaves + 4.8f);
    return eaves + 0.8f;
}

void DrawBuilding(Site& site, const Rect& building) {
    const Vec2 center = building.Center();
    // The tower stands 0.6 proud of the building at front and back, so its walls do not share a
    // plane with those of the wings beside it.
    const Rect tower{{center.x - kHalfTower, building.min.y - 0.6f}, {center.x + kHalfTower, building.max.y + 0.6f}};
    DrawWing(site, {building.min, {tower.min.x, building.max.y}}, 5);
    DrawWing(site, {{tower.max.x, building.min.y}, building.max}, 5);
    // Of the three wings, the tower's height is the one kept: 32.4 + 0.8 = 33.2. The sign, the
    // spire and the solid below all build on it.
    const float roof = DrawWing(site, tower, 8);

    const Outline outline = OutlineOf(building);
    for (size_t side = 0; side < outline.size(); ++side) {
        Front front(site, outline, side);
        Brush(front.body, Surface::Windows, kStone, {0.62f, 0.68f, 0.0f, 0.35f});
        if (side == 0) Brush(front.body, Surface::Shop, kFacade, {0.8f, front.Bays(4.0f), 1.0f, 0.0f});
        front.Face(0.0f, kLobby, {front.Bays(4.0f), 1.0f});
        front.Spill(0.0f, front.width, kWarmLight, 0.25f);
    }
    MeshBuilder& mesh = site.buildings.At(OnGround(center));
    // The band runs from 5.7 to 6.3 and so hides the joint between lobby and bedrooms at 6.0. Its
    // reach of 0.8 also covers the 0.6 by which the tower's outline overhangs the lobby.
    Ledge(Brush(mesh, Surface::Plain, kTrim, NightGlow(0.3f)), outline, kLobby - 0.3f, 0.6f, 0.8f);
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        // The placement holds while this variable lives, so each pass of the loop starts again
        // from an unturned builder.
        const auto facing = mesh.At(OnGround(center, roof + 6.4f), yaw);
        // Four flat panels, 16 wide and 8 from the centre, meet at their edges as a square box.
        // Each is centred at roof + 6.4 and 3.2 high, so its top is at roof + 8.0, where the spire
        // begins. The letters stand 0.2 in front.
        Brush(mesh, Surface::Plain, kLivery).Box({0, 0, -8.0f}, {16.0f, 3.2f, 0.0f}, kBack);
        Brush(mesh, Surface::Letters, kGold, {0.4f, 4.0f, 0.0f, 0.0f});
        site.lettering.Write(mesh, "HOTEL", {0, 0, -8.2f}, 2.1f);
    }
    Taper(Brush(mesh, Surface::Plain, Color::Hex(0x4FA08F), NightGlow(0.2f)), OutlineOf(Grown({center, center}, 8.3f)),
          roof + 8.0f, OutlineOf(Grown({center, center}, 0.1f)), roof + 14.0f);
    site.Occupy(building, roof);
}

/// It spans the forecourt, so that its columns stand clear of the asphalt.
void DrawCanopy(Site& site, const HotelLayout& hotel) {
    const float middle = hotel.building.Center().x;
    const Rect roof{{middle - kHalfTower, hotel.forecourt.min.y - 2.0f}, {middle + kHalfTower, hotel.building.min.y}};
    MeshBuilder& mesh = site.buildings.At(OnGround(roof.Center()));
    // Equal bottom and top heights with kBottom give a single flat face: the ceiling seen from
    // under the canopy.
    Stand(Brush(mesh, Surface::Masonry, kTrim, {0.12f, 0.7f, 2.0f, 2.0f}), roof, kCanopy, kCanopy, kBottom);
    Stand(Brush(mesh, Surface::Plain, kLivery), roof, kCanopy, kCanopy + 1.5f);
    Brush(mesh, Surface::Plain, kGold, {0.1f, 2.5f, 0.0f, 0.0f});
    for (const float height : {kCanopy - 0.05f, kCanopy + 1.45f})
        Stand(mesh, Grown(roof, 0.08f), height, height + 0.12f, kWalls);
    site.solids.boxes.Add({OnGround(roof.min, kCanopy), OnGround(roof.max, kCanopy + 1.5f)});
    // Columns stand 1 m inside the roof's long edges and 1 m beyond the forecourt at either end.
    // The roof starts 2 m before the forecourt, so the outer pair is still beneath it.
    for (const float x : {roof.min.x + 1.0f, roof.max.x - 1.0f}) {
        for (const float z : {hotel.forecourt.min.y - 1.0f, hotel.forecourt.max.y + 1.0f}) {
            const auto placed = mesh.At({x, 0.0f, z});
            Brush(mesh, Surface::Plain, kTrim, NightGlow(0.25f));
            // The profile is pairs of radius and height. It starts 0.1 below the ground so that no
            // gap shows at the foot. The post added to the solids has a radius of 0.5, between the
            // shaft's 0.36 to 0.42 and the foot's 0.6.
            mesh.Lathe({{0.6f, -0.1f}, {0.6f, 0.5f}, {0.42f, 0.6f}, {0.36f, kCanopy - 0.4f}, {0.6f, kCanopy}}, 10);
            site.solids.posts.Add({{x, 0.0f, z}, 0.5f});
        }
    }
    for (float x = roof.min.x + 4.0f; x < roof.max.x; x += 4.0f) {
        for (float z = roof.min.y + 3.0f; z < roof.max.y; z += 5.0f) {
            // Lamps hang 0.03 below the ceiling, as two faces at the same height would flicker
            // through each other.
            Brush(mesh, Surface::Plain, kWarmLight, {3.0f, 4.0f, 0.0f, 0.0f})
                .Box({x, kCanopy - 0.03f, z}, {0.4f, 0.0f, 0.4f}, kBottom);
        }
    }
    site.light.AddGlow(roof.min + 4.0f, roof.max - 4.0f, 12.0f, kWarmLight, 0.5f);
    const Outline outline = OutlineOf(roof);
    // Three sides carry the name at the middle of the 1.5 m high band. The remaining one ends
    // against the building's front wall.
    for (const size_t side : {0, 1, 3}) {
        Front front(site, outline, side);
        front.Sign(site.layout.plan.hotelName, {front.width / 2.0f, kCanopy + 0.75f, 0.0f}, 0.9f, 17.0f, kGold, 3.5f);
    }
    Cover(Brush(site.details.At(hotel.entrance.position), Surface::Gravel, Color::Hex(0xA3232F)),
          {{middle - 1.8f, hotel.forecourt.max.y}, {middle + 1.8f, hotel.building.min.y}}, kAsphaltLevel);
}

// The points are left and right as seen by someone outside facing the wall, so their order decides
// which way the door looks. At min.y the smaller x comes first; at max.y the larger does. Local -z
// points out of the wall.
void DrawDoor(Site& site, Vec2 left, Vec2 right, std::string_view words) {
    Front front(site, left, right);
    const float middle = front.width / 2.0f;
    Brush(front.detail, Surface::Plain, kLivery).Box({middle, 1.9f, 0.0f}, {front.width, 3.8f, 0.3f}, kNoBottom);
    // The surround is 0.3 thick about the wall line, so its face is at -0.15. Glass at -0.17 and
    // words at -0.16 lie just in front of it.
    Brush(front.detail, Surface::Shop, kGold.Scaled(0.7f), {0.92f, 1.0f, 2.0f, 0.0f})
        .Panel({middle, 1.4f, -0.17f}, {front.width - 0.6f, 2.8f});
    front.Sign(words, {middle, 3.3f, -0.16f}, 0.42f, front.width - 0.5f, kGold, 3.0f);
    DrawWallLamp(front, middle, 4.2f);
}

/// Kitchens and laundry, between the building and the west street.
void DrawServiceWing(Site& site, const Rect& area) {
    constexpr float kHeight = 7.0f;
    MeshBuilder& mesh = site.buildings.At(OnGround(area.Center()));
    Storeys(Brush(mesh, Surface::Stucco, kFacade, {0.0f, 0.0f, 5.0f, 0.1f}), OutlineOf(area), 0.0f, 2, kHeight / 2.0f,
            3.4f);
    Ledge(Brush(mesh, Surface::Plain, kTrim), OutlineOf(area), kHeight, 0.4f, 0.4f);
    // The roof's upper outline is drawn in by 5 m on each side, so the area must be more than 10 m
    // wide both ways.
    Taper(Brush(mesh, Surface::Masonry, Color::Hex(0xB85A3C), {0.0f, 0.0f, 0.45f, 0.5f}), OutlineOf(Grown(area, 0.5f)),
          kHeight + 0.4f, OutlineOf(Grown(area, -5.0f)), kHeight + 3.4f);
    site.Occupy(area, kHeight);
    DrawDoor(site, {area.Center().x + 2.2f, area.max.y}, {area.Center().x - 2.2f, area.max.y}, "DELIVERIES");
}

void DrawGarden(Site& site, const Rect& area, TreeKind kind) {
    DrawLawn(site, area);
    // One tree to a cell of about 11 m, with at least one each way. An area of 30 by 8 gives
    // round(2.73) = 3 by round(0.73) = 1, and the half steps below put the trees at the middles of
    // the cells.
    const Vec2 count = glm::max(glm::round(area.Size() / 11.0f), 1.0f);
    for (float x = 0.5f; x < count.x; ++x) {
        for (float z = 0.5f; z < count.y; ++z) {
            const Vec3 spot = OnGround(area.min + area.Size() * Vec2(x, z) / count);
            site.Plant(kind, spot + OnGround(site.rng.InsideUnitCircle()), site.rng.Range(1.0f, 1.3f));
            // The bush is exactly 2.8 from the spot and the tree at most 1 from it, so at least
            // 1.8 m lies between them.
            site.Plant(TreeKind::Bush, spot + OnGround(Normalize(site.rng.InsideUnitCircle()) * 2.8f));
        }
    }
}

void DrawGrounds(Site& site, const Rect& plot, const HotelLayout& hotel) {
    for (const Rect& wall : WallsAround(site.layout, plot, 1.0f)) DrawHedge(site, wall);
    const Rect& court = hotel.forecourt;
    const Rect& park = hotel.carPark;
    const float middle = court.Center().x;
    // Width kept free of planting at both ends of the forecourt: the drive and 1 m to spare.
    const float way = hotel.drive.Size().x + 1.0f;
    DrawGarden(site, {{court.min.x + way, plot.min.y + 1.0f}, {middle - 11.0f, court.min.y - 1.0f}}, TreeKind::Palm);
    DrawGarden(site, {{middle + 11.0f, plot.min.y + 1.0f}, {court.max.x - way, court.min.y - 1.0f}}, TreeKind::Palm);
    DrawFountain(site, {middle, 0.0f, plot.min.y + 7.5f}, 4.5f);
    DrawGarden(site, {plot.min + 1.0f, {court.min.x - 1.0f, hotel.building.min.y - 2.0f}}, TreeKind::Palm);
    DrawGarden(site, {{court.max.x + 1.0f, plot.min.y + 1.0f}, {plot.max.x - 1.0f, park.min.y - 1.0f}}, TreeKind::Palm);
    DrawGarden(site, {{plot.min.x + 1.0f, hotel.serviceYard.max.y + 1.0f}, {park.min.x - 1.0f, plot.max.y - 1.0f}},
               TreeKind::Blossom);

    for (const float x : {-38.0f, -20.0f, 20.0f, 31.0f}) DrawGlobeLamp(site, {middle + x, 0.0f, court.max.y + 1.0f});
    for (const float x : {-32.0f, 32.0f}) DrawGlobeLamp(site, {middle + x, 0.0f, plot.min.y + 2.5f});
    DrawGlobeLamp(site, {hotel.drive.max.x + 0.7f, 0.0f, hotel.drive.Center().y});
    for (const float x : {-25.0f, -14.0f, 14.0f, 25.0f})
        site.Plant(TreeKind::Cypress, {middle + x, 0.0f, hotel.building.min.y - 2.0f}, 0.7f);
    for (const float share : {0.08f, 0.38f, 0.65f, 0.92f}) {
        const float x = Lerp(park.min.x, park.max.x, share);
        for (const float side : {-1.0f, 1.0f}) {
            // The lamps stand 0.9 outside the car park's two long edges. Taking side * 14 away
            // from z aims them back across it, to 13.1 m inside the edge.
            const float z = park.Center().y + side * (park.Size().y / 2.0f + 0.9f);
            DrawFloodlight(site, {x, 0.0f, z}, {x, z - side * 14.0f}, 28.0f, Color::Hex(0xFFE9CC));
        }
    }
    DrawFloodlight(site, OnGround({hotel.serviceYard.Center().x, hotel.serviceYard.max.y + 0.7f}),
                   hotel.serviceYard.Center(), 24.0f, Color::Hex(0xFFE9CC));

    // A line around the car park, and the way to it.
    MeshBuilder& paint = Brush(site.ground.At(OnGround(park.Center())), Surface::Paint, kRoadPaint);
    // One strip 0.15 deep, from 0.6 to 0.45 inside the edge at max.y.
    Cover(paint, {{park.min.x + 0.5f, park.max.y - 0.6f}, park.max - 0.45f}, kPaintLevel);
    const Vec3 words = OnGround(hotel.drive.Center(), kPaintLevel);
    // The quarter turn lays the upright letters on their backs with their tops towards +z. Scaling
    // their height by 2 stretches them along the ground, so that they read from a low viewpoint.
    const auto lying = paint.At(words, FromEuler(90.0f, 0.0f, 0.0f), {1.0f, 2.0f, 1.0f});
    site.lettering.Write(Brush(paint, Surface::Letters, kRoadPaint), "PARKING", {}, 1.3f);
}

}  // namespace

void DrawHotel(Site& site, const Block& block) {
    const HotelLayout& hotel = site.layout.hotel;
    const Rect& building = hotel.building;
    DrawBuilding(site, building);
    DrawCanopy(site, hotel);
    const float front = hotel.entrance.position.x, back = hotel.backDoor.position.x;
    DrawDoor(site, {front - 2.0f, building.min.y}, {front + 2.0f, building.min.y}, "WELCOME");
    DrawDoor(site, {back + 1.6f, building.max.y}, {back - 1.6f, building.max.y}, "STAFF");
    DrawServiceWing(site,
                    {{block.Plot().min.x + 4.0f, building.min.y + 4.0f}, {building.min.x, building.max.y + 2.0f}});
    DrawGrounds(site, block.Plot(), hotel);
}

}  // namespace city
