/*
 * Covers three parts of the car that keep other objects in step with a choice: the checker that
 * marks one encounter point as the closest, the livery that swaps materials on body parts, and the
 * switch between steering schemes. Each test spawns the component with its references already
 * filled in, changes one input and reads the result from the objects it governs.
 */
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/encounters/points/encounter_interaction_point_base.hpp"
#include "game/vehicle/checkers/encounter_checker.hpp"
#include "game/vehicle/effects/livery.hpp"
#include "game/vehicle/player/dashboard.hpp"
#include "kits/car/car_settings.hpp"
#include "support/engine_test.hpp"

using testing::ElementsAre;

namespace {

using CarComponents = EngineTest;

TEST_F(CarComponents, TheNearestEncounterKeepsItsMarkUntilANearerOneComesOrTheCarGoes) {
    const auto addPoint = [](float distance) -> EncounterInteractionPointBase& {
        return Spawn<EncounterInteractionPointBase>([distance](auto& point) {
            point.Owner().SetLayer(layers::kEncounterPoint);
            // The word template is needed because point is a generic parameter, so its type is not
            // known when the lambda is parsed.
            point.Owner().template Add<SphereCollider>().isTrigger = true;
            point.currentDistance = distance;
        });
    };
    auto& far = addPoint(80.0f);
    auto& near = addPoint(30.0f);
    const auto marks = [&] { return std::vector{near.isThisTheClosest, far.isThisTheClosest}; };
    auto& checker = Spawn<EncounterChecker>();
    Step();
    EXPECT_THAT(marks(), ElementsAre(true, false));

    // Only the object moves; currentDistance still says 30. The mark stays, as the checker
    // compares that figure and not the positions. Once it reads 600, the other point with its 80
    // is nearer.
    near.GetTransform().SetPosition(kRight * 600.0f);
    Step();
    EXPECT_THAT(marks(), ElementsAre(true, false));
    near.currentDistance = 600.0f;
    Step();
    EXPECT_THAT(marks(), ElementsAre(false, true));
    // The marks are cleared by the deactivation itself, with no frame in between.
    checker.Owner().SetActive(false);
    EXPECT_THAT(marks(), ElementsAre(false, false));
}

TEST_F(CarComponents, ALiveryReplacesThePaintAndLeavesTheGlass) {
    const MaterialPtr paint = Material::Paint(kWhite);
    const MaterialPtr stripes = Material::Matte();
    const MaterialPtr glass = Material::Glass();
    auto& body = SceneObject::Create("Body").Add<MeshRenderer>(nullptr, paint);
    // The door carries an instance of the paint, not the paint itself, and in the second slot. The
    // livery must still know it as paint and keep the order of the slots.
    auto& door = SceneObject::Create("Door").Add<MeshRenderer>(nullptr, std::vector{glass, paint->Instance()});
    auto& livery = Spawn<BMWGTRM3>([&](BMWGTRM3& made) {
        made.NFSMaterial = stripes;
        made.normalMaterial = paint;
        made.bodyParts = {body.Owner()};
        made.doorParts = {door.Owner()};
    });
    EXPECT_THAT(body.materials, ElementsAre(stripes));
    EXPECT_THAT(door.materials, ElementsAre(glass, stripes));
    livery.SwitchToDefault();
    // The way back puts in normalMaterial itself, not the instance the door began with.
    EXPECT_THAT(door.materials, ElementsAre(glass, paint));
}

TEST_F(CarComponents, TheSchemeSwitchOffersTheOtherWayOfSteering) {
    auto& switcher = Spawn<SwitcherBetweenControllers>([](SwitcherBetweenControllers& made) {
        made.streeingSwitchButton = made.Owner().AddChild("ToWheel");
        made.arrowSwitchButton = made.Owner().AddChild("ToArrows");
    });
    Step();
    // The button for the scheme already in use is hidden, so at the start only the one to the
    // wheel is offered.
    EXPECT_FALSE(switcher.arrowSwitchButton->IsActive());
    switcher.SwitchToSteering();
    EXPECT_EQ(CarSettings::Get().touchScheme, TouchScheme::SteeringWheel);
    EXPECT_TRUE(switcher.arrowSwitchButton->IsActive());
    EXPECT_FALSE(switcher.streeingSwitchButton->IsActive());
}

}  // namespace
