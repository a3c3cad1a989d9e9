/*
 * Finds the cars by looking through the content folder and registers each one's templates, which
 * share a single first step: giving the root a CarInfo. Only the car's name is read while
 * registering; the car data is loaded when a template is built, because content is not loaded
 * until later. That first step must run before the drivable builders, which read the body type
 * through the CarInfo.
 */
#include "scenes/cars/car_templates.hpp"

#include "engine/assets/json.hpp"
#include "game/garage/cars/car_catalogue.hpp"
#include "game/garage/cars/car_info.hpp"
#include "game/ui/menus/rewards/car_reward_ui_element.hpp"
#include "scenes/cars/drivable_cars.hpp"
#include "scenes/garage/garage_car.hpp"
#include "scenes/scoring/scoring.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

struct CatalogueCar {
    std::string name;
    // Comes from the folder and not from the car's name: a folder "skerry" gives
    // "cars/skerry/car".
    std::string path;
};

/// Every folder of content/cars that holds a car.json, under the name that the file gives the car.
std::vector<CatalogueCar> CarsIn(const std::string& contentFolder) {
    std::vector<CatalogueCar> cars;
    const fs::path all = fs::path(contentFolder) / "cars";
    if (!fs::is_directory(all)) throw DataError("cars/: there is no such folder");
    for (const fs::directory_entry& folder : fs::directory_iterator(all)) {
        const fs::path file = folder.path() / "car.json";
        if (!fs::exists(file)) continue;
        std::ifstream read(file);
        std::ostringstream text;
        text << read.rdbuf();
        try {
            const std::string name = Json::Parse(text.str())["carName"].AsText();
            cars.push_back({name, fmt::format("cars/{}/car", folder.path().filename().string())});
        } catch (const DataError& error) {
            // Puts the file's path in front of the message. One unusable car.json ends the whole
            // registration.
            throw DataError(fmt::format("{}: {}", file.string(), error.what()));
        }
    }
    // In whatever order the file system lists the folders, so nothing may rely on it.
    return cars;
}

void BuildCar(SceneObject& root, const std::string& path) {
    root.Add<CarInfo>().carData = assets::Load<CarDataScriptableObject>(path);
}

}  // namespace

void RegisterCarTemplates(const std::string& contentFolder) {
    for (const CatalogueCar& car : CarsIn(contentFolder)) {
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
        // Kept so that the reward template below can hold it, hence registered first.
        const Template garageCar = Template::Register(
            name + std::string(CarInfo::kGarageSuffix),
            [build](SceneObject& root) {
                build(root);
                BuildGarageCar(root);
            },
            build);
        // Captures by value, as the loop's variables are gone by the time it is built.
        Template::Register(name + " Reward", [garageCar, name](SceneObject& root) {
            root.Add<CarRewardUIElement>().garageCarPrefabObject = garageCar;
            scoring::BuildCarRewardCard(root, name);
        });
    }
}
