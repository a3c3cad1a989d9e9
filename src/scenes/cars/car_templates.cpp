#include "scenes/cars/car_templates.hpp"

#include "game/garage/cars/car_catalogue.hpp"
#include "game/garage/cars/car_info.hpp"
#include "game/ui/menus/rewards/car_reward_ui_element.hpp"
#include "kits/car/car_tuning.hpp"
#include "scenes/cars/drivable_cars.hpp"

namespace {

struct CatalogueCar {
    const char* name;
    const char* folder;
    RES2SoundVersion engine;

    CarTuningAsset& Tuning() const { return *assets::Load<CarTuningAsset>(fmt::format("chassis/{}", folder)); }
};

using enum RES2SoundVersion;

// Content names the templates, so they are registered before it is loaded and look their cars up when they are built.
constexpr CatalogueCar kCars[] = {
    {"Skerry", "skerry", JapanV6},
    {"Halyard", "halyard", GermanV6},
    {"Spindrift", "spindrift", GermanV8Sport1},
    {"Ironwake", "ironwake", AmericanClassic1},
    {"Breakwater", "breakwater", GermanV8},
    {"Stevedore", "stevedore", AmericanV8Modern},
    {"Kittiwake", "kittiwake", GermanV8Sport2},
    {"Stormglass", "stormglass", BritshV12},
};

void AddInfo(SceneObject& root, const CatalogueCar& car) {
    root.Add<CarInfo>().carData = assets::Load<CarDataScriptableObject>(fmt::format("cars/{}/car", car.folder));
}

}  // namespace

void RegisterCarTemplates() {
    for (const CatalogueCar& car : kCars) {
        const std::string name = car.name;
        Template::Register(name, [car](SceneObject& root) {
            AddInfo(root, car);
            BuildOwnCar(root, car.Tuning(), car.engine);
        });
        Template::Register(name + kGuestCarSuffix, [car](SceneObject& root) {
            AddInfo(root, car);
            BuildGuestCar(root, car.Tuning(), car.engine);
        });
        const auto build = [car](SceneObject& root) { AddInfo(root, car); };
        const Template garageCar = Template::Register(name + std::string(CarInfo::kGarageSuffix), build);
        Template::Register(name + " Reward", [garageCar](SceneObject& root) {
            root.Add<CarRewardUIElement>().garageCarPrefabObject = garageCar;
        });
    }
}
