/*
 * Assembles a garage car on a root object: chassis, model, the black-out for a locked car, and the
 * components that show its paint and body kit. The order matters, as each step uses objects made
 * by the one before. AddCustomisationViews stands apart from the rest and needs only a root and a
 * finished model.
 */
#include "scenes/garage/garage_car.hpp"

#include "game/core/layers.hpp"
#include "game/garage/body_kit/body_kit_save_data.hpp"
#include "game/garage/body_kit/car_view_controller.hpp"
#include "game/garage/carousel/change_material_for_locked_car.hpp"
#include "game/garage/cars/car_catalogue.hpp"
#include "game/garage/cars/car_info.hpp"
#include "game/garage/paint/car_color_view_controller.hpp"
#include "kits/car/chassis.hpp"
#include "scenes/cars/car_model.hpp"

namespace {

/// Black lacquer: a locked car reads as a shape that catches the light.
MaterialPtr LockedMaterial() {
    // Made on the first call and shared by every locked car, so a change to it would show on all
    // of them.
    static const MaterialPtr locked = Material::Glossy(Color::Hex(0x07090D), 0.6f);
    return locked;
}

void AddPivots(SceneObject& root, const CarModel& model) {
    auto& pivots = root.Add<CarPartPivets>();
    // Paired by index with the model's kitPivots: the first field takes pivot 0, the spoiler pivot
    // 4. Reordering one list alone would hang parts in the wrong places.
    const std::pair<Ref<SceneObject>*, const char*> fields[] = {{&pivots.carFrontBumber, "FrontBumberPivot"},
                                                                {&pivots.carRearBumber, "RearBumberPivot"},
                                                                {&pivots.carRoketBunny, "RoketBunnyPivot"},
                                                                {&pivots.carSideSkirt, "SideSkirtPivot"},
                                                                {&pivots.carSpoiler, "SpoilerPivot"}};
    for (size_t i = 0; i < std::size(fields); ++i) {
        *fields[i].first = model.body.AddChild(fields[i].second, model.kitPivots.at(i));
    }
}

}  // namespace

void AddCustomisationViews(SceneObject& root, const CarModel& model) {
    auto& kit = root.Add<CarViewController>();
    // kitRoots is indexed by the category's enum value, so its order has to follow
    // ShowBodyCategoryPart.
    kit.front = model.kitRoots[static_cast<size_t>(ShowBodyCategoryPart::FrontBumper)];
    kit.rear = model.kitRoots[static_cast<size_t>(ShowBodyCategoryPart::RearBumper)];
    kit.rocket = model.kitRoots[static_cast<size_t>(ShowBodyCategoryPart::RocketBunny)];
    kit.sideSkirt = model.kitRoots[static_cast<size_t>(ShowBodyCategoryPart::SideSkirts)];
    kit.spoiler = model.kitRoots[static_cast<size_t>(ShowBodyCategoryPart::Spoiler)];
    kit.Setup();

    auto& paint = root.Add<CarColorViewController>();
    paint.CarBodyObject = model.body;
    // The paint view is given the kit view as well as the body, so the kit has to exist first.
    paint.carViewController = kit;
    paint.Init();
}

void BuildGarageCar(SceneObject& root) {
    // The root needs a CarInfo with its carData set before this call; neither is checked.
    const CarDataScriptableObject& data = *root.Get<CarInfo>()->carData;
    const art::CarShape shape = ShapeOf(data.bodyType);
    root.SetLayer(layers::kVehicle);
    const Chassis chassis = BuildChassis(root, TuningOf(shape));
    const CarModel model = AddCarModel(chassis, shape);

    // The kit goes under the paintwork, so that a black-out and a reveal take it with the shell.
    const Ref<Transform> paintwork = model.body.GetTransform().FindChild("paintwork");
    for (const Ref<SceneObject>& kitRoot : model.kitRoots)
        kitRoot->GetTransform().SetParent(paintwork, Keep::LocalPose);

    auto& locked = root.Add<ChangeMaterialForLockedCar>();
    locked.lockedMaterial = LockedMaterial();
    locked.body = paintwork;
    for (const Ref<SceneObject>& wheel : model.wheels) locked.rims.Add(wheel->GetTransform());
    AddCustomisationViews(root, model);
    AddPivots(root, model);
}
