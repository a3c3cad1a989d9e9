#pragma once

#include "engine/assets/data_asset.hpp"

enum class PoliceDifficultly { easy, normal, hard };

/// A description of a kind of patrol; no part of the game reads one yet.
class ScriptablePoice final : public DataAsset {
public:
    float MaxSpeed = 0.0f;  ///< km/h.
    PoliceDifficultly difficultly = PoliceDifficultly::easy;
    float PoliceAgration = 0.0f;

    FIELDS(MaxSpeed, difficultly, PoliceAgration)
};
