#include "scenes/cars/drivable_cars.hpp"

#include "engine/render/mesh_builder.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/core/layers.hpp"
#include "game/core/tags.hpp"
#include "game/garage/cars/car_catalogue.hpp"
#include "game/garage/cars/car_info.hpp"
#include "game/modes/parking/car_id.hpp"
#include "game/vehicle/hits/damage_counter.hpp"
#include "game/vehicle/hits/damage_indicator.hpp"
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
#include "scenes/sound/scene_sound.hpp"

namespace {

/// What the player can get into and drive.
Chassis AddMechanics(SceneObject& root, const CarTuning& tuning) {
    root.tag = tags::kPlayer;
    root.SetLayer(layers::kVehicle);
    const auto addWheel = [](SceneObject& object) -> CarWheel& { return object.Add<WheelColiderController>(); };
    const Chassis chassis = BuildChassis(root, tuning, {tags::kPlayerColliderName, tags::kCar, addWheel});
    root.Add<WheelsFrictionsCurveController>();
    root.Add<EnterableVehicle>();
    root.Add<CarId>();
    root.Add<PlayerCarHandler>();
    root.Add<DamageCounter>();
    return chassis;
}

/// What is seen and heard of it. It comes after whatever writes over the car's inputs, and so shows the outcome.
void AddLooks(const Chassis& chassis, const CarTuning& tuning, RES2SoundVersion engine) {
    MeshBuilder body;
    body.BevelBox(kUp * tuning.size.y / 2.0f, tuning.size - kUp * tuning.groundClearance, 0.2f);
    chassis.model.Add<MeshRenderer>(body.Build(), Material::Paint(Color::Hex(0xFFB020)));
    TyreEffects::AddTo(chassis.car);
    CarExhaust::AddTo(chassis.model.AddChild("Pipe", {0.5f, 0.3f, -tuning.size.z / 2.0f}, FromYaw(180.0f)));
    AddCarSound(chassis.car.Owner(), engine);
}

}  // namespace

void BuildOwnCar(SceneObject& root, const CarTuningAsset& tuning, RES2SoundVersion engine) {
    const Chassis chassis = AddMechanics(root, tuning);
    root.Add<CarsAttributesController>().carUpgrades = root.Get<CarInfo>()->carData->carUpgrades;
    root.Add<SideWayHelper>();
    root.Add<Nitro>();
    root.Add<DamageIndicator>().tagsCanDamagePlayer = {tags::kCar};
    AddLooks(chassis, tuning, engine);
}

void BuildGuestCar(SceneObject& root, const CarTuningAsset& tuning, RES2SoundVersion engine) {
    const Chassis chassis = AddMechanics(root, tuning);
    chassis.car.useNOS = false;
    AddLooks(chassis, tuning, engine);
}
