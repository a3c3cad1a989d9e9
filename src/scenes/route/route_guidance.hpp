#pragma once

struct CityLayout;

/// The city's road grid, and the guidance that shows the way over it to the hotel's car park while the player drives
/// a car there or runs a checkpoint course: a route that flows out along the roads from the car, in arrows on the road
/// that fade behind it.
void BuildRouteGuidance(const CityLayout& layout);
