#pragma once

#include "scenes/city/city.hpp"

/// Lights the city by that time of day, and switches it to night for each encounter and back after it.
CityPresets AddDayAndNight(const CityScene& city, TimeOfDay time);
