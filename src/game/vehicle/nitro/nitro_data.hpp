#pragma once

#include "engine/assets/data_asset.hpp"

/// One car's nitro tank.
class NitroDataScriptable final : public DataAsset {
public:
    float maxNitro = 100.0f;    ///< The tank starts with this much.
    float consumption = 25.0f;  ///< Used in a second of boost.
    float nitroGain = 0.1f;     ///< Gained for each point that a stunt scores.

    FIELDS(AtLeast(maxNitro, 1), AtLeast(consumption, 0), AtLeast(nitroGain, 0))
};
