#pragma once

#include "art/city/buildings/shapes.hpp"

namespace city {

/// The ground of one building in a row: a rectangle, or on a corner a rectangle with that corner cut off.
struct Lot {
    Outline outline;
    size_t fronts = 1;  ///< Its first sides, which face the street.

    bool IsCorner() const { return fronts > 1; }
};

/// Draws one building, but does not make it solid.
using BuildingMaker = void (*)(Site& site, const Lot& lot);

/// Pastel stucco under a pitched roof.
void DrawTownHouse(Site& site, const Lot& lot);
/// Brick or concrete, five to nine storeys, with a flat roof.
void DrawApartments(Site& site, const Lot& lot);
/// A steel shed, or on a corner a brick store.
void DrawWarehouse(Site& site, const Lot& lot);

/// Buildings of about that width, shoulder to shoulder between two points as seen from the street.
void DrawRow(Site& site, Vec2 left, Vec2 right, float width, BuildingMaker maker);
/// A solid ring of buildings around a block.
void DrawTerraces(Site& site, const Block& block, float width, BuildingMaker maker);
/// Glass towers on a podium that fills a block.
void DrawTowers(Site& site, const Block& block);

}  // namespace city
