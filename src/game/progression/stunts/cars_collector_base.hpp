#pragma once

#include "engine/scene/component.hpp"

/// The base of the stunt detectors on a player's car. Each raises its event with a stunt's raw score.
class CarsCollectorBase : public Component {};
