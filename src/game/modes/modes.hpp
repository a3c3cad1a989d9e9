#pragma once

#include "game/modes/mode_base.hpp"

/// Valet levels: walk to a guest's car, drive it to the car park, park it and walk back.
class QuaystrideMode final : public WithModeEvents<QuaystrideMode, ModeBase> {};

/// Parking levels, played from inside the cars.
class ParkingMode final : public WithModeEvents<ParkingMode, ModeBase> {};

/// The open city.
class FreeRoamingMode final : public WithModeEvents<FreeRoamingMode, ModeBase> {};
