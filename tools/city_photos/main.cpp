/*
 * Builds the city once and saves a day and a night picture from each chosen place, with the
 * triangle and draw counts of each picture. PlacesFor settles the places from the options, and
 * TakePhotos moves one camera through them. The camera stands still while the light changes, so
 * the two pictures of a place can be compared directly.
 */
#include "app/command_line.hpp"
#include "driver/driver.hpp"
#include "engine/platform/desktop.hpp"
#include "engine/platform/temporary_folder.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/frame.hpp"
#include "engine/render/quality.hpp"
#include "game/vehicle/lighting/light_map_data.hpp"
#include "scenes/catalogue.hpp"
#include "scenes/city/city.hpp"

namespace {

struct Options {
    std::string folder;
    std::vector<std::string> viewpoints;
    // Either empty or exactly x, z and yaw, which the option's expected count ensures; PlacesFor
    // indexes it on that basis.
    std::vector<float> from;
    float height = 2.5f;
    float pitch = 2.0f;
    bool low = false;
};

// Named viewpoints come first and the place given by hand last, so both can be used in one run.
// The plan's full list is used only when neither was given.
List<CityPlace> PlacesFor(const Options& options, const CityLayout& layout) {
    List<CityPlace> places;
    for (const std::string& name : options.viewpoints) places.Add(layout.Viewpoint(name));
    if (!options.from.empty()) places.Add({"view", {options.from[0], 0.0f, options.from[1]}, options.from[2]});
    return places.IsEmpty() ? layout.plan.viewpoints : places;
}

void TakePhotos(const Options& options) {
    const TemporaryFolder data;
    Driver driver({.engine = {data.Path(), desktop::FindContentFolder(kProgramName)}, .start = RegisterGame});
    const CityScene city = BuildCity(TimeOfDay::Day);
    Transform& camera = SceneObject::Create("Camera").Add<Camera>().GetTransform();
    // Set before the first shot, so that all the pictures and counts are at the same quality.
    if (options.low) render::Quality() = RenderQuality::Low();

    std::filesystem::create_directories(options.folder);
    for (const CityPlace& place : PlacesFor(options, city.layout)) {
        // The height is added to the place's own. With the defaults, a place given as 10, 20 and
        // 90 puts the camera at x 10, y 2.5, z 20, facing yaw 90.
        camera.SetPose(place.position + kUp * options.height, FromEuler(options.pitch, place.yaw, 0.0f));
        for (const auto& [preset, time] :
             {std::pair(city.presets.day, "day"), std::pair(city.presets.night, "night")}) {
            // Must come before the shot, which draws the present state without running a frame.
            preset->ApplayLightData();
            driver.Shot(fmt::format("{}/{}_{}.png", options.folder, place.name, time));
            const render::FrameStats& stats = render::LastFrameStats();
            fmt::print("{:<14}{:<6}{:>6} triangles ({} of them casting shadows), {} draws\n", place.name, time,
                       stats.triangles, stats.shadowTriangles, stats.draws);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Takes pictures of the empty city, by day and by night.", "city_photos");
    app.add_option("folder", options.folder, "Where the pictures go")->required();
    app.add_option("viewpoints", options.viewpoints, "Only these of the plan's viewpoints (default: all)");
    app.add_option("--from", options.from, "A place of your own: x, z and yaw")->expected(3);
    app.add_option("--height", options.height, "Metres above the ground");
    app.add_option("--pitch", options.pitch, "Degrees downwards");
    app.add_flag("--low", options.low, "At the lowest quality");
    return RunProgram(app, argc, argv, [&] { TakePhotos(options); });
}
