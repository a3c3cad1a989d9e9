/*
 * Counts up the figures of a result: the run's total for each kind of stunt, and the current and
 * highest score in the level's record. The stunt lines share one flow, and the Style from each
 * constructor picks the total and the small differences. Open hides the line and reports its
 * entry, HandleOnOpen fades it in and starts the count, and the end of the count leads to
 * OpenFinished, which also ends the counting sound.
 */
#include "game/ui/hud/results/score_lines.hpp"

#include "engine/canvas/label.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/progression/score/score_system.hpp"
#include "kits/tween/transform_tweens.hpp"

namespace {

/// The record of the current level, or none.
const ValetParkingLevel* CurrentLevel() {
    const SaveData& save = SaveDataManager::SaveData();
    // With 3 records, indexes 0 to 2 pass; -1 or 3 gives null, which both Figure methods turn into
    // 0.
    if (save.levelIndex < 0 || save.levelIndex >= save.levels.Count()) return nullptr;
    return save.levels[save.levelIndex].Get();
}

}  // namespace

void StuntScoreLine::Start() {
    // Lines that open in place rely on this for their Close state and idle punch, since their Open
    // sets neither: keep the two flags together.
    if (!style.idlePunchAtStart) return;
    MakeIdlePunch();
    elementState = UIElementState::Close;
}

void StuntScoreLine::Open() {
    OnScoreAppear.Raise();
    SetAlpha(0.0f);
    if (!style.opensInPlace) {
        elementState = UIElementState::Close;
        MakeIdlePunch();
    }
    // No motion: the report comes at the next update of the tweens.
    tween::Sequence(this).OnComplete(this, [this] { OnOpenElement.Raise(); });
}

void StuntScoreLine::HandleOnOpen() {
    FadeIn();
    // Drops the fraction, so 149.7 counts to 149 and the sound gets the same figure as the label.
    const float total = std::trunc(ScoreSystem::Instance().Get()->*style.total);
    StartCountingSound(total);
    CountUp(
        0.0f, total, durationToCalculate, ResultClock::Real, [this](float value) { UpdateText(value); },
        [this] { OpenFinished(); });
}

void StuntScoreLine::OpenFinished() {
    // Set before the events, so their listeners already find the line open.
    elementState = UIElementState::Open;
    OnScoreCountingSoundEnd.Raise();
    OnOpenFinished.Raise();
}

void StuntScoreLine::OnReset() {
    SetAlpha(0.0f);
    MakeIdlePunch();
    if (!style.keepsLabelOnReset) scoreValueText->text = "0";
    CountUpElement::OnReset();
}

DountScoreUIElement::DountScoreUIElement()
    : StuntScoreLine({.total = &ScoreSystem::totalDountScore, .keepsLabelOnReset = true}) {}
DirftScoreUIElement::DirftScoreUIElement() : StuntScoreLine({.total = &ScoreSystem::totalDirftScore}) {}
PaintScoreUIElement::PaintScoreUIElement()
    : StuntScoreLine({.total = &ScoreSystem::totalPaintScore,
                      .opensInPlace = true,
                      .idlePunchAtStart = true,
                      .punch = ResultClock::Game}) {}
ZigzagScoreUIElement::ZigzagScoreUIElement()
    : StuntScoreLine({.total = &ScoreSystem::totalZigZagScore, .opensInPlace = true, .idlePunchAtStart = true}) {}
OverTakeScoreUIElement::OverTakeScoreUIElement()
    : StuntScoreLine({.total = &ScoreSystem::totalOverTakeScore, .punch = ResultClock::Game}) {}
KissScoreUIElement::KissScoreUIElement()
    : StuntScoreLine({.total = &ScoreSystem::totalKissScore, .idlePunchAtStart = true}) {}
NearHitScoreUIElement::NearHitScoreUIElement() : StuntScoreLine({.total = &ScoreSystem::totalNearHitScore}) {}

void LevelRecordLine::HandleOnOpen() {
    // The qualified call runs the base's OpenFinished even if a class in between overrides it.
    CountUp(0.0f, static_cast<float>(Figure()), kCountTime, ResultClock::Game, {},
            [this] { UIElementBase::OpenFinished(); });
}

int CurrentScoreUIElement::Figure() const {
    const ValetParkingLevel* level = CurrentLevel();
    return level ? level->currentScoreLevel : 0;
}

void HighestScoreUIElement::Start() {
    GetTransform().SetLocalScale(Vec3(0.0f));
    elementState = UIElementState::Close;
}

int HighestScoreUIElement::Figure() const {
    const ValetParkingLevel* level = CurrentLevel();
    return level ? level->highestScoreLevel : 0;
}
