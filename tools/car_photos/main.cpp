/*
 * Photographs car shapes one at a time in a bare yard, one picture for each angle, and prints what
 * each shape costs to draw. The options from the command line choose the shapes, the mesh detail,
 * the fitted kit and the light. The Driver has to exist before BuildYard runs, because it owns the
 * engine in which the scene objects are made. The camera keeps to one side while the car turns on
 * the spot.
 */
#include "app/command_line.hpp"
#include "art/lighting/lighting_looks.hpp"
#include "driver/driver.hpp"
#include "engine/platform/desktop.hpp"
#include "engine/platform/temporary_folder.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/frame.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_builder.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/quality.hpp"
#include "scenes/cars/car_model.hpp"
#include "scenes/catalogue.hpp"

namespace {

struct Options {
    std::string folder;
    std::vector<int> shapes;
    int kit = 0;
    bool night = false;
    bool traffic = false;
    bool far = false;
    bool lamps = false;
};

struct Angle {
    const char* name;
    float yaw;  ///< Of the car, from facing away.
    float pitch;
    float distance;  ///< In car lengths.
};

// Yaw 0 leaves the car facing away, so the camera sees its tail; 142 turns the nose towards the
// camera at a slant.
constexpr Angle kAngles[] = {{"front", 142.0f, 9.0f, 1.75f},
                             {"side", 90.0f, 3.0f, 1.9f},
                             {"rear", 36.0f, 11.0f, 1.75f},
                             {"chase", 0.0f, 15.0f, 1.6f}};

void BuildYard(const Options& options) {
    MeshBuilder ground;
    ground.Plane({}, Vec2(2000.0f));
    SceneObject::Create("Ground").Add<MeshRenderer>(ground.Build(), Material::Matte(Color::Hex(0x6A6C72))).castShadows =
        false;
    (options.night ? art::ClearNight() : art::LateAfternoon()).Apply(SceneObject::Create("Sun").Add<Light>());
    // The camera stays close, so the scale is lowered to bring out the meshes that are otherwise
    // seen from afar.
    if (options.far) render::Quality().detailScale = 0.1f;
}

void FitKit(const CarModel& model, int grade) {
    for (const Ref<SceneObject>& root : model.kitRoots) {
        if (!root) continue;
        const Transform& parts = root->GetTransform();
        // A grade past the end falls back to the last part: with 3 parts, grade 5 picks index 2. A
        // root without children gives -1, and the loop below does nothing.
        const int chosen = std::min(grade, parts.ChildCount() - 1);
        for (int i = 0; i < parts.ChildCount(); ++i) parts.Child(i).Owner().SetActive(i == chosen);
    }
}

void TakePhotos(Options options) {
    // Declared before the driver so that it is destroyed after it: the engine uses this folder
    // until it ends.
    const TemporaryFolder data;
    Driver driver({.engine = {data.Path(), desktop::FindContentFolder(kProgramName)}, .start = RegisterGame});
    BuildYard(options);
    Camera& camera = SceneObject::Create("Camera").Add<Camera>();
    camera.fieldOfView = 21.0f;
    std::filesystem::create_directories(options.folder);

    for (int shape = 0; shape < art::kCarShapeCount; ++shape) {
        if (!options.shapes.empty() && std::ranges::count(options.shapes, shape) == 0) continue;
        SceneObject& stand = SceneObject::Create("Stand");
        const CarDetail detail = options.traffic || options.far ? CarDetail::Traffic : CarDetail::Hero;
        const CarModel model = AddCarModel(stand, static_cast<art::CarShape>(shape), {.detail = detail});
        FitKit(model, options.kit);
        model.look.braking = model.look.reversing = model.look.flashing = options.lamps;
        // Shot runs no frame, so the kit and lamps set above get their frames here: 6 at the
        // default rate.
        driver.Run(0.1f);
        for (const Angle& angle : kAngles) {
            stand.GetTransform().SetRotation(FromYaw(angle.yaw));
            const Quat look = FromEuler(angle.pitch, 0.0f, 0.0f);
            // Tall shapes need more room than their length gives. At 4.5 long and 2.0 high, 5.8
            // counts as the length, so the front view stands 10.15 away.
            const float distance = angle.distance * std::max(model.size.z, model.size.y * 2.9f);
            // Steps back along the view from a point a little below half the car's height, which
            // keeps that point in the middle of the picture at any pitch.
            camera.GetTransform().SetPose(kUp * model.size.y * 0.44f - look * kForward * distance, look);
            driver.Shot(fmt::format("{}/{:02}_{}.png", options.folder, shape, angle.name));
        }
        // Read after the loop, so the figures are those of the last angle, the chase view.
        const render::FrameStats& stats = render::LastFrameStats();
        fmt::print("shape {:>2}: {} triangles and {} casting shadows, {} draws\n", shape,
                   stats.triangles - stats.shadowTriangles, stats.shadowTriangles, stats.draws);
        // Each stand is at the same spot, so this one must vanish before the next is photographed.
        stand.SetActive(false);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Takes pictures of the car models from four sides.", "car_photos");
    app.add_option("folder", options.folder, "Where the pictures go")->required();
    app.add_option("shapes", options.shapes, "Only these, by number (default: all)");
    // A negative grade would match no child in FitKit and so hide every part.
    app.add_option("--kit", options.kit, "Which part of each category to fit: 0 is stock")
        ->check(CLI::NonNegativeNumber);
    app.add_flag("--night", options.night, "By night");
    app.add_flag("--lamps", options.lamps, "Braking, reversing and flashing");
    app.add_flag("--traffic", options.traffic, "The meshes of near traffic");
    app.add_flag("--far", options.far, "The meshes of far traffic");
    return RunProgram(app, argc, argv, [&] { TakePhotos(options); });
}
