/*
 * Puts together the visible car from generated meshes, and drives its lamps through the materials.
 * A shape leads to a chassis asset, whose tuning gives the frame that the meshes are built on. The
 * first AddCarModel makes a free-standing model: a hero car gets the swappable body kit, while
 * other cars get two levels of detail. The second adds the same model to a chassis, moves the
 * wheels onto its hubs and links the look to the car. CarLook then writes the lamp states late in
 * each frame.
 */
#include "scenes/cars/car_model.hpp"

#include "art/cars/car_meshes.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/time/time.hpp"
#include "kits/car/chassis.hpp"

namespace {

using art::car::CarMeshes;
using art::car::Detail;
using Materials = std::vector<MaterialPtr>;

constexpr float kNearDistance = 32.0f;  ///< Metres up to which traffic has its better mesh.
constexpr float kShadowOpacity = 0.85f;

/// By shape.
constexpr std::array<const char*, art::kCarShapeCount> kChassis{
    "skerry",     "halyard", "spindrift",      "ironwake",          "breakwater",     "stevedore",   "kittiwake",
    "stormglass", "police",  "traffic_saloon", "traffic_hatchback", "traffic_saloon", "traffic_van", "traffic_lorry"};

/// By category. The garage files the parts by these words, spelt just so.
constexpr std::array kKitRoots{"kit_frontbumper", "kit_raerbumper", "kit_rocketbunny", "kit_sideskirt", "kit_spoiler"};

/// On a wide body kit: while that shows, the wheels stand out to fill it.
class WheelSpacers final : public Component {
public:
    List<Ref<Transform>> rims;
    float thickness = 0.0f;  ///< Metres.

private:
    void OnEnable() override { Shift(thickness); }
    void OnDisable() override { Shift(-thickness); }

    // Moves by a difference and not to a fixed place, so hiding the part takes back exactly what
    // showing it added. Left rims are turned by half, so `kRight` points away from the car on both
    // sides: 0.05 moves a right rim to x = 0.05 and a left one to x = -0.05.
    void Shift(float outwards) {
        for (const Ref<Transform>& rim : rims) {
            if (rim) rim->SetLocalPosition(rim->LocalPosition() + rim->LocalRotation() * kRight * outwards);
        }
    }
};

art::car::CarFrame FrameOf(const CarTuning& tuning) {
    // Filled by position, so the order must match CarFrame's fields; two swapped lengths would
    // still compile.
    return {tuning.size, tuning.bodyShift, tuning.wheelbase, tuning.track, tuning.wheelRadius};
}

MeshRenderer& AddPart(SceneObject& parent, std::string name, const MeshPtr& mesh, const Materials& materials) {
    return parent.AddChild(std::move(name)).Add<MeshRenderer>(mesh, materials);
}

// Builds every kit design at once and shows only the stock ones, so changing a part later is a
// matter of switching objects. The wheels and their rims must exist already.
void AddKit(CarModel& model, const CarMeshes& meshes, const Materials& materials) {
    for (size_t i = 0; i < kKitRoots.size(); ++i) model.kitRoots[i] = model.body.AddChild(kKitRoots[i]);
    for (const auto& [design, mesh] : meshes.kit) {
        // The category's number picks the root, so `kKitRoots` must keep the order of KitCategory.
        SceneObject& root = *model.kitRoots.at(static_cast<size_t>(design.category));
        MeshRenderer& part = AddPart(root, "LOD0_" + std::string(design.name), mesh, materials);
        part.castShadows = design.category == art::car::KitCategory::Spoiler;
        part.Owner().SetActive(design.IsStock());
        if (design.wheelSpacer == 0.0f) continue;
        auto& spacers = part.Owner().Add<WheelSpacers>();
        spacers.thickness = design.wheelSpacer;
        // Child 0 of a wheel is its rim. The wheel itself is left alone, as a chassis may set its
        // position.
        for (const Ref<SceneObject>& wheel : model.wheels) spacers.rims.Add(wheel->GetTransform().Child(0));
    }
    for (const Vec3& pipe : meshes.pipes) model.exhausts.Add(model.body.AddChild("Exhaust", pipe, FromYaw(180.0f)));
}

}  // namespace

art::car::CarFrame FrameOf(art::CarShape shape) { return FrameOf(TuningOf(shape)); }

CarLook::CarLook(MaterialPtr paint, MaterialPtr trim, MaterialPtr glare)
    : paint(std::move(paint)), trim(std::move(trim)), glare(std::move(glare)) {}

Vec2 CarLook::BarBrightness() const {
    // Zero for both colours, so the bar is dark.
    if (!flashing) return {};
    // Two blinks of red, then two of blue.
    constexpr float kBlinksPerSecond = 5.0f;
    // One unit of phase is one blink, so the cycle of four lasts 0.8 s. At 0.1 s the phase is 0.5
    // and red is full; at 0.5 s it is 2.5 and blue is.
    const float phase = Repeat(Time::Now() * kBlinksPerSecond, 4.0f);
    // Doubling and clamping flattens the peaks, so a lamp is at full brightness for two thirds of
    // each blink.
    const float blink = Clamp01(2.0f * std::abs(std::sin(phase * kPi)));
    return phase < 2.0f ? Vec2(blink, 0.0f) : Vec2(0.0f, blink);
}

void CarLook::LateUpdate() {
    // Without a car, as on a model for display, both flags keep the values they were given. With
    // the engine off both lamps are dark.
    if (car) {
        braking = car->engineRunning && car->IsBraking();
        reversing = car->engineRunning && car->direction < 0;
    }
    // Packed as brake, reverse, red bar and blue bar. The lamps and their glare get the same
    // vector so that they light together.
    const Vec4 switches(braking ? 1.0f : 0.0f, reversing ? 1.0f : 0.0f, BarBrightness());
    trim->SetVector(art::car::kLampSwitches, switches);
    glare->SetVector(art::car::kLampSwitches, switches);
}

// A cast by number, so both enums must list the cars in the same order.
art::CarShape ShapeOf(CarBodyType type) { return static_cast<art::CarShape>(type); }

// Shape 0 gives "chassis/skerry". Shapes 9 and 11 both give "chassis/traffic_saloon" and so share
// one tuning; a number past the table makes `at` throw.
std::string ChassisPath(art::CarShape shape) {
    return std::string("chassis/") + kChassis.at(static_cast<size_t>(shape));
}

const CarTuning& TuningOf(art::CarShape shape) { return *assets::Load<CarTuningAsset>(ChassisPath(shape)); }

CarModel AddCarModel(SceneObject& parent, art::CarShape shape, const CarModelOptions& options) {
    const art::car::CarFrame frame = FrameOf(TuningOf(shape));
    const bool isHero = options.detail == CarDetail::Hero;
    const CarMeshes& meshes = MeshesOf(shape, frame, isHero ? Detail::Fine : Detail::Near);
    // Paint first and trim second, the order in which CarLook takes them below.
    const Materials materials{art::car::PaintMaterial(options.paint.value_or(meshes.paint)), art::car::TrimMaterial()};
    const MaterialPtr glare = art::car::GlareMaterial();

    SceneObject& body = parent.AddChild("Body");
    CarModel model{.body = body,
                   .look = body.Add<CarLook>(materials[0], materials[1], glare),
                   .kitPivots = meshes.kitPivots,
                   .headLamp = meshes.headLamp,
                   .tailLamp = meshes.tailLamp,
                   .lightBar = meshes.roof,
                   .size = frame.size};
    SceneObject& paintwork = body.AddChild("paintwork");
    List<Ref<Renderer>> near{AddPart(paintwork, "Shell", meshes.body, materials)};
    for (int i = 0; i < 4; ++i) {
        const Vec3 place = WheelPlace(frame, i);
        model.wheels[i] = body.AddChild("Wheel", place);
        MeshRenderer& rim = AddPart(*model.wheels[i], "Rim", meshes.wheel, materials);
        // Turns the left wheels so that their outer face looks away from the car; WheelSpacers
        // relies on this turn as well.
        rim.GetTransform().SetLocalRotation(FromYaw(place.x < 0.0f ? 180.0f : 0.0f));
        rim.castShadows = false;
        near.Add(rim);
    }
    // Added to both levels further down, so that lamps and shadow do not vanish when the shell
    // changes.
    const List<Ref<Renderer>> always{AddPart(body, "Glare", meshes.glare, {glare}),
                                     AddPart(body, "Shadow", meshes.shadow, {Material::ContactShadow(kShadowOpacity)})};
    if (isHero) {
        // A hero car returns without a LodGroup, so `lods` stays unset and its fine mesh is used
        // at any distance.
        AddKit(model, meshes, materials);
        return model;
    }

    List<Ref<Renderer>> far{AddPart(paintwork, "FarShell", MeshesOf(shape, frame, Detail::Far).body, materials)};
    for (const Ref<Renderer>& renderer : always) {
        near.Add(renderer);
        far.Add(renderer);
    }
    model.lods = body.Add<LodGroup>();
    model.lods->AddLevel(kNearDistance, near);
    // Never less than the near distance: a fade distance of 20 becomes 32, which keeps the levels
    // in order.
    model.lods->AddLevel(std::max(options.fadeDistance, kNearDistance), far);
    return model;
}

CarModel AddCarModel(const Chassis& chassis, art::CarShape shape, const CarModelOptions& options) {
    CarModel model = AddCarModel(chassis.model, shape, options);
    model.look.car = chassis.car;
    for (int i = 0; i < 4; ++i) {
        Transform& wheel = model.wheels[i]->GetTransform();
        wheel.SetParent(chassis.car.allWheelColliders[i]->hub, Keep::LocalPose);
        // The hub already stands at the wheel's place, so the offset from the body is cleared;
        // kept, it would count twice. The rim's half turn is on the child and survives.
        wheel.SetLocalPosition({});
    }
    return model;
}
