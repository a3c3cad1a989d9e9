/*
 * Checks the numbers behind the telemetry displays: the g-force computed from successive speeds,
 * and the graphs that sample the player's car. Cars reach the graphs through the shared
 * VehicleRegistry, so registering another car is what makes the graphs change over. The graph test
 * registers one car before the graphs exist and a second while they run, which covers both ways of
 * learning about a car. Steps between the two let the graphs sample and redraw before their arrays
 * are read.
 */
#include "engine/canvas/graphic.hpp"
#include "engine/canvas/label.hpp"
#include "game/devtools/telemetry/graphs.hpp"
#include "game/devtools/telemetry/ui_telemetry.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/car/chassis.hpp"
#include "kits/car/vehicle_registry.hpp"
#include "support/engine_test.hpp"

#include <algorithm>

namespace {

class TelemetryTest : public EngineTest {
protected:
    /// A new car, which the player then drives.
    static Ref<CarController> NewPlayerCar() {
        CarController* car = nullptr;
        Build([&] { car = &BuildChassis(SceneObject::Create("Car"), {}).car; });
        VehicleRegistry::Get().RegisterPlayer(*car);
        return *car;
    }
};

// GForce keeps the speed and result of the previous call, so the order of the two calls matters
// and each case needs a panel of its own.
TEST_F(TelemetryTest, TheGForceIsTheChangeOfSpeedInGravitiesSmoothedOnlyWhenAsked) {
    struct Case {
        bool smoothed;
        float weight;
        float second;  ///< The g of the second step, after a first of 1 g.
    };
    // The speed first rises by 4.905 in half a second, which is 9.81 or 1 g, then by 9.81 in half
    // a second, which is 2 g. With a weight of 0.5 the first result is 0.5 and the second 0.5 * 2
    // + 0.5 * 0.5 = 1.25. Weight 1 ignores the past, and without smoothing the weight is not used.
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

TEST_F(TelemetryTest, EachGraphFollowsTheCarThePlayerTakesAndStartsOverInItsOwnColour) {
    const Ref<CarController> first = NewPlayerCar();
    auto& rpm = Spawn<RPMGraph>([](RPMGraph& made) { made.m_RPMImage = Spawn<Drawing>(); });
    auto& peak = Spawn<WheelCurve>([](WheelCurve& made) {
        made.wheelType = WheelType::BL;
        made.m_RPMImage = Spawn<Drawing>();
        made.extremumValue = Spawn<Label>();
        made.extremumSlip = Spawn<Label>();
    });
    // Switched on with a car already taken, every graph shows that car at once.
    auto& curve = Spawn<StaticWheelCurve>([](StaticWheelCurve& made) {
        made.wheelType = WheelType::FL;
        made.m_RPMImage = Spawn<Drawing>();
    });
    Step(3);
    EXPECT_EQ(rpm.playerCar, first);
    EXPECT_EQ(peak.WeelCollider, first->RearLeftWheelCollider);
    EXPECT_EQ(curve.WeelCollider, first->FrontLeftWheelCollider);
    EXPECT_GT(*std::ranges::max_element(curve.RPMCounter.ShaderArrayValues), 0.0f) << "the curve is drawn";
    // The newest sample is at the back of the array. For this graph it is the peak sideways
    // friction of the rear left wheel, matching the BL chosen above.
    EXPECT_EQ(peak.m_RPMArray.back(), first->RearLeftWheelCollider->wheelCollider.sidewaysFriction.extremumValue);
    // Finding the text at position 0 is a test of the prefix, so the number after it is left open.
    EXPECT_EQ(peak.extremumValue->text.rfind("EV : ", 0), 0u);

    // The graphs are already running now, so they have to drop the first car's wheels and take
    // those of the new one.
    const Ref<CarController> second = NewPlayerCar();
    Step();
    EXPECT_EQ(rpm.playerCar, second);
    EXPECT_EQ(peak.WeelCollider, second->RearLeftWheelCollider);
    EXPECT_EQ(curve.WeelCollider, second->FrontLeftWheelCollider);
    for (const UIValuesGraphBase* graph :
         {static_cast<UIValuesGraphBase*>(&rpm), static_cast<UIValuesGraphBase*>(&peak),
          static_cast<UIValuesGraphBase*>(&curve)}) {
        // Both the samples and the values handed to the shader must be 150 long after the change
        // of car, so starting over may neither leave an array empty nor append to it.
        EXPECT_EQ(graph->m_RPMArray.size(), 150u);
        EXPECT_EQ(graph->RPMCounter.ShaderArrayValues.size(), 150u);
        EXPECT_EQ(graph->RPMCounter.Image, graph->m_RPMImage);
    }
    EXPECT_EQ(rpm.RPMCounter.GoodColor, kWhite);
    EXPECT_EQ(peak.RPMCounter.CriticalColor, kWhite);
    EXPECT_EQ(curve.RPMCounter.GoodColor, (Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(curve.RPMCounter.ShaderArrayValues.front(), 0.0f);  // The curve starts at no slip and no grip.
}

}  // namespace
