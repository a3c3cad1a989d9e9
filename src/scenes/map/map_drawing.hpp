#pragma once

#include "kits/minimap/map_drawing.hpp"

#include <memory>

struct CityLayout;

/// The city seen from above, as the map paints it: land, blocks by district, yards and streets, made from its layout.
std::shared_ptr<const minimap::MapDrawing> MakeMapDrawing(const CityLayout& layout);
