#include "scenes/cars/car_model.hpp"

#include "engine/render/mesh_builder.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/time/time.hpp"
#include "kits/car/chassis.hpp"

CarLook::CarLook(MaterialPtr paint, MaterialPtr trim, MaterialPtr glare)
    : paint(std::move(paint)), trim(std::move(trim)), glare(std::move(glare)) {}

Vec2 CarLook::BarBrightness() const { return Vec2(flashing ? 1.0f : 0.0f); }

void CarLook::LateUpdate() {}

art::CarShape ShapeOf(CarBodyType type) { return static_cast<art::CarShape>(type); }

const CarTuning& TuningOf(art::CarShape shape) {
    constexpr std::array<const char*, art::kCarShapeCount> kChassis{
        "skerry",      "halyard",      "spindrift", "ironwake",       "breakwater",        "stevedore",
        "kittiwake",   "stormglass",   "police",    "traffic_saloon", "traffic_hatchback", "traffic_saloon",
        "traffic_van", "traffic_lorry"};
    return *assets::Load<CarTuningAsset>(std::string("chassis/") + kChassis.at(static_cast<size_t>(shape)));
}

CarModel AddCarModel(SceneObject& parent, art::CarShape shape, const CarModelOptions& options) {
    const CarTuning& tuning = TuningOf(shape);
    const Vec3 size = tuning.size;
    const MaterialPtr paint = Material::Paint(options.paint.value_or(kWhite));
    SceneObject& body = parent.AddChild("Body");
    CarModel model{.body = body, .look = body.Add<CarLook>(paint, nullptr, nullptr), .size = size};
    MeshBuilder shell;
    shell.BevelBox({0.0f, size.y * 0.4f, 0.0f}, {size.x * 0.95f, size.y * 0.45f, size.z}, 0.1f);
    shell.BevelBox({0.0f, size.y * 0.75f, -0.3f}, {size.x * 0.8f, size.y * 0.5f, size.z * 0.5f}, 0.2f);
    body.AddChild("paintwork").AddChild("Shell").Add<MeshRenderer>(shell.Build(), paint);
    MeshBuilder wheel;
    wheel.Cylinder(-kRight * 0.11f, kRight * 0.11f, tuning.wheelRadius, tuning.wheelRadius, 16);
    for (int i = 0; i < 4; ++i) {
        const Vec3 place(tuning.track * (i % 2 - 0.5f), tuning.wheelRadius, tuning.wheelbase * (0.5f - i / 2));
        model.wheels[i] = body.AddChild("Wheel", place);
        model.wheels[i]->Add<MeshRenderer>(wheel.Build(), Material::Matte(kBlack));
    }
    model.headLamp = size * Vec3(0.35f, 0.5f, 0.5f);
    model.tailLamp = size * Vec3(0.35f, 0.5f, -0.5f);
    model.lightBar = kUp * size.y;
    if (options.detail == CarDetail::Traffic) {
        model.lods = body.Add<LodGroup>();
        return model;
    }
    constexpr std::array kRoots{"kit_frontbumper", "kit_raerbumper", "kit_rocketbunny", "kit_sideskirt", "kit_spoiler"};
    for (size_t i = 0; i < kRoots.size(); ++i) model.kitRoots[i] = body.AddChild(kRoots[i]);
    model.exhausts.Add(body.AddChild("Exhaust", {0.5f, 0.3f, -size.z / 2.0f}, FromYaw(180.0f)));
    return model;
}

CarModel AddCarModel(const Chassis& chassis, art::CarShape shape, const CarModelOptions& options) {
    CarModel model = AddCarModel(chassis.model, shape, options);
    model.look.car = chassis.car;
    for (int i = 0; i < 4; ++i) {
        Transform& wheel = model.wheels[i]->GetTransform();
        wheel.SetParent(chassis.car.allWheelColliders[i]->hub, Keep::LocalPose);
        wheel.SetLocalPosition({});
    }
    return model;
}
