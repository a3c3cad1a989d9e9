#include "scenes/hud/encounter_widgets.hpp"

#include "engine/animation/animator.hpp"
#include "game/ui/framework/panels/encounter_panels.hpp"
#include "game/ui/hud/widgets/gauges.hpp"
#include "game/ui/hud/widgets/race_count_down.hpp"
#include "kits/sound/sound.hpp"
#include "scenes/sound/sound_bank.hpp"
#include "scenes/ui/widgets.hpp"

namespace hud {
namespace {

using namespace ui;

constexpr Color kPoliceBlue = Color::Hex(0x4D8DFF);
constexpr std::array kCountTexts{"3", "2", "1", "GO!"};  ///< One a second.
constexpr int kGoBeat = 3;
/// Seconds from "GO!" showing to the start. The race hides the count-down as it starts, and the word should be seen.
constexpr float kReactionTime = 0.4f;
constexpr float kCountLength = 4.0f;  ///< Seconds.

/// One half of the heat panel: a bar that fills towards the badge in the middle, with its words over it.
Image& HeatBar(SceneObject& widget, std::string name, Color color, float from, float to, FillMode fillMode,
               std::string caption, const TextLook& captionLook) {
    const auto across = [&](float offset, float height) {
        return Place{
            .anchorMin = {from, 0.5f}, .anchorMax = {to, 0.5f}, .offset = {0.0f, offset}, .size = {0.0f, height}};
    };
    Text(widget, std::move(caption), captionLook, across(18.0f, 30.0f));
    Image& fill = Bar(widget, std::move(name), color, across(-18.0f, 20.0f));
    fill.fillMode = fillMode;
    return fill;
}

/// Each figure lands large, and settles.
void PoseCount(Label& figure, float seconds) {
    const int beat = std::min(FloorToInt(seconds), kGoBeat);
    const float landed = SmoothStep(0.0f, 0.2f, seconds - static_cast<float>(beat));
    figure.text = kCountTexts.at(static_cast<size_t>(beat));
    figure.color = (beat == kGoBeat ? kGood : kPrimary).WithAlpha(landed);
    figure.GetTransform().SetLocalScale(Vec3(Lerp(1.2f, 1.0f, landed)));
}

}  // namespace

SceneObject& AddHeatBars(SceneObject& parent, EncounterInGamePanel& panel, const Place& place) {
    SceneObject& widget = Panel(parent, "Heat", place.Or({640.0f, 104.0f}), kRound);
    Symbol(widget, "local_police");
    auto& heat = widget.Add<UiHeatController>();
    // The bars are full with a patrol car at the bumper and empty once the police are left behind: the words say so.
    heat.heatBarLeft = HeatBar(widget, "Left", kBad, 0.07f, 0.42f, FillMode::FromLeft, "POLICE HEAT", kCaption.Left());
    heat.heatBarRight =
        HeatBar(widget, "Right", kPoliceBlue, 0.58f, 0.93f, FillMode::FromRight, "OUTRUN THEM", kCaption.Right());
    heat.policeHeatPanel = panel;
    return widget;
}

RaceCountDown& AddRaceCountDown(SceneObject& parent) {
    // Under the race's banner, where its offer stood: over the car, and clear of the notice that the race is on.
    Label& figure = Text(parent, "", kDisplay.Sized(152.0f).OverScene(), At(kTop, {0.0f, 172.0f}, {640.0f, 192.0f}));
    SceneObject& object = figure.Owner();
    object.name = "RaceCountDown";
    auto& countDown = object.Add<RaceCountDown>();

    AnimationClip clip{.name = "Count", .length = kCountLength};
    clip.pose = [&figure](float phase, const Animator&) { PoseCount(figure, phase * kCountLength); };
    for (int beat = 0; beat <= kGoBeat; ++beat) {
        const sound::EventReference beep = beat == kGoBeat ? bank::kCountdownGo : bank::kCountdownBeep;
        clip.cues.Add({static_cast<float>(beat), [beep] { sound::PlayOneShot(beep); }});
    }
    clip.cues.Add({kGoBeat + kReactionTime, RaceCountDown::Go});
    clip.cues.Add({kCountLength, [&countDown] { countDown.Stop(); }});
    object.Add<Animator>().clips.Add(std::move(clip));

    object.SetActive(false);
    return countDown;
}

}  // namespace hud
