#pragma once

struct HotelLayout;
struct Hud;

/// The mission, the bays' managers, the car park's trigger, the level's clock and end, and the tutorial's view: what
/// the valet and parking levels add to the hotel.
void BuildLevelSystems(const Hud& hud, const HotelLayout& hotel);
