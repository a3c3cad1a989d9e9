#pragma once

#include "game/modes/mode_base.hpp"

/// The endless highway.
class LongDistanceMode final : public WithModeEvents<LongDistanceMode, ModeBase> {};
