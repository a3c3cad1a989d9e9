#include "art/highway/coast_road.hpp"
#include "engine/assets/data_asset.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/controls/button.hpp"
#include "engine/canvas/graphic.hpp"
#include "engine/canvas/inspect.hpp"
#include "engine/canvas/label.hpp"
#include "engine/canvas/layout.hpp"
#include "engine/canvas/tree.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/frame.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/screen.hpp"
#include "engine/time/time.hpp"
#include "game/core/state/game_manager.hpp"
#include "game/encounters/definitions/chase_encounter_data_type.hpp"
#include "game/encounters/definitions/encounter_kinds.hpp"
#include "game/encounters/definitions/race_encounter_data_type.hpp"
#include "game/encounters/dynamic/dynamic_encounter_controllers_manager.hpp"
#include "game/encounters/encounter_controllers_manager.hpp"
#include "game/encounters/points/encounter_interaction_point_base.hpp"
#include "game/modes/levels/levels_manager.hpp"
#include "game/services/ads/ads_in_game_play.hpp"
#include "play_support/levels.hpp"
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
        path.insert(0, up->name + "/");
    }
    return path;
}

/// Whether an object only holds others where its parent's rectangle lies, seen through to its children: a holder
/// that draws nothing and lays nothing out, such as a layer.
bool IsBareHolder(const SceneObject& object, const std::set<const SceneObject*>& drawing) {
    const Ref<UiRect> rect = object.Get<UiRect>();
    return rect && !object.Get<Layout>() && !drawing.contains(&object) && rect->anchorMin == Vec2(0.0f) &&
           rect->anchorMax == Vec2(1.0f) && rect->size == Vec2(0.0f) && rect->Position() == Vec2(0.0f);
}

/// The element that a graphic belongs to: what its screen's layer holds, two levels under the canvas, or under the
/// bare holders there. Null for the canvas's own graphics and those of a layer, which are backdrops.
const SceneObject* ElementOf(const SceneObject& object, const std::set<const SceneObject*>& drawing) {
    std::vector<const SceneObject*> chain{&object};
    for (const SceneObject* up = canvas::ParentInCanvas(object); up != nullptr; up = canvas::ParentInCanvas(*up)) {
        chain.push_back(up);
    }
    if (chain.size() < 3) return nullptr;
    size_t element = chain.size() - 3;
    while (element > 0 && IsBareHolder(*chain[element], drawing)) --element;
    return chain[element];
}

bool Holds(const Rect& outer, const Rect& inner) {
    constexpr float kTouch = 1.0f;
    return inner.min.x >= outer.min.x - kTouch && inner.min.y >= outer.min.y - kTouch &&
           inner.max.x <= outer.max.x + kTouch && inner.max.y <= outer.max.y + kTouch;
}

/// Where the nearest panel, button or plate under a text is seen, if it has one: the image of an object above it.
std::optional<Rect> BackOf(const SceneObject& text, const std::vector<canvas::Seen>& graphics) {
    for (const SceneObject* up = canvas::ParentInCanvas(text); up != nullptr; up = canvas::ParentInCanvas(*up)) {
        for (const canvas::Seen& seen : graphics) {
            const auto* image = dynamic_cast<const Image*>(seen.graphic);
            if (image != nullptr && &seen.graphic->Owner() == up && !image->arc) return seen.area;
        }
    }
    return std::nullopt;
}

/// What a player sees of the screens now: the elements, which are panels, controls and their groups, and the texts.
/// Whatever lies under a blur is out of sight; so is what the edge of the screen cuts away whole.
struct Sight {
    List<Box> elements;
    List<Box> texts;
    List<std::string> spilt;  ///< Texts that run out of the panel or button that they are written on.
    bool covered = false;     ///< A blur or a cover hides the world.
    List<std::string> cut;    ///< Elements that run over the screen's edge.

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
        const bool covered = cover != graphics.rend();
        if (covered) graphics.erase(graphics.begin(), cover.base() - 1);
        // Glows are light, not panels.
        std::erase_if(graphics, [](const canvas::Seen& seen) {
            const auto* image = dynamic_cast<const Image*>(seen.graphic);
            return image != nullptr && image->softness > 0.0f;
        });

        Sight sight;
        sight.covered = covered;
        std::vector<const SceneObject*> owners;
        std::set<const SceneObject*> drawing;
        for (const canvas::Seen& seen : graphics) drawing.insert(&seen.graphic->Owner());
        for (const canvas::Seen& seen : graphics) {
            const Rect area{glm::max(seen.area.min, screenArea.min), glm::min(seen.area.max, screenArea.max)};
            if (area.min.x >= area.max.x || area.min.y >= area.max.y) continue;
            const std::string path = PathOf(seen.graphic->Owner());
            if (seen.isText) {
                sight.texts.Add({path, area});
                if (const std::optional<Rect> back = BackOf(seen.graphic->Owner(), graphics);
                    back && !Holds(*back, area)) {
                    sight.spilt.Add(path);
                }
            }
            const SceneObject* element = ElementOf(seen.graphic->Owner(), drawing);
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
                    if (Intersect(a.area, b.area)) {
                        found.Add(fmt::format("{} ({} {} {} {}) and {} ({} {} {} {})", a.name, a.area.min.x,
                                              a.area.min.y, a.area.max.x, a.area.max.y, b.name, b.area.min.x,
                                              b.area.min.y, b.area.max.x, b.area.max.y));
                    }
                }
            }
        }
        return found;
    }
};

/// A floating label's sheet as it shows, in pixels from the bottom left, and the height of the lowest line on it.
struct FloatingLabelSeen {
    Box sheet;
    float lowestLine = kInfinity;
};

/// The floating labels over the city that show.
List<FloatingLabelSeen> FloatingLabels() {
    constexpr float kShown = 0.5f;  ///< Of its alpha: a label that fades out or in is on its way.
    const Ref<Camera> camera = Camera::Main();
    List<FloatingLabelSeen> labels;
    if (!camera) return labels;
    const auto project = [&](const canvas::Placed& placed) -> std::optional<Rect> {
        Rect area{Vec2(kInfinity), Vec2(-kInfinity)};
        const Rect& rect = placed.placement.rect;
        for (const Vec2 corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
            const Vec3 pixel = camera->WorldToScreen(Vec3(placed.placement.matrix * Vec4(corner, 0.0f, 1.0f)));
            if (pixel.z <= camera->nearClip) return std::nullopt;
            area = {glm::min(area.min, Vec2(pixel)), glm::max(area.max, Vec2(pixel))};
        }
        const bool onScreen =
            area.max.x > 0.0f && area.max.y > 0.0f && area.min.x < screen::Size().x && area.min.y < screen::Size().y;
        return onScreen ? std::optional(area) : std::nullopt;
    };
    const std::vector<canvas::Placed> placed = canvas::PlaceGraphics(Canvas::Space::World);
    for (const canvas::Placed& sheet : placed) {
        const SceneObject& owner = sheet.graphic->Owner();
        if (owner.name != "Sheet" || dynamic_cast<const Image*>(sheet.graphic) == nullptr) continue;
        if (sheet.tint.a < kShown) continue;
        const std::optional<Rect> area = project(sheet);
        if (!area) continue;
        FloatingLabelSeen seen{{"label " + PathOf(*owner.Parent()->Parent()->Parent()->Parent()), *area}};
        for (const canvas::Placed& line : placed) {
            if (dynamic_cast<const Label*>(line.graphic) == nullptr) continue;
            bool onSheet = false;
            for (const SceneObject* up = canvas::ParentInCanvas(line.graphic->Owner()); up != nullptr && !onSheet;
                 up = canvas::ParentInCanvas(*up)) {
                onSheet = up == &owner;
            }
            if (!onSheet) continue;
            if (const std::optional<Rect> box = project(line)) {
                seen.lowestLine = std::min(seen.lowestLine, box->Size().y);
            }
        }
        labels.Add(seen);
    }
    return labels;
}

/// The pixels that the player's car takes on the screen, from the bottom left: the corners of the boxes of its parts,
/// turned with them, so that a car seen aslant in a slide is not taken for larger than it is. None for a car that is
/// not wholly in front of the camera, as under a shot that looks away from it.
std::optional<Rect> CarOnScreen(const CarController& car) {
    const Ref<Camera> camera = Camera::Main();
    Rect area{Vec2(kInfinity), Vec2(-kInfinity)};
    for (const Ref<MeshRenderer>& part : car.Owner().GetAllInChildren<MeshRenderer>()) {
        // Its shadow on the road and the glare on its glass are no part of it.
        const std::string& name = part->Owner().name;
        if (!part->mesh || name.find("Shadow") != std::string::npos || name == "Glare") continue;
        const Bounds& box = part->mesh->GetBounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 local{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                             corner & 4 ? box.max.z : box.min.z};
            const Vec3 pixel = camera->WorldToScreen(part->GetTransform().TransformPoint(local));
            if (pixel.z <= camera->nearClip) return std::nullopt;
            area = {glm::min(area.min, Vec2(pixel)), glm::max(area.max, Vec2(pixel))};
        }
    }
    return area;
}

/// The share of the screen that the light of the encounter points covers: the pixels that change by more than a
/// little when their sparks and rings are drawn and when they are not.
float GlowShare() {
    constexpr int kVisible = 24;  ///< Of 255, in any channel.
    List<Ref<ParticleSystem>> glows;
    for (const Ref<EncounterInteractionPointBase>& point : FindAll<EncounterInteractionPointBase>()) {
        for (const Ref<ParticleSystem>& glow : point->Owner().GetAllInChildren<ParticleSystem>()) glows.Add(glow);
    }
    const Bitmap lit = render::CaptureFrame();
    List<float> opacities;
    for (const Ref<ParticleSystem>& glow : glows) {
        opacities.Add(glow->opacity);
        glow->opacity = 0.0f;
    }
    const Bitmap dark = render::CaptureFrame();
    for (int i = 0; i < glows.Count(); ++i) glows[i]->opacity = opacities[i];
    const auto differs = [&](size_t i) {
        const Rgba8& a = lit.pixels[i];
        const Rgba8& b = dark.pixels[i];
        for (int channel = 0; channel < 3; ++channel) {
            if (std::abs(static_cast<int>(a[channel]) - static_cast<int>(b[channel])) > kVisible) return true;
        }
        return false;
    };
    size_t changed = 0;
    for (size_t i = 0; i < lit.pixels.size(); ++i) changed += differs(i) ? 1 : 0;
    return static_cast<float>(changed) / static_cast<float>(lit.pixels.size());
}

/// The buttons in sight that are drawn in their disabled tint: one that only waits a moment before it takes a press
/// must still look like a button meanwhile. One that has nothing to offer is dimmed as a whole instead.
List<std::string> GreyedButtons() {
    List<std::string> greyed;
    std::set<const Button*> seen;
    for (const canvas::Seen& shown : canvas::VisibleGraphics()) {
        const Ref<Button> button = shown.graphic->Owner().Get<Button>();
        if (!button || !seen.insert(button.Get()).second) continue;
        if (button->Tint() == button->disabledTint && button->disabledTint != kWhite)
            greyed.Add(PathOf(button->Owner()));
    }
    return greyed;
}

/// The texts in sight whose letters stand under 12 pixels, which a phone held at arm's length leaves unread. A text
/// that springs in or out, scaled down on its way, is let be.
List<std::string> SmallTexts() {
    constexpr float kLeastPixels = 12.0f;
    std::set<const Graphic*> shown;
    for (const canvas::Seen& seen : canvas::VisibleGraphics()) {
        if (seen.isText) shown.insert(seen.graphic);
    }
    List<std::string> small;
    for (const canvas::Placed& placed : canvas::PlaceGraphics(Canvas::Space::Screen)) {
        const auto* label = dynamic_cast<const Label*>(placed.graphic);
        if (label == nullptr || !shown.contains(placed.graphic)) continue;
        const float scale = glm::length(Vec2(placed.placement.matrix[1]));
        if (scale < Canvas::ScreenScale() * 0.99f) continue;
        const float pixels = label->style.size * scale;
        if (pixels < kLeastPixels - 0.01f) small.Add(fmt::format("{} ({:.1f} px)", PathOf(label->Owner()), pixels));
    }
    return small;
}

class HudLayout : public Levels {
protected:
    struct Size {
        int width;
        int height;
    };
    static constexpr std::array kSizes{Size{960, 720}, Size{1280, 720}, Size{1680, 720}, Size{960, 540}};

    /// Looks at the screen at each size, from 4:3 to 21:9 and the smallest: nothing overlaps, every text reads, and
    /// the car shows whole above the controls while it is driven.
    /// `holds`, when given, tells whether the state is still the one named, which a state that time moves on from
    /// soon must show at each size.
    void ExpectClear(std::string_view state, float settle = 0.5f, const std::function<bool()>& holds = {}) {
        for (const Size size : kSizes) {
            screen::SetSize(size.width, size.height);
            // The floating labels glide to their new places.
            game->Run(settle);
            const std::string where = fmt::format("{} at {}x{}", state, size.width, size.height);
            if (holds && !holds()) {
                ADD_FAILURE() << where << ": the state has passed";
                break;
            }
            Sight sight = Sight::Now();
            const List<FloatingLabelSeen> labels = sight.covered ? List<FloatingLabelSeen>() : FloatingLabels();
            for (const FloatingLabelSeen& label : labels) {
                sight.elements.Add(label.sheet);
                // Read from far off: however distant its point, the sheet stands a fifth of an inch high or more, and
                // on no screen is a line on it too small to read.
                constexpr float kLeastHeight = 20.0f;
                constexpr float kLeastLine = 14.0f;
                if (size.height == 720 && size.width == 1280) {
                    EXPECT_GE(label.sheet.area.Size().y, kLeastHeight) << where << ": " << label.sheet.name;
                }
                EXPECT_GE(label.lowestLine, kLeastLine) << where << ": a line of " << label.sheet.name;
            }
            for (const std::string& overlap : sight.Overlaps()) ADD_FAILURE() << where << ": " << overlap;
            for (const std::string& cut : sight.cut) ADD_FAILURE() << where << ": the edge cuts " << cut;
            for (const std::string& text : sight.spilt)
                ADD_FAILURE() << where << ": " << text << " runs out of its panel";
            for (const std::string& text : SmallTexts())
                ADD_FAILURE() << where << ": " << text << " is too small to read";
            for (const std::string& button : GreyedButtons())
                ADD_FAILURE() << where << ": " << button << " looks disabled";
            const bool driven =
                sight.elements.FindIndex([](const Box& box) { return box.name == "Hud/Driving/Dial"; }) >= 0;
            const std::optional<Rect> car = driven ? CarOnScreen(Car()) : std::nullopt;
            for (const Box& box : car ? sight.elements : List<Box>()) {
                if (Intersect(*car, box.area))
                    ADD_FAILURE() << where << ": " << box.name << " hides the car, at " << car->min.y << ".."
                                  << car->max.y << " over " << box.area.max.y << " (" << box.area.min.x << ", "
                                  << box.area.min.y << ", " << box.area.max.x << ") car x " << car->min.x << ".."
                                  << car->max.x;
            }
            if (const char* folder = std::getenv("QUAYSTRIDE_PICTURES")) {
                game->Shot(fmt::format("{}/{}_{}x{}.png", folder, state, size.width, size.height));
            }
        }
        screen::SetSize(1280, 720);
        game->Step();
    }

    /// Rolls into an encounter's point and stands there for three seconds with its offer up, while its light greets the
    /// car: it leaves the street in view. Then looks at the offer, and accepts it.
    void StandInThePointAndAccept(const Vec3& point, float yaw, std::string_view kind) {
        RollInto(point, yaw);
        ASSERT_TRUE(game->RunUntil([&] { return game->ReadScreen().HasButton("Accept"); }, 2.0f));
        for (int tenth = 0; tenth < 30; ++tenth) {
            game->Run(0.1f);
            EXPECT_LE(GlowShare(), 0.1f) << kind << ", " << tenth * 0.1f << " s in the point";
        }
        ExpectClear(std::string(kind) + "_offer");
        game->Press("E");
        ASSERT_TRUE(game->RunUntil(
            [] {
                return EncounterControllersManager::Instance()->GetCurrentPlayerEncounterState() ==
                       EncounterState::InEncounter;
            },
            1.0f));
    }

    /// Drives through those points, for a minute and a half at most, until a text shows.
    void DriveUntilShown(const List<Vec3>& points, float speed, std::string_view text) {
        Pilot pilot(*game);
        pilot.Begin({.points = points, .speed = speed, .stops = false, .cornerRadius = 12.0f});
        for (int frame = 0; frame < 60 * 90 && !game->ReadScreen().Shows(text); ++frame) {
            std::ignore = pilot.Steer();
            game->Step();
        }
        pilot.ReleaseKeys();
    }

    /// Waits for a result with that title, and looks at it, and at the ad that may come over it first.
    void ExpectClearResult(std::string_view title, std::string_view state, float limit) {
        ASSERT_TRUE(game->RunUntil([&] { return game->ReadScreen().Shows(title); }, limit)) << title;
        game->Run(1.0f);
        if (game->ReadScreen().HasButton("CloseAd")) {
            ExpectClear(std::string(state) + "_ad");
            game->Tap("CloseAd");
            game->Run(1.0f);
        }
        ExpectClear(state);
        TapWhenReady("Continue");
        ExpectClearWhileLeaving(state);
    }

    /// Steps through the two seconds in which a result and the player's bar leave and the HUD comes back: no frame of
    /// it may cross one with the other.
    void ExpectClearWhileLeaving(std::string_view state) {
        for (float shown = 0.0f; shown < 2.0f; shown += Time::Delta()) {
            game->Step();
            const List<std::string> overlaps = Sight::Now().Overlaps();
            for (const std::string& overlap : overlaps) {
                ADD_FAILURE() << state << " leaving, " << shown << " s after Continue: " << overlap;
            }
            if (!overlaps.IsEmpty()) break;
        }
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
    // The warning of the timed ad, in its last seconds.
    AdsInGamePlay& countdown = *FindFirst<AdsInGamePlay>();
    countdown.timer = 30.0f;
    countdown.ResetTimer();
    ASSERT_TRUE(game->RunUntil([&] { return game->ReadScreen().Shows("ADs After 8"); }, 25.0f));
    ExpectClear("ad_warning");
    countdown.timer = 300.0f;
    countdown.ResetTimer();
    game->Run(1.0f);

    const auto& drift = Definition<DriftEnounterDataType>("encounters/drift_lot");
    StandInThePointAndAccept(drift.pointPosition, drift.pointYaw, "drift");
    game->Run(1.0f);
    ExpectClear("drift");
    ExpectClearResult("OUT OF TIME", "drift_lost", drift.driftTimeToStartWith + 5.0f);
}

TEST_F(HudLayout, AChaseAndACheckpointRun) {
    StartDriving();
    TapWhenReady("ChooseArrows");
    const auto& chase = Definition<ChaseEncounterDataType>("encounters/chase_rookie");
    StandInThePointAndAccept(chase.pointPosition, chase.pointYaw, "chase");
    game->Run(3.0f);
    ExpectClear("chase");
    ExpectClearResult("BUSTED", "chase_busted", 25.0f);

    const auto& run = Definition<CheckPointEncounterDataType>("encounters/checkpoint_old_town");
    const List<Vec3> path = encounters::CoursePath(run.course.corners);
    const Vec3 heading = glm::normalize(path[1] - path[0]);
    const float yaw = glm::degrees(std::atan2(heading.x, heading.z));
    StandInThePointAndAccept(path[0] + city::RightOf(heading) * city::kLaneOffset, yaw, "checkpoint");
    game->Run(2.0f);
    ExpectClear("checkpoint");
    ExpectClearResult("OUT OF TIME", "checkpoint_lost", run.time + 3.0f);
}

TEST_F(HudLayout, APoliceChase) {
    StartDriving();
    TapWhenReady("ChooseArrows");
    RamAPatrolCar();
    // Boxed in, the car is soon caught; the encounters' labels are hidden meanwhile, so that a look is short.
    const auto chased = [&] {
        return DynamicEncounterControllersManager::Instance()->GetCurrentPlayerEncounterState() ==
                   EncounterState::InEncounter &&
               !game->ReadScreen().Shows("BUSTED");
    };
    game->Run(0.5f);
    ExpectClear("police_chase", 0.1f, chased);
    // Sliding round with the police on the car: the stunt score comes up under the balances.
    Hold({"W", "D", "Space"}, 0.6f);
    Hold({"W", "D"}, 0.8f);
    ExpectClear("police_chase_drift", 0.1f, chased);
    // Then stood still until caught.
    Hold({"Space"});
    ExpectClearResult("BUSTED", "police_chase_busted", 60.0f);
}

/// Whether a blur shows, and covers the whole screen.
bool BlurCoversTheScreen() {
    for (const canvas::Seen& seen : canvas::VisibleGraphics()) {
        if (dynamic_cast<const Backdrop*>(seen.graphic) == nullptr) continue;
        return seen.area.min.x <= 0.0f && seen.area.min.y <= 0.0f && seen.area.max.x >= screen::Size().x &&
               seen.area.max.y >= screen::Size().y;
    }
    return false;
}

TEST_F(HudLayout, AValetLevelAParkingLevelAndTheHighway) {
    StartDriving();
    TapWhenReady("ChooseArrows");
    LoadMode(GameModeEnum::ValetParking, LevelsManager::kLevelScene);
    ExpectClear("valet_start");
    game->Run(8.0f);
    ExpectClear("valet");
    // Tried again, the level shows its lesson again: it springs in, and the blur under it covers the whole screen
    // from the first frame.
    TapWhenReady("Close");
    TapWhenReady("Pause");
    TapWhenReady("Retry");
    ASSERT_TRUE(game->RunUntil([&] { return game->ReadScreen().Shows("HOW TO PLAY"); }, 5.0f));
    for (int frame = 0; frame < 30; ++frame) {
        EXPECT_TRUE(BlurCoversTheScreen()) << "frame " << frame << " of the lesson";
        game->Step();
    }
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

TEST_F(HudLayout, ASpeedTrapBeatenAndARaceLostOnClearedRoads) {
    StartDriving();
    TapWhenReady("ChooseArrows");
    // Beaten flat out from well before it.
    const auto& camera = Definition<CameraEncounterDataType>("encounters/camera_seafront");
    const Vec3 heading = FromYaw(camera.pointYaw) * kForward;
    game_view::Place(camera.pointPosition - heading * 320.0f, camera.pointYaw);
    ClearTheRoads();
    game->Run(0.5f);
    DriveUntilShown({camera.pointPosition + heading * 40.0f}, 200.0f, "TRAP BEATEN");
    ExpectClearResult("TRAP BEATEN", "speed_trap_beaten", 6.0f);

    const auto& race = Definition<RaceEncounterDataType>("encounters/race_harbour");
    const List<Vec3> line = encounters::CoursePath(race.course.corners);
    const Vec3 along = glm::normalize(line[1] - line[0]);
    StandInThePointAndAccept(line[0] + city::RightOf(along) * city::kLaneOffset,
                             glm::degrees(std::atan2(along.x, along.z)), "race");
    game->Run(1.0f);
    ExpectClear("race_start");
    game->Run(6.0f);
    ExpectClear("race");
    // Over the line well behind the racers.
    game->Run(60.0f);
    List<Vec3> corners;
    for (int i = 1; i < race.course.corners.Count(); ++i) {
        corners.Add(city::OnGround(race.course.corners[i] * city::kJunctionSpacing));
    }
    DriveUntilShown(corners, 80.0f, "BEATEN");
    ExpectClearResult("BEATEN", "race_lost", 6.0f);
}

// The first valet level, played: the guest's car driven under the opening shot and to the car park, parked, and won.
TEST_F(HudLayout, AValetLevelDrivenParkedAndWon) {
    StartLevel(1);
    TapWhenReady("Close", 10.0f);
    ASSERT_TRUE(GetIn());
    constexpr std::string_view kShotCaption = "Park behind the hotel, then walk to the staff door";
    game->Run(1.0f);
    ASSERT_TRUE(Says(kShotCaption));
    ExpectClear("valet_opening_shot", 0.1f, [&] { return Says(kShotCaption); });
    // Driven off at once: in no frame does the player steer a car out of sight, nor does the dial hide it.
    Pilot pilot(*game);
    pilot.Begin(ToTheCarPark());
    for (int frame = 0; frame < 60 * 30 && pilot.Steer() == Pilot::Status::Driving; ++frame) {
        game->Step();
        const std::optional<Rect> car = CarOnScreen(Car());
        constexpr float kWalkingPace = 6.0f;  ///< km/h: a car that moves under the player, not one that settles.
        const bool seen = car && car->max.x > 0.0f && car->max.y > 0.0f && car->min.x < screen::Size().x &&
                          car->min.y < screen::Size().y;
        if (Car().speed > kWalkingPace && !seen) {
            ADD_FAILURE() << "the car is driven out of sight at " << Car().speed << " km/h, " << frame
                          << " frames after getting in, under " << Camera::Main()->Owner().name;
            break;
        }
        const Sight sight = Sight::Now();
        const int dial = sight.elements.FindIndex([](const Box& box) { return box.name == "Hud/Driving/Dial"; });
        if (car && dial >= 0 && Intersect(*car, sight.elements[dial].area)) {
            ADD_FAILURE() << "the dial hides the car " << frame << " frames after getting in, at " << car->min.y << ".."
                          << car->max.y;
            break;
        }
    }
    pilot.ReleaseKeys();
    ExpectClear("valet_driving");
    ASSERT_TRUE(pilot.Drive(IntoBay(Spot(1))));
    ASSERT_TRUE(game->RunUntil([&] { return Says("Exit From The Car"); }, 2.0f));
    ExpectClear("valet_parked");
    GetOut();
    ASSERT_TRUE(game->RunUntil([&] { return Says("PARKED!"); }, 6.0f));
    game->Run(3.0f);
    ExpectClear("valet_won");
}

// On foot at the hotel with the lesson closed: under the opening shot, which leaves the controls in use, then
// standing and walking.
TEST_F(HudLayout, OnFoot) {
    StartDriving();
    TapWhenReady("ChooseArrows");
    LoadMode(GameModeEnum::ValetParking, LevelsManager::kLevelScene);
    TapWhenReady("Close");
    ASSERT_FALSE(game_view::FindPlayer()->inCar);
    constexpr std::string_view kShotCaption = "Park behind the hotel, then walk to the staff door";
    ASSERT_TRUE(game->ReadScreen().Shows(kShotCaption));
    // The labels of the city are far off: the shot is short.
    ExpectClear("on_foot_opening", 0.1f);
    ASSERT_TRUE(game->ReadScreen().Shows(kShotCaption));
    ASSERT_TRUE(game->RunUntil([&] { return !game->ReadScreen().Shows(kShotCaption); }, 10.0f));
    game->Run(1.0f);
    ExpectClear("on_foot");
    game->SetKey("W", true);
    game->Run(1.0f);
    ExpectClear("on_foot_walking");
    game->SetKey("W", false);
}

// The reputation's new level, its screen, and the whole city's map from the car.
TEST_F(HudLayout, ALevelUpAndTheMap) {
    StartDriving();
    TapWhenReady("ChooseArrows");
    DriftOnTheProvingGround(24.0f);
    Hold({}, 2.0f);
    ASSERT_TRUE(game->ReadScreen().HasButton("LevelUp"));
    ExpectClear("level_up_button");
    game->Tap("LevelUp");
    game->Run(1.0f);
    ExpectClear("level_up");
    TapWhenReady("Resume");
    game->Run(1.0f);
    game->Press("M");
    game->Run(1.0f);
    ExpectClear("map");
}

/// The pixels that the garage's car takes on the screen, as drawn: those that change when its body is hidden, with the
/// floor's mirror held still, so that neither its reflection nor its shadow counts.
Rect ShowroomCarOnScreen() {
    constexpr int kVisible = 24;  ///< Of 255, in any channel.
    const auto named = [](std::string_view name) {
        return FindObjects([name](const SceneObject& object) { return object.name == name; });
    };
    const List<Ref<SceneObject>> turntables = named("Turntable");
    const List<Ref<SceneObject>> mirrors = named("FloorMirror");
    if (turntables.IsEmpty() || mirrors.IsEmpty()) return {};
    List<Ref<SceneObject>> body;
    for (const Ref<MeshRenderer>& part : turntables.First()->GetAllInChildren<MeshRenderer>()) {
        const std::string& name = part->Owner().name;
        if (name != "Marks" && name.find("Shadow") == std::string::npos) body.Add(part->Owner());
    }
    mirrors.First()->SetActive(false);
    const Bitmap shown = render::CaptureFrame();
    for (const Ref<SceneObject>& part : body) part->SetActive(false);
    const Bitmap hidden = render::CaptureFrame();
    for (const Ref<SceneObject>& part : body) part->SetActive(true);
    mirrors.First()->SetActive(true);

    Rect area{Vec2(kInfinity), Vec2(-kInfinity)};
    for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) {
            const size_t i = static_cast<size_t>(y) * static_cast<size_t>(shown.width) + static_cast<size_t>(x);
            for (int channel = 0; channel < 3; ++channel) {
                if (std::abs(static_cast<int>(shown.pixels[i][channel]) - static_cast<int>(hidden.pixels[i][channel])) >
                    kVisible) {
                    area = {glm::min(area.min, Vec2(x, y)), glm::max(area.max, Vec2(x + 1, y + 1))};
                    break;
                }
            }
        }
    }
    return area;
}

// The car on the turntable stands between the arrows that change it and above its name, at every size.
TEST_F(HudLayout, TheGarageShowsItsCarClearOfTheArrowsAndItsName) {
    StartDriving();
    TapWhenReady("ChooseArrows");
    TapWhenReady("Pause");
    TapWhenReady("MainMenu");
    TapOnceShown("Garage");
    game->Run(2.0f);
    for (const Size size : kSizes) {
        screen::SetSize(size.width, size.height);
        game->Run(1.0f);
        const Rect car = ShowroomCarOnScreen();
        ASSERT_LT(car.min.x, car.max.x) << "no car on the turntable";
        for (const canvas::Seen& seen : canvas::VisibleGraphics()) {
            const std::string path = PathOf(seen.graphic->Owner());
            const bool framing = path.find("/PreviousCar") != std::string::npos ||
                                 path.find("/NextCar") != std::string::npos ||
                                 path.find("/Caption/") != std::string::npos;
            if (framing && Intersect(car, seen.area)) {
                ADD_FAILURE() << size.width << "x" << size.height << ": the car (" << car.min.x << " " << car.min.y
                              << " " << car.max.x << " " << car.max.y << ") runs over " << path;
            }
        }
        if (const char* folder = std::getenv("QUAYSTRIDE_PICTURES")) {
            game->Shot(fmt::format("{}/garage_{}x{}.png", folder, size.width, size.height));
        }
    }
    screen::SetSize(1280, 720);
}

/// The tint that the face of the named button is drawn with.
Color FaceTint(std::string_view name) {
    for (const canvas::Placed& placed : canvas::PlaceGraphics(Canvas::Space::Screen)) {
        if (placed.graphic->Owner().name == name && dynamic_cast<const Image*>(placed.graphic) != nullptr) {
            return placed.tint;
        }
    }
    ADD_FAILURE() << "no face named " << name;
    return kClear;
}

// A button that waits a moment before it takes a press still looks like the button beside it meanwhile.
TEST_F(HudLayout, TheSettingsAfterTheProfile) {
    StartDriving();
    TapWhenReady("ChooseArrows");
    TapWhenReady("Pause");
    TapWhenReady("MainMenu");
    TapOnceShown("Settings");
    game->Run(2.0f);
    ExpectClear("settings");
    TapWhenReady("EditProfile");
    game->Run(1.0f);
    ExpectClear("profile");
    TapWhenReady("CloseProfile");
    game->Run(1.0f);
    ExpectClear("settings_after_the_profile");
    const Color rename = FaceTint("EditProfile");
    const Color privacy = FaceTint("Privacy");
    EXPECT_TRUE(rename.r == privacy.r && rename.g == privacy.g && rename.b == privacy.b && rename.a == privacy.a);
}

}  // namespace
