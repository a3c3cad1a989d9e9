#include "scenes/cars/car_templates.hpp"

#include "game/garage/cars/car_catalogue.hpp"
#include "game/garage/cars/car_info.hpp"
#include "game/ui/menus/rewards/car_reward_ui_element.hpp"
#include "scenes/cars/drivable_cars.hpp"
#include "scenes/garage/garage_car.hpp"
#include "scenes/scoring/scoring.hpp"

namespace {

struct CatalogueCar {
    const char* name;
    const char* path;
};

// Content names the templates, so they are registered before it is loaded and look their cars up when they are built.
constexpr CatalogueCar kCars[] = {
    {"Skerry", "cars/skerry/car"},       {"Halyard", "cars/halyard/car"},       {"Spindrift", "cars/spindrift/car"},
    {"Ironwake", "cars/ironwake/car"},   {"Breakwater", "cars/breakwater/car"}, {"Stevedore", "cars/stevedore/car"},
    {"Kittiwake", "cars/kittiwake/car"}, {"Stormglass", "cars/stormglass/car"},
};

void BuildCar(SceneObject& root, const char* path) {
    root.Add<CarInfo>().carData = assets::Load<CarDataScriptableObject>(path);
}

}  // namespace

void RegisterCarTemplates() {
    for (const CatalogueCar& car : kCars) {
        const std::string name = car.name;
        // What the catalogue reads of a car is its entry alone, so its prototypes skip the meshes of a whole car.
        const auto build = [car](SceneObject& root) { BuildCar(root, car.path); };
        Template::Register(
            name,
            [build](SceneObject& root) {
                build(root);
                BuildOwnCar(root);
            },
            build);
        Template::Register(
            name + kGuestCarSuffix,
            [build](SceneObject& root) {
                build(root);
                BuildGuestCar(root);
            },
            build);
        const Template garageCar = Template::Register(
            name + std::string(CarInfo::kGarageSuffix),
            [build](SceneObject& root) {
                build(root);
                BuildGarageCar(root);
            },
            build);
        Template::Register(name + " Reward", [garageCar, name](SceneObject& root) {
            root.Add<CarRewardUIElement>().garageCarPrefabObject = garageCar;
            scoring::BuildCarRewardCard(root, name);
        });
    }
}
