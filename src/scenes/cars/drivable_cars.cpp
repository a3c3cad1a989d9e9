#include "scenes/cars/drivable_cars.hpp"

#include "game/core/layers.hpp"
#include "game/core/tags.hpp"
#include "game/garage/cars/car_catalogue.hpp"
#include "game/garage/cars/car_info.hpp"
#include "game/modes/parking/car_id.hpp"
#include "game/traffic/racers/path_complete_counter.hpp"
#include "game/vehicle/aids/encounter_holds.hpp"
#include "game/vehicle/aids/reverse_test.hpp"
#include "game/vehicle/checkers/cops_checker.hpp"
#include "game/vehicle/checkers/encounter_checker.hpp"
#include "game/vehicle/hits/damage_counter.hpp"
#include "game/vehicle/hits/damage_indicator.hpp"
#include "game/vehicle/markers/car_pointer.hpp"
#include "game/vehicle/nitro/nitro.hpp"
#include "game/vehicle/player/cars_attributes_controller.hpp"
#include "game/vehicle/player/player_car_handler.hpp"
#include "game/vehicle/tyres/friction_curves.hpp"
#include "game/vehicle/tyres/side_way_helper.hpp"
#include "game/vehicle/tyres/wheel_colider_controller.hpp"
#include "kits/car/car_exhaust.hpp"
#include "kits/car/chassis.hpp"
#include "kits/car/enter_exit.hpp"
#include "kits/car/tyre_effects.hpp"
#include "scenes/cars/car_effects.hpp"
#include "scenes/cars/car_model.hpp"
#include "scenes/garage/garage_car.hpp"
#include "scenes/levels/markers.hpp"
#include "scenes/scoring/scoring.hpp"
#include "scenes/sound/scene_sound.hpp"

namespace {

const CarDataScriptableObject& DataOf(const SceneObject& root) { return *root.Get<CarInfo>()->carData; }

RES2SoundVersion EngineOf(CarBodyType type) {
    using enum RES2SoundVersion;
    const List<RES2SoundVersion> byBodyType{JapanV6,  GermanV6,         GermanV8Sport1, AmericanClassic1,
                                            GermanV8, AmericanV8Modern, GermanV8Sport2, BritshV12};
    return byBodyType[static_cast<int>(type)];
}

/// What the player can get into and drive.
Chassis AddMechanics(SceneObject& root) {
    const CarTuning& tuning = TuningOf(ShapeOf(DataOf(root).bodyType));
    root.tag = tags::kPlayer;
    root.SetLayer(layers::kVehicle);
    const auto addWheel = [](SceneObject& object) -> CarWheel& { return object.Add<WheelColiderController>(); };
    const Chassis chassis = BuildChassis(root, tuning, {tags::kPlayerColliderName, tags::kCar, addWheel});
    root.Add<WheelsFrictionsCurveController>();
    root.Add<EnterableVehicle>();
    root.Add<CarId>();
    root.Add<PlayerCarHandler>();
    root.Add<DamageCounter>();
    scoring::AddStuntDetectors(chassis);
    return chassis;
}

/// What is seen and heard of it. It comes after whatever writes over the car's inputs, and so shows the outcome.
CarModel AddLooks(const Chassis& chassis) {
    SceneObject& root = chassis.car.Owner();
    const CarBodyType type = DataOf(root).bodyType;
    CarModel model = AddCarModel(chassis, ShapeOf(type));
    for (const Ref<SceneObject>& pipe : model.exhausts) CarExhaust::AddTo(*pipe);
    TyreEffects::AddTo(chassis.car);
    AddHeadLamps(chassis, model);
    AddCarSound(root, EngineOf(type));
    AddImpactSparks(chassis);
    return model;
}

}  // namespace

void BuildOwnCar(SceneObject& root) {
    // Ahead of PlayerCarHandler, which must have the last word on a paused car's velocity.
    root.Add<SideWayHelper>();
    const Chassis chassis = AddMechanics(root);
    root.Add<CarsAttributesController>().carUpgrades = DataOf(root).carUpgrades;
    root.Add<Nitro>();
    root.Add<DamageIndicator>().tagsCanDamagePlayer = {tags::kCar};
    root.Add<CopsChecker>();
    root.Add<EncounterChecker>();
    root.Add<StopCarHandler>();
    root.Add<StopCrashingSound>();
    root.Add<PathCompleteCounter>();  // How much of a race it has covered.
    root.Add<ReverseTest>();

    const CarModel model = AddLooks(chassis);
    AddCustomisationViews(root, model);
    AddDrivingShadow(chassis, model);
    AddNitroTrails(model);
    AddSideSparks(chassis, model);
    AddEngineSmoke(chassis, model);
}

void BuildGuestCar(SceneObject& root) {
    const Chassis chassis = AddMechanics(root);
    chassis.car.useNOS = false;
    const CarModel model = AddLooks(chassis);
    // Over the roof, while the car waits to be fetched. The walker's camera comes within a few metres of it, where
    // one of a fixed size would fill the view and stand over the mission's line.
    root.Add<CarPointerToggle>().marker =
        AddFloatingArrow(root, kUp * (model.size.y + 0.4f), Color::Hex(0x22D3C5), 1.2f, 12.0f);
}
