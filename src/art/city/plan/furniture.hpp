#pragma once

struct CityLayout;

namespace city {

/// Fills in the props and the street trees of a layout that is complete but for them.
void PlaceFurniture(CityLayout& layout);

}  // namespace city
