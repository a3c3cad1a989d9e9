/*
 * Measures how fast the two cities draw, with a camera of its own moved along the layout's
 * benchmark route. For each city MeasureCity waits until the scene is there, then follows the
 * route at Ultra and again at Low. Each pass draws one unmeasured frame per stretch before its
 * timed frames. The figures go to the report per city, and the worse of the two cities gives the
 * totals at the end.
 */
#include "art/city/plan/city_layout.hpp"
#include "bench/bench.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/frame.hpp"
#include "engine/render/quality.hpp"
#include "engine/render/window.hpp"
#include "game/core/loading/scenes_loader_manager.hpp"

#include <ctime>

namespace {

// Driving the whole route would take minutes, so it is sampled: short stretches at a car's pace, evenly spread.
constexpr int kStretches = 20;
// At 0.4 m a frame, the last frame of a stretch is 23 * 0.4 = 9.2 m past its first.
constexpr int kFramesPerStretch = 24;
constexpr float kMetresPerFrame = 0.4f;
constexpr float kEyeHeight = 2.5f;
constexpr float kCameraDepth = 100.0f;
constexpr int kDayCity = 1;

struct Pass {
    double fps = 0.0;
    double cpuMilliseconds = 0.0;   ///< Of all threads, a frame. Other programs disturb it less than the frame rate.
    double mainMilliseconds = 0.0;  ///< Of the game's own thread, a frame: what the frame rate is bound by when the
                                    ///< rasteriser's threads keep up.
    int mostTriangles = 0;
};

float LengthOf(const List<Vec3>& route) {
    float length = 0.0f;
    for (int i = 1; i < route.Count(); ++i) length += Distance(route[i - 1], route[i]);
    return length;
}

// Walks the legs, taking each one's length off `distance` until the rest fits in the current leg:
// with legs of 100 m and 50 m, 120 m ends 20 m into the second. The last leg is never left, so a
// distance past the route's end runs on along its line. Needs a route of at least two points.
void PlaceOnRoute(Transform& camera, const List<Vec3>& route, float distance) {
    int leg = 1;
    for (; leg + 1 < route.Count() && distance > Distance(route[leg - 1], route[leg]); ++leg) {
        distance -= Distance(route[leg - 1], route[leg]);
    }
    const Vec3 ahead = Normalize(route[leg] - route[leg - 1]);
    camera.SetPose(route[leg - 1] + ahead * distance + city::RightOf(ahead) * city::kLaneOffset + kUp * kEyeHeight,
                   LookRotation(ahead));
}

Pass FollowRoute(Driver& game, const RenderQuality& quality) {
    const List<Vec3>& route = CityLayout::Current().benchmarkRoute;
    Camera& camera = SceneObject::Create("Benchmark camera").Add<Camera>();
    camera.depth = kCameraDepth;
    // A setting shared by the whole program, which stays after the pass; so each pass sets its own
    // before its first frame.
    render::Quality() = quality;
    Pass pass;
    const auto frame = [&](int stretch, int step) {
        // On a route of 2000 m the stretches begin every 100 m, the last at 1900 m. The float
        // length comes first in the product, so the division drops no fraction.
        PlaceOnRoute(camera.GetTransform(), route, LengthOf(route) * stretch / kStretches + kMetresPerFrame * step);
        game.GetEngine().Step(game.FrameSeconds(), [] { render::DrawFrame(); });
        Window::Current().Present();
        pass.mostTriangles = std::max(pass.mostTriangles, render::LastFrameStats().triangles);
    };
    // Once through unmeasured, since a shader is compiled when it is first seen.
    for (int stretch = 0; stretch < kStretches; ++stretch) frame(stretch, 0);

    Timings frames;
    const std::clock_t start = std::clock();
    const double mainStart = ThreadMilliseconds();
    for (int stretch = 0; stretch < kStretches; ++stretch) {
        for (int step = 0; step < kFramesPerStretch; ++step) frames.Measure([&] { frame(stretch, step); });
    }
    constexpr int kFrames = kStretches * kFramesPerStretch;
    pass.fps = 1000.0 / frames.Mean();
    // std::clock() sums the processor time of all threads, so this can exceed the real time of a
    // frame: four threads busy for 10 ms count as 40 ms.
    pass.cpuMilliseconds = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / kFrames;
    pass.mainMilliseconds = (ThreadMilliseconds() - mainStart) / kFrames;
    // The next pass makes a camera of its own, so this one must not stay in the scene.
    Destroy(camera.Owner());
    return pass;
}

/// Gives the seconds of the longest frame, which is the one that builds the scene.
double AwaitScene(Driver& game, const std::string& name) {
    constexpr int kMostFrames = 3600;
    constexpr float kLoadingScreen = 3.0f;
    Timings frames;
    for (int i = 0; i < kMostFrames && !game.LoadedScenes().Contains(name); ++i) frames.Measure([&] { game.Step(); });
    if (!game.LoadedScenes().Contains(name)) throw DriverError("the scene " + name + " did not load");
    // Gives Percentile at least one timing, even when the scene was loaded before the first check.
    frames.Measure([&] { game.Step(); });
    game.Run(kLoadingScreen);
    return frames.Percentile(1.0) / 1000.0;
}

}  // namespace

void MeasureCity(DriverSettings settings, Report& report) {
    Driver game(std::move(settings));
    // Infinity lets the first city's rates replace the start values in std::min.
    double load = 0.0, ultra = kInfinity, low = kInfinity;
    int triangles = 0;
    const auto measure = [&](const std::string& scene, const std::string& label) {
        load = std::max(load, AwaitScene(game, scene));
        const Pass best = FollowRoute(game, RenderQuality::Ultra());
        const Pass cheapest = FollowRoute(game, RenderQuality::Low());
        report.Add(label + "_fps_ultra", best.fps);
        report.Add(label + "_fps_low", cheapest.fps);
        report.Add(label + "_cpu_ms_ultra", best.cpuMilliseconds);
        report.Add(label + "_cpu_ms_low", cheapest.cpuMilliseconds);
        report.Add(label + "_main_ms_low", cheapest.mainMilliseconds);
        ultra = std::min(ultra, best.fps);
        low = std::min(low, cheapest.fps);
        // Only the Ultra pass counts towards most_triangles.
        triangles = std::max(triangles, best.mostTriangles);
    };
    // The game comes to the night city by itself; the day city has to be asked for, and only after
    // the night's passes are done.
    measure("NightCity", "night");
    ScenesLoaderManager::Instance()->ReloadGamePlaySceneAddressable(kDayCity);
    measure("DayCity", "day");

    report.Add("fps_ultra", ultra);
    report.Add("fps_low", low);
    report.Add("most_triangles", triangles);
    report.Add("city_load_s", load);
}
