/*
 * Fills in a level's result: its number, stars, time, reputation and stunt lines. The growing
 * widgets start at scale 0, report the opening once their entry completes, and then count or punch
 * in HandleOnOpen, whose last motion calls OpenFinished. Their figures come from the save data,
 * ScoreSystem, LevelsManager and Timer. The stars share a running number in ScoreSystem, which
 * ties them to an order. The stunt lines stand apart: the win event zeroes them, and each call of
 * LerpScores moves them closer to the totals.
 */
#include "game/ui/hud/results/result_widgets.hpp"

#include "engine/canvas/graphic.hpp"
#include "engine/canvas/label.hpp"
#include "engine/time/time.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/modes/levels/levels_manager.hpp"
#include "game/modes/levels/timer.hpp"
#include "game/modes/levels/win_game_over_test.hpp"
#include "game/progression/score/score_system.hpp"
#include "game/ui/framework/effects/counting.hpp"
#include "kits/tween/transform_tweens.hpp"

namespace {

constexpr float kPercent = 100.0f;

// The saved index counts from 0 and the caption from 1: index 4 reads "Level 5".
std::string LevelCaption() { return "Level " + std::to_string(SaveDataManager::SaveData().levelIndex + 1); }

}  // namespace

// Growing in.

void GrowingResultElement::GrowIn() {
    // Grows from whatever scale the element has; Start and OnReset put it at 0, and without a
    // reset a second opening shows no growth.
    tween::Scale(GetTransform(), 1.0f, durationToMove).Unscaled().OnComplete(this, [this] { OnOpenElement.Raise(); });
}

void GrowingResultElement::Start() {
    GetTransform().SetLocalScale(Vec3(0.0f));
    elementState = UIElementState::Close;
}

void GrowingResultElement::OnReset() {
    GetTransform().SetLocalScale(Vec3(0.0f));
    UIElementBase::OnReset();
}

void LevelNumberUIElement::Open() {
    levelNumberValue->text = LevelCaption();
    GrowIn();
}

// A star.

void StarUIElement::Open() {
    // Full size at once, as a star makes its entry with the punch in HandleOnOpen. The empty
    // sequence only puts the report off to the tweens' next update.
    GetTransform().SetLocalScale(Vec3(1.0f));
    tween::Sequence(this).Unscaled().OnComplete(this, [this] { OnOpenElement.Raise(); });
}

void StarUIElement::HandleOnOpen() {
    ScoreSystem& score = *ScoreSystem::Instance();
    // Each star that opens takes the next place, so the stars have to open in turn, with the
    // number at 0 beforehand. With 2 earned, places 1 and 2 are filled and 3 is not.
    score.numberOfStars += 1.0f;
    const int earned = LevelsManager::CurrentRecord().currentStarsInLevel;
    const bool won = earned >= 1 && score.numberOfStars <= static_cast<float>(earned);
    fillStar->SetActive(won);
    unFillStar->SetActive(!won);
    constexpr float kPunchTime = 0.3f;
    tween::PunchScale(fillStar->GetTransform(), Vec3(1.0f), kPunchTime, 7, 1.0f).Unscaled();
    // Both faces are punched though only one is showing; they take equally long, so this one
    // reports for both.
    tween::PunchScale(unFillStar->GetTransform(), Vec3(1.0f), kPunchTime, 7, 1.0f).Unscaled().OnComplete(this, [this] {
        OpenFinished();
    });
}

void StarUIElement::OnReset() {
    fillStar->SetActive(false);
    unFillStar->SetActive(false);
    GrowingResultElement::OnReset();
}

// The time.

std::string TimerUIElement::GetTimerInMins(float value) { return Timer::GetTimerInMins(value); }

void TimerUIElement::Open() {
    scoreValueText->text = "00:00";
    // Taken once, so that the count has a fixed end even if the timer runs on; with no timer it is
    // 0.
    scoreValue = Timer::Instance() ? Timer::Instance()->timer : 0.0f;
    GrowIn();
}

void TimerUIElement::HandleOnOpen() {
    CountLabel(scoreValueText, 0, TruncateToInt(scoreValue), durationToCalculate,
               [this](int value) { scoreValueText->text = GetTimerInMins(static_cast<float>(value)); })
        .Unscaled()
        .OnComplete(this, [this] { OpenFinished(); });
}

void TimerUIElement::OnReset() {
    scoreValueText->text = "0";
    scoreValue = 0.0f;
    GrowingResultElement::OnReset();
}

// The reputation.

void ReputationBarUIElement::Open() {
    if (reputationFillBar) reputationFillBar->fillAmount = oldValue;
    negative = 0.0f;
    GrowIn();
}

void ReputationBarUIElement::HandleOnOpen() {
    // The record keeps the fill as a share of the bar; the count runs in hundredths of it.
    CountBar(SaveDataManager::SaveData().reputationFillBar * kPercent).OnComplete(this, [this] { OpenFinished(); });
}

void ReputationBarUIElement::HandleBarValues(float value) {
    // Unlike the count in HandleOnOpen, this one does not report a finished opening.
    CountBar((SaveDataManager::SaveData().reputationFillBar + value) * kPercent);
}

Tween ReputationBarUIElement::CountBar(float to) {
    const auto get = [this] { return valueTween * kPercent; };
    const auto set = [this](float percent) {
        valueTween = percent / kPercent;
        // oldValue is the offset between count and bar: at 50 hundredths with an offset of 0.2 the
        // bar shows 0.7. The level written when the bar is full comes from the save and is not
        // counted here.
        const float fill = valueTween + oldValue;
        if (reputationFillBar) reputationFillBar->fillAmount = fill;
        if (fill < 1.0f) return;
        if (repLevelValue) {
            repLevelValue->text = "Lvl " + std::to_string(TruncateToInt(SaveDataManager::SaveData().reputationLevel));
        }
        if (reputationFillBar) reputationFillBar->fillAmount = 0.0f;
        negative -= 1.0f;
        oldValue = negative + valueTween;
    };
    return tween::To(this, get, set, to, durationToCalculate).Unscaled();
}

void ReputationScoreUIElement::Open() {
    reputationPointsValue->text = "0";
    reputationScore = 0.0f;
    reputationLevelValue->text = "Lvl " + std::to_string(TruncateToInt(SaveDataManager::SaveData().reputationLevel));
    GrowIn();
}

void ReputationScoreUIElement::HandleOnOpen() {
    const std::string mark = ScoreSystem::Instance()->reputationScoreOnLevel < 0.0f ? "- " : "+ ";
    CountLabel(reputationPointsValue, 0, TruncateToInt(SaveDataManager::SaveData().reputationScore),
               durationToCalculate,
               [this, mark](int value) {
                   reputationPointsValue->text = mark + std::to_string(value);
                   HandleScore(static_cast<float>(value));
               })
        .Unscaled()
        .OnComplete(this, [this] { OpenFinished(); });
}

void ReputationScoreUIElement::HandleScore(float) {
    // Read from the save on every step, so a level that changes during the count shows at once;
    // the argument plays no part.
    reputationLevelValue->text = "Lvl" + std::to_string(TruncateToInt(SaveDataManager::SaveData().reputationLevel));
}

void ReputationScoreUIElement::HandleValueChange(float) {
    const float from = SaveDataManager::SaveData().reputationScore;
    const auto get = [from] { return from; };
    tween::To(
        this, get,
        [this](float value) {
            reputationPointsValue->text = "+ " + std::to_string(TruncateToInt(value));
            HandleScore(value);
        },
        std::trunc(from), durationToCalculate);
}

// The lines of the run.

void ValetScoreHandlerUI::OnEnable() {
    Listen(WinGameOverTest::ShowFinishedPanel, &ValetScoreHandlerUI::SetStuntScoreValues);
    Listen(WinGameOverTest::ShowFinishedPanel, &ValetScoreHandlerUI::PlayerCashCalculate);
    Listen(WinGameOverTest::ShowFinishedPanel, &ValetScoreHandlerUI::SetLevelNumber);
    Listen(WinGameOverTest::ShowFinishedPanel, &ValetScoreHandlerUI::SetTimer);
}

void ValetScoreHandlerUI::SetStuntScoreValues() {
    // Clears what the lines show, not the totals, so that LerpScores counts them up from 0 again.
    // The cash line is not among them.
    driftScoreValue = dountScoreValue = zigzagScoreValue = kissScoreValue = 0.0f;
    PaintExScoreValue = overtakeScoreValue = nearhitScoreValue = collectablesScoreValue = 0.0f;
}

void ValetScoreHandlerUI::SetLevelNumber() {
    if (levelNumberText) levelNumberText->text = LevelCaption();
}

void ValetScoreHandlerUI::SetTimer() {
    if (timerFinishedValueText && Timer::Instance()) timerFinishedValueText->text = Timer::Instance()->GetTimerInMins();
}

void ValetScoreHandlerUI::LerpScores() {
    const Ref<ScoreSystem> score = ScoreSystem::Instance();
    if (!score) return;
    // The share of the gap that one call closes. From 0.2 seconds a frame it is held at 1, which
    // lands on the target instead of overshooting; at 0 the lines stand still.
    const float t = Clamp01(5.0f * Time::Delta());
    const auto step = [t](float& value, float target, const Ref<Label>& label) {
        // With t at 0.1 and a target of 100 the line goes 0, 10, 19, 27. From 90 it steps to 91,
        // less than 10 from the target, and so lands on 100; truncation would otherwise hold it at
        // 91.
        value = std::trunc(value + (target - value) * t);
        // A step too small to reach the next whole number lands on the target: the line never stops short of it.
        if (std::abs(target - value) < 1.0f / std::max(t, 1e-6f) && t > 0.0f) value = std::trunc(target);
        if (label) label->text = std::to_string(TruncateToInt(value));
    };
    step(driftScoreValue, score->totalDirftScore, driftScoreText);
    step(dountScoreValue, score->totalDountScore, dountScoreText);
    step(kissScoreValue, score->totalKissScore, kissScoreText);
    step(zigzagScoreValue, score->totalZigZagScore, zigzagScoreText);
    step(overtakeScoreValue, score->totalOverTakeScore, overtakeScoreText);
    step(PaintExScoreValue, score->totalPaintScore, PaintExScoreText);
    step(collectablesScoreValue, score->totalCollectablesScore, collectablesScoreText);
    step(nearhitScoreValue, score->totalNearHitScore, nearhitScoreText);
    step(playerLerpCash, playerTotalCash, cashValueText);
}
