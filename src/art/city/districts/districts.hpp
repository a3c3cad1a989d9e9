#pragma once

#include "art/city/buildings/shops.hpp"
#include "art/city/streets.hpp"

namespace city {

inline constexpr float kSeaLevel = -1.6f;
inline constexpr Color kStone = Color::Hex(0xC9BBA2);
inline constexpr Vec4 kAshlar{0.0f, 0.0f, 1.4f, 0.6f};  ///< The data of a masonry wall.

// Each draws one block that is not just a ring of buildings, and makes it solid.
void DrawPark(Site& site, const Block& block);
void DrawSquare(Site& site, const Block& block);
void DrawHotel(Site& site, const Block& block);
void DrawContainerYard(Site& site, const Block& block);
void DrawDriftLot(Site& site, const Block& block);

/// All the blocks of hill, and the tunnel between them.
void DrawHill(Site& site);
/// Strings of pennants and bulbs across the streets of the old town.
void DrawFestoons(Site& site);
/// The quay wall, the sea, and the boats, piers and cranes in it.
void DrawWaterfront(Site& site);
/// A boardwalk with kiosks and tables along a stretch of the railing, from left to right as seen from the land.
void DrawPromenade(Site& site, Vec2 left, Vec2 right);
/// The pier with a big wheel, running south from the quay.
void DrawPleasurePier(Site& site, const WaterfrontLayout& waterfront);
/// The rows of buildings that close the north and the east, and the skyline and hills behind them.
void DrawOutskirts(Site& site);

// What several of them share.

/// A shipping container's paint, and the firm's name on its sides if it has one.
struct ContainerLook {
    Color paint;
    const std::string* name = nullptr;
};
ContainerLook PickContainer(Site& site, bool named);
/// One shipping container, lying along the x axis of the builder's frame, with those faces of its box.
void DrawContainer(Site& site, MeshBuilder& mesh, const Vec3& foot, const ContainerLook& look,
                   int faces = box_faces::kNoBottom);
void DrawContainer(Site& site, MeshBuilder& mesh, const Vec3& foot, bool named);
inline constexpr Vec3 kContainerSize{12.0f, 2.6f, 2.45f};

/// A round basin with two bowls, solid and lit.
void DrawFountain(Site& site, const Vec3& foot, float radius);
/// A tall mast with a bank of lamps, solid, that lights the ground around `target`.
void DrawFloodlight(Site& site, const Vec3& foot, Vec2 target, float radius, const Color& color);
/// A short post with a glowing globe, solid.
void DrawGlobeLamp(Site& site, const Vec3& foot);
void DrawLighthouse(Site& site, const Vec3& foot);
void DrawLawn(Site& site, const Rect& area);
void DrawHedge(Site& site, const Rect& area);
/// The stretches of a wall of that thickness along the inside of an area's edge that the gates leave standing.
List<Rect> WallsAround(const CityLayout& layout, const Rect& area, float thickness);

}  // namespace city
