#include "game/devtools/telemetry/ui_telemetry.hpp"
#include "support/engine_test.hpp"

namespace {

using TelemetryTest = EngineTest;

TEST_F(TelemetryTest, TheGForceIsTheChangeOfSpeedInGravitiesSmoothedOnlyWhenAsked) {
    struct Case {
        bool smoothed;
        float weight;
        float second;  ///< The g of the second step, after a first of 1 g.
    };
    for (const Case& each : {Case{false, 0.5f, 2.0f}, Case{true, 1.0f, 2.0f}, Case{true, 0.5f, 1.25f}}) {
        auto& panel = Spawn<UI_telemetry>([&](UI_telemetry& made) {
            made.KalmanIsOn = each.smoothed;
            made.kalmCoeff = each.weight;
        });
        constexpr float kStep = 0.5f;
        constexpr float kG = 9.81f;
        const float first = panel.GForce(kG * kStep, kStep);
        EXPECT_NEAR(first, each.smoothed ? each.weight : 1.0f, 1e-5f);
        EXPECT_NEAR(panel.GForce(kG * kStep * 3.0f, kStep), each.second, 1e-5f) << each.smoothed << each.weight;
    }
}

}  // namespace
