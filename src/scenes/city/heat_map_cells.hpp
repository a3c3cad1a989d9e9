#pragma once

#include <string>

struct CityLayout;

/// Covers the city with the heat map's cells, so that every street the player drives into is counted under that map's
/// name in the online store.
void BuildHeatMap(const CityLayout& layout, std::string mapName);
