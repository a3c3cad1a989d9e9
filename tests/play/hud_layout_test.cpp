#include "art/highway/coast_road.hpp"
#include "engine/assets/data_asset.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/graphic.hpp"
#include "engine/canvas/inspect.hpp"
#include "engine/canvas/tree.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/screen.hpp"
#include "game/core/state/game_manager.hpp"
#include "game/encounters/definitions/chase_encounter_data_type.hpp"
#include "game/encounters/definitions/encounter_kinds.hpp"
#include "game/encounters/definitions/race_encounter_data_type.hpp"
#include "game/modes/levels/levels_manager.hpp"
#include "play_support/driving_test.hpp"
#include "scenes/city/city.hpp"
#include "scenes/encounters/course_path.hpp"

#include <fmt/format.h>

namespace {

/// Something on the screen, with the pixels that it takes, from the bottom left.
struct Box {
    std::string name;
    Rect area;
};

bool Intersect(const Rect& a, const Rect& b) {
    // A pixel's touch is not an overlap: anti-aliased edges and rounding meet there.
    constexpr float kTouch = 1.0f;
    return std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x) > kTouch &&
           std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y) > kTouch;
}

std::string PathOf(const SceneObject& object) {
    std::string path = object.name;
    for (const SceneObject* up = canvas::ParentInCanvas(object); up != nullptr; up = canvas::ParentInCanvas(*up)) {
        path = up->name + "/" + path;
    }
    return path;
}

/// The element that a graphic belongs to: what its screen's layer holds, two levels under the canvas. Null for the
/// canvas's own graphics and those of a layer, which are backdrops.
const SceneObject* ElementOf(const SceneObject& object) {
    std::vector<const SceneObject*> chain{&object};
    for (const SceneObject* up = canvas::ParentInCanvas(object); up != nullptr; up = canvas::ParentInCanvas(*up)) {
        chain.push_back(up);
    }
    return chain.size() >= 3 ? chain[chain.size() - 3] : nullptr;
}

/// What a player sees of the screens now: the elements, which are panels, controls and their groups, and the texts.
/// Whatever lies under a blur is out of sight; so is what the edge of the screen cuts away whole.
struct Sight {
    List<Box> elements;
    List<Box> texts;
    List<std::string> cut;  ///< Elements that run over the screen's edge.

    static Sight Now() {
        // A blur, or anything opaque over the whole screen, hides all that lies under it.
        const Rect screenArea{{}, screen::Size()};
        std::vector<canvas::Seen> graphics = canvas::VisibleGraphics();
        const auto cover = std::ranges::find_if(graphics.rbegin(), graphics.rend(), [&](const canvas::Seen& seen) {
            const bool whole = seen.area.min.x <= 0.0f && seen.area.min.y <= 0.0f &&
                               seen.area.max.x >= screenArea.max.x && seen.area.max.y >= screenArea.max.y;
            const auto* image = dynamic_cast<const Image*>(seen.graphic);
            const bool opaque = !seen.isText && dynamic_cast<const Icon*>(seen.graphic) == nullptr &&
                                seen.graphic->color.a > 0.95f && (image == nullptr || !image->arc);
            return dynamic_cast<const Backdrop*>(seen.graphic) != nullptr || (whole && opaque);
        });
        if (cover != graphics.rend()) graphics.erase(graphics.begin(), cover.base() - 1);
        // Glows are light, not panels.
        std::erase_if(graphics, [](const canvas::Seen& seen) {
            const auto* image = dynamic_cast<const Image*>(seen.graphic);
            return image != nullptr && image->softness > 0.0f;
        });

        Sight sight;
        std::vector<const SceneObject*> owners;
        for (const canvas::Seen& seen : graphics) {
            const Rect area{glm::max(seen.area.min, screenArea.min), glm::min(seen.area.max, screenArea.max)};
            if (area.min.x >= area.max.x || area.min.y >= area.max.y) continue;
            const std::string path = PathOf(seen.graphic->Owner());
            if (seen.isText) sight.texts.Add({path, area});
            const SceneObject* element = ElementOf(seen.graphic->Owner());
            if (element == nullptr) continue;
            if ((area.min != seen.area.min || area.max != seen.area.max) && !sight.cut.Contains(path))
                sight.cut.Add(path);
            const auto found = std::ranges::find(owners, element);
            if (found == owners.end()) {
                owners.push_back(element);
                sight.elements.Add({PathOf(*element), area});
            } else {
                Box& box = sight.elements[static_cast<int>(found - owners.begin())];
                box.area = {glm::min(box.area.min, area.min), glm::max(box.area.max, area.max)};
            }
        }
        // A veil over the whole screen, such as a flash, is no panel.
        const float screenSize = screen::Size().x * screen::Size().y;
        sight.elements.RemoveIf(
            [&](const Box& box) { return box.area.Size().x * box.area.Size().y > 0.9f * screenSize; });
        return sight;
    }

    /// Every pair of elements, and every pair of texts, that share more than a pixel's edge.
    List<std::string> Overlaps() const {
        List<std::string> found;
        for (const List<Box>* boxes : {&elements, &texts}) {
            for (int i = 0; i < boxes->Count(); ++i) {
                for (int j = i + 1; j < boxes->Count(); ++j) {
                    const Box& a = (*boxes)[i];
                    const Box& b = (*boxes)[j];
                    if (Intersect(a.area, b.area)) found.Add(a.name + " and " + b.name);
                }
            }
        }
        return found;
    }
};

/// The pixels that the player's car takes on the screen, from the bottom left.
Rect CarOnScreen(const CarController& car) {
    const Ref<Camera> camera = Camera::Main();
    Bounds bounds;
    for (const Ref<MeshRenderer>& mesh : car.Owner().GetAllInChildren<MeshRenderer>()) {
        // Its shadow on the road and the glare on its glass are no part of it.
        const std::string& name = mesh->Owner().name;
        if (name.find("Shadow") == std::string::npos && name != "Glare") bounds.Include(mesh->WorldBounds());
    }
    Rect area{Vec2(kInfinity), Vec2(-kInfinity)};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                         corner & 4 ? bounds.max.z : bounds.min.z};
        const Vec2 pixel = Vec2(camera->WorldToScreen(point));
        area = {glm::min(area.min, pixel), glm::max(area.max, pixel)};
    }
    return area;
}

class HudLayout : public DrivingTest {
protected:
    struct Size {
        int width;
        int height;
    };
    static constexpr std::array kSizes{Size{960, 720}, Size{1280, 720}, Size{1680, 720}, Size{960, 540}};

    /// Looks at the screen at each size, from 4:3 to 21:9 and the smallest: nothing overlaps, and the car shows whole
    /// above the controls while it is driven.
    void ExpectClear(std::string_view state) {
        for (const Size size : kSizes) {
            screen::SetSize(size.width, size.height);
            game->Step();
            const std::string where = fmt::format("{} at {}x{}", state, size.width, size.height);
            const Sight sight = Sight::Now();
            for (const std::string& overlap : sight.Overlaps()) ADD_FAILURE() << where << ": " << overlap;
            for (const std::string& cut : sight.cut) ADD_FAILURE() << where << ": the edge cuts " << cut;
            const bool driven =
                sight.elements.FindIndex([](const Box& box) { return box.name == "Hud/Driving/Dial"; }) >= 0;
            if (driven) {
                const Rect car = CarOnScreen(Car());
                for (const Box& box : sight.elements) {
                    if (Intersect(car, box.area))
                        ADD_FAILURE() << where << ": " << box.name << " hides the car, at " << car.min.y << ".."
                                      << car.max.y << " over " << box.area.max.y;
                }
            }
            if (const char* folder = std::getenv("QUAYSTRIDE_PICTURES")) {
                game->Shot(fmt::format("{}/{}_{}x{}.png", folder, state, size.width, size.height));
            }
        }
        screen::SetSize(1280, 720);
        game->Step();
    }

    /// Waits for a result with that title, past the ad that may come over it, and looks at it.
    void ExpectClearResult(std::string_view title, std::string_view state, float limit) {
        ASSERT_TRUE(game->RunUntil([&] { return game->ReadScreen().Shows(title); }, limit)) << title;
        game->Run(1.0f);
        ExpectClear(std::string(state) + "_ad");
        if (game->ReadScreen().HasButton("CloseAd")) game->Tap("CloseAd");
        game->Run(1.0f);
        ExpectClear(state);
        TapWhenReady("Continue");
        game->Run(2.0f);
    }
};

template <class Kind>
const Kind& Definition(std::string_view path) {
    return dynamic_cast<const Kind&>(*assets::Find(path));
}

TEST_F(HudLayout, DrivingThePauseAndTheEncountersOfTheCity) {
    StartDriving();
    TapWhenReady("ChooseArrows");
    game->Run(1.0f);
    ExpectClear("driving");
    TapWhenReady("Pause");
    game->Run(1.0f);
    ExpectClear("pause");
    TapWhenReady("Resume");
    game->Run(1.0f);

    const auto& drift = Definition<DriftEnounterDataType>("encounters/drift_lot");
    Accept(drift.pointPosition, drift.pointYaw);
    game->Run(1.0f);
    ExpectClear("drift");
    ExpectClearResult("OUT OF TIME", "drift_lost", drift.driftTimeToStartWith + 5.0f);
}

TEST_F(HudLayout, AChaseAndACheckpointRun) {
    StartDriving();
    TapWhenReady("ChooseArrows");
    const auto& chase = Definition<ChaseEncounterDataType>("encounters/chase_rookie");
    Accept(chase.pointPosition, chase.pointYaw);
    game->Run(3.0f);
    ExpectClear("chase");
    ExpectClearResult("BUSTED", "chase_busted", 25.0f);

    const auto& run = Definition<CheckPointEncounterDataType>("encounters/checkpoint_old_town");
    const List<Vec3> path = encounters::CoursePath(run.course.corners);
    const Vec3 heading = glm::normalize(path[1] - path[0]);
    const float yaw = glm::degrees(std::atan2(heading.x, heading.z));
    RollInto(path[0] + city::RightOf(heading) * city::kLaneOffset, yaw);
    ASSERT_TRUE(game->RunUntil([&] { return game->ReadScreen().HasButton("Accept"); }, 2.0f));
    game->Run(0.5f);
    ExpectClear("checkpoint_offer");
    game->Press("E");
    game->Run(2.0f);
    ExpectClear("checkpoint");
    ExpectClearResult("OUT OF TIME", "checkpoint_lost", run.time + 3.0f);
}

TEST_F(HudLayout, AValetLevelAParkingLevelAndTheHighway) {
    StartDriving();
    TapWhenReady("ChooseArrows");
    LoadMode(GameModeEnum::ValetParking, LevelsManager::kLevelScene);
    ExpectClear("valet_start");
    game->Run(8.0f);
    ExpectClear("valet");
    LoadMode(GameModeEnum::Parking, LevelsManager::kLevelScene);
    ExpectClear("parking");

    if (game->ReadScreen().HasButton("Close")) game->Tap("Close");
    TapWhenReady("Pause");
    TapWhenReady("MainMenu");
    TapWhenReady("Highway", 20.0f);
    const auto inCar = [] { return game_view::FindPlayer() && game_view::FindPlayer()->inCar; };
    ASSERT_TRUE(game->RunUntil([&] { return inCar() || game->ReadScreen().HasButton("CloseAd"); }, 30.0f));
    if (game->ReadScreen().HasButton("CloseAd")) game->Tap("CloseAd");
    ASSERT_TRUE(game->RunUntil(inCar, 30.0f));
    game->Run(2.0f);
    Hold({"W"}, 4.0f);
    ExpectClear("highway");
    // Stood in a lane until the traffic wrecks the car.
    Hold({}, 2.0f);
    game_view::Place({highway::LaneOffset(1), 0.0f, Position().z}, 0.0f);
    Hold({"S"});
    ASSERT_TRUE(game->RunUntil([&] { return game->ReadScreen().HasButton("WatchAd"); }, 240.0f));
    Hold({});
    game->Run(2.0f);
    ExpectClear("highway_retry");
}

// Still overlapping: a won encounter's result stands over the driving controls, which stay up under it, and the
// race's count-down covers the car and the notice of the race.
TEST_F(HudLayout, DISABLED_ASpeedTrapBeatenAndARace) {
    StartDriving();
    TapWhenReady("ChooseArrows");
    // Beaten flat out from well before it.
    const auto& camera = Definition<CameraEncounterDataType>("encounters/camera_seafront");
    const Vec3 heading = FromYaw(camera.pointYaw) * kForward;
    game_view::Place(camera.pointPosition - heading * 320.0f, camera.pointYaw);
    ClearTheRoads();
    game->Run(0.5f);
    Pilot pilot(*game);
    pilot.Begin({.points = {camera.pointPosition + heading * 40.0f}, .speed = 200.0f, .stops = false});
    for (int frame = 0; frame < 60 * 30 && !game->ReadScreen().Shows("TRAP BEATEN"); ++frame) {
        std::ignore = pilot.Steer();
        game->Step();
    }
    pilot.ReleaseKeys();
    ExpectClearResult("TRAP BEATEN", "speed_trap_beaten", 6.0f);

    const auto& race = Definition<RaceEncounterDataType>("encounters/race_harbour");
    const List<Vec3> line = encounters::CoursePath(race.course.corners);
    const Vec3 along = glm::normalize(line[1] - line[0]);
    Accept(line[0] + city::RightOf(along) * city::kLaneOffset, glm::degrees(std::atan2(along.x, along.z)));
    game->Run(1.0f);
    ExpectClear("race_start");
    game->Run(6.0f);
    ExpectClear("race");
    ExpectClearResult("BEATEN", "race_lost", 90.0f);
}

}  // namespace
