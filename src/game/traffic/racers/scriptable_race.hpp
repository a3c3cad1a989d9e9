#pragma once

#include "engine/assets/data_asset.hpp"
#include "engine/core/random.hpp"

/// Top speeds in km/h to choose a racer's from, by difficulty.
class ScriptableRace final : public DataAsset {
public:
    static constexpr std::string_view kAddress = "RaceCarType";
    List<float> easy{70.0f, 75.0f, 80.0f, 90.0f};
    List<float> normal{140.0f, 105.0f, 110.0f, 120.0f};
    List<float> hard{220.0f, 160.0f, 180.0f, 200.0f};

    FIELDS(easy, normal, hard)

    static Ref<ScriptableRace> Instance() { return assets::Load<ScriptableRace>(kAddress); }
    /// One of them at random.
    static float CarSpeed(const List<float>& speeds) { return speeds[Random().Range(0, speeds.Count())]; }
};
