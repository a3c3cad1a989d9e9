#include "scenes/levels/level_systems.hpp"

#include "art/city/plan/city_layout.hpp"
#include "engine/canvas/graphic.hpp"
#include "engine/canvas/label.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/particle_system.hpp"
#include "game/core/layers.hpp"
#include "game/modes/levels/levels_manager.hpp"
#include "game/modes/levels/levels_viedos_manager.hpp"
#include "game/modes/levels/timer.hpp"
#include "game/modes/levels/win_game_over_test.hpp"
#include "game/modes/missions/command_manager.hpp"
#include "game/modes/parking/park_spot.hpp"
#include "scenes/hud/hud.hpp"
#include "scenes/levels/level_results.hpp"
#include "scenes/levels/set_pieces.hpp"
#include "scenes/levels/tutorial_clips.hpp"
#include "scenes/ui/widgets.hpp"

namespace {

using namespace ui;

constexpr float kAreaHeight = 4.0f;  ///< Metres of the car park's trigger.

/// Over the whole car park, and none of the drive: a car that starts on the drive is outside it.
void BuildParkingArea(const HotelLayout& hotel) {
    SceneObject& area = SceneObject::Create("ParkEntered");
    area.SetLayer(layers::kZone);
    const Vec2 size = hotel.carPark.Size();
    area.GetTransform().SetPosition(city::OnGround(hotel.carPark.Center(), kAreaHeight / 2.0f));
    area.Add<BoxCollider>(Vec3(size.x, kAreaHeight, size.y)).isTrigger = true;
    area.Add<ParkEntered>();
}

void BuildTimer(const Hud& hud) {
    SceneObject& pill = Panel(hud.general, "LevelTimer", At(kTopLeft, {kEdge, kEdge}, {196.0f, 64.0f}), kRound);
    Arrange(pill, Layout::Flow::Row, kGap, {kPadding, 0.0f});
    Symbol(pill, "timer", kPrimary, Sized(36.0f, 36.0f));
    auto& timer = hud.listeners.Add<Timer>();
    timer.timerText = Text(pill, "00:00", kFigure);
    timer.timerDisplay = pill;
}

/// "Turn the car around", over the middle of the screen while the car faces the wrong way in a bay.
void BuildDirectionHint(const Hud& hud) {
    SceneObject& hint = Area(hud.driving, "DirectionHint", At(kTop, {0.0f, 120.0f}, {520.0f, 150.0f}));
    auto& change = hint.Add<ChangeDirection>();
    Icon& arrow = Symbol(hint, "u_turn_left", kPrimary, At(kTop, {}, Vec2(72.0f)));
    Label& words = Text(hint, "TURN THE CAR AROUND", kHeading.In(kPrimary), At(kBottom, {}, {520.0f, 60.0f}));
    change.Image = arrow.Owner();
    change.text = words.Owner();
}

/// Shows its cover exactly while its own object is shown.
class Covering final : public Component {
public:
    Ref<SceneObject> cover;

private:
    void OnEnable() override { cover->SetActive(true); }
    void OnDisable() override {
        if (cover) cover->SetActive(false);
    }
};

/// The tutorial's view: the clip, what it teaches, and a close button.
void BuildTutorialView(const Hud& hud) {
    // Over a blur: a lesson over the level's own caption and controls would be read through them. The view springs
    // in; the blur stays still over the whole screen, as a scaled one would leave the edges of the screen sharp.
    SceneObject& lesson = Area(hud.overlay, "Lesson");
    SceneObject& blur = Blur(lesson).Owner();
    blur.SetActive(false);
    SceneObject& view = Area(lesson, "View");
    view.Add<Covering>().cover = blur;
    const ModalParts modal =
        Modal(view, {.name = "Tutorial", .title = "HOW TO PLAY", .icon = "school", .width = 620.0f, .dims = false});
    Drawing& picture = Picture(modal.body, "Clip", {}, Sized(560.0f, 340.0f));
    auto& player = modal.root.Add<DrawnTutorialClip>();
    player.picture = picture;
    player.words = Text(modal.body, "", kBody);
    auto& videos = hud.listeners.Add<LevelsViedosManager>();
    videos.tutoVideo = view.GetTransform();
    videos.videoPlayer = player;
    CloseButton(modal).Wire([&videos] { videos.Close(); });
    // A level can be won or lost without the clip ever being closed; its result must not lie under the lesson.
    WinGameOverTest::OnPanelsShowCalculateScores.Subscribe(&videos, [&videos] { videos.Close(); });
    view.SetActive(false);
}

}  // namespace

void BuildLevelSystems(const Hud& hud, const HotelLayout& hotel) {
    MakeSetPieces(*assets::LoadFirst<LevelsContainerScriptableObject>());

    SceneObject& missions = SceneObject::Create("Missions");
    missions.Add<ParkSpotsManager>();
    missions.Add<CommandFactoryManager>();
    missions.Add<CommandManager>();
    BuildParkingArea(hotel);

    BuildTimer(hud);
    SceneObject& ending = SceneObject::Create("LevelEnd");
    ending.Add<WinGameOverTest>();
    ending.Add<ValetModeGamePlayStatistic>();

    BuildDirectionHint(hud);
    BuildTutorialView(hud);
    BuildLevelResults(hud);
}
