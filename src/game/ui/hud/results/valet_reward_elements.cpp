/*
 * Runs the entry, count and reset of each element in a valet result. Open puts an element in its
 * starting look and raises OnOpenElement, at once, at the next tween update or when a slide ends;
 * HandleOnOpen then shows the figure and calls OpenFinished. The stars share a counter in
 * ScoreSystem, so the order in which they open decides which are filled. The coins listen to the
 * ad offer's reward event and can count on a second time.
 */
#include "game/ui/hud/results/valet_reward_elements.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/canvas/label.hpp"
#include "game/core/resources/player_data_manager.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/modes/levels/levels_manager.hpp"
#include "game/progression/score/score_system.hpp"
#include "kits/tween/transform_tweens.hpp"

namespace {

constexpr float kSweepTime = 0.5f;  ///< Seconds.

// The count and the payout both use this whole number, so they agree: 120.9 gives 120, and 240
// when doubled, not 241.
int LevelCoins() { return TruncateToInt(ScoreSystem::Instance()->coinLevelScore); }

/// Reports its entry at the next update of the tweens, as an entry with no motion of its own.
void ReportAtNextUpdate(UIElementBase& element) {
    tween::Sequence(&element).Unscaled().OnComplete(&element, [&element] { element.OnOpenElement.Raise(); });
}

}  // namespace

void ValetPanelStructUIElement::Open() {
    OnOpenSweapSound.Raise();
    // Replaces whatever duration the element was given, at each opening.
    durationToMove = kSweepTime;
    SlideIn().OnComplete(this, [this] {
        OnOpenImpactSound.Raise();
        OnOpenElement.Raise();
    });
}

void ValetLevelUIElement::Open() {
    // The saved index starts at 0, so index 0 shows as level 1.
    levelNumberValue->text = std::to_string(SaveDataManager::SaveData().levelIndex + 1);
    OnOpenElement.Raise();
}

// The record's figures.

void ValetRecordFigureElement::Open() {
    elementState = UIElementState::Close;
    scoreValueText->text = "0";
    SetAlpha(0.0f);
    MakeIdlePunch();
    ReportAtNextUpdate(*this);
}

void ValetRecordFigureElement::HandleOnOpen() {
    FadeIn();
    CountUp(0.0f, static_cast<float>(Figure()), kCountTime, ResultClock::Real, {}, [this] { OpenFinished(); });
}

void ValetRecordFigureElement::OnReset() {
    MakeIdlePunch();
    scoreValueText->text = "0";
    SetAlpha(0.0f);
    CountUpElement::OnReset();
}

void ValetCurrentParkScoreUIElement::HandleOnOpen() {
    FadeIn();
    CountUp(0.0f, static_cast<float>(Figure()), kCountTime, ResultClock::Real,
            [this](float value) { UpdateText(value); });
    // Called as the count starts, not from its end, so the panel need not wait out the 0.6
    // seconds.
    OpenFinished();
}

int ValetCurrentParkScoreUIElement::Figure() const { return LevelsManager::CurrentRecord().currentScoreLevel; }

int ValetHighestScoreUIElement::Figure() const { return LevelsManager::CurrentRecord().highestScoreLevel; }

// The stars.

void ValetStarsUIElement::Start() {
    Hide();
    elementState = UIElementState::Close;
}

void ValetStarsUIElement::Hide() const {
    if (fillStar) fillStar->SetActive(false);
    if (unFillStar) unFillStar->SetActive(false);
}

void ValetStarsUIElement::Open() {
    Hide();
    ReportAtNextUpdate(*this);
}

void ValetStarsUIElement::HandleOnOpen() {
    ScoreSystem& score = *ScoreSystem::Instance();
    // Each star takes the next number from the shared count, which must stand at 0 before a
    // result's first star. With 2 earned, the stars numbered 1 and 2 are filled and number 3 is
    // not.
    score.numberOfStars += 1.0f;
    const int earned = LevelsManager::CurrentRecord().currentStarsInLevel;
    const bool filled = score.numberOfStars <= static_cast<float>(earned) && earned != 0;
    if (filled) {
        FilledSFX();
    } else {
        UnFilledSFX();
    }
    fillStar->SetActive(filled);
    unFillStar->SetActive(!filled);
    const Vec3 place = transformToGoto->Position();
    tween::Move(fillStar->GetTransform(), place, durationToMove).Unscaled();
    // Both looks move for the same time, but just one move carries the report, so OpenFinished
    // runs once per star.
    tween::Move(unFillStar->GetTransform(), place, durationToMove).Unscaled().OnComplete(this, [this] {
        OpenFinished();
    });
}

void ValetStarsUIElement::OnReset() {
    Hide();
    UIElementBase::OnReset();
}

void ValetStarsUIElement::FilledSFX() const {
    if (filledStarSound) filledStarSound->PlayUnlessPlaying();
}

void ValetStarsUIElement::UnFilledSFX() const {
    if (unfilledStarSound) unfilledStarSound->PlayUnlessPlaying();
}

// The coins.

void ValetCoinsUIElement::OnEnable() {
    Listen(ValetWatchAdUIElement::OnGiveRewards, &ValetCoinsUIElement::MultiplierCoins);
}

void ValetCoinsUIElement::Open() {
    playerStartedCash = 0.0f;
    doubled = false;
    scoreValueText->text = "0";
    elementState = UIElementState::Close;
    SetAlpha(0.0f);
    MakeIdlePunch();
    // Raised inside Open, so the reset above has to come first: a listener may start the count
    // before Open returns.
    OnOpenElement.Raise();
}

void ValetCoinsUIElement::HandleOnOpen() {
    const int coins = LevelCoins();
    FadeIn();
    CountUp(
        playerStartedCash, static_cast<float>(coins), durationToCalculate, ResultClock::Real,
        [this](float value) { UpdateText(value); },
        [this, coins] {
            OnAddToCash.Raise(coins);
            OpenFinished();
        });
    // Set without waiting for the count to end, so that a doubling starts from the full first
    // amount.
    playerCurrentCoins = static_cast<float>(coins);
}

void ValetCoinsUIElement::MultiplierCoins() {
    // One ad doubles one result, and pays the doubled half once.
    if (doubled) return;
    // Set before the payment and the new count, so a repeated reward event returns early until
    // Open clears it.
    doubled = true;
    const int coins = LevelCoins();
    if (coins > 0) PlayerDataManager::AddResources(PlayerResourcesName::Coins, coins);
    // With 120 coins, 120 more are already paid by now, whatever becomes of the count. The label
    // runs from 120 to 240, and the event then carries 240, the whole figure and not the added
    // half.
    CountUp(
        playerCurrentCoins, static_cast<float>(2 * coins), durationToCalculate, ResultClock::Real,
        [this](float value) { UpdateText(value); }, [coins] { OnAddToCash.Raise(2 * coins); });
    playerCurrentCoins = static_cast<float>(2 * coins);
}

// Leaves `doubled` alone: only Open clears it, so a reset by itself does not allow a second
// payout.
void ValetCoinsUIElement::OnReset() {
    playerStartedCash = 0.0f;
    SetAlpha(0.0f);
    MakeIdlePunch();
    scoreValueText->text = "0";
    CountUpElement::OnReset();
}

// The reputation.

void ValetRepScoreUIElement::Open() {
    scoreValueText->text = "0";
    reputationScore = 0.0f;
    SetAlpha(0.0f);
    elementState = UIElementState::Close;
    OnOpenElement.Raise();
}

void ValetRepScoreUIElement::HandleOnOpen() {
    const float earned = ScoreSystem::Instance()->reputationScoreOnLevel;
    // The sign lives in the mark and the count runs on the absolute value: -35.5 ends as "- 35",
    // while AddToValueScore still gets -35.5. Zero shows as "+ 0".
    const std::string mark = earned < 0.0f ? "- " : "+ ";
    FadeIn();
    CountUp(
        0.0f, std::abs(earned), durationToCalculate, ResultClock::Real,
        [this, mark](float value) { scoreValueText->text = mark + std::to_string(TruncateToInt(value)); },
        [this, earned] {
            AddToValueScore.Raise(earned);
            OpenFinished();
        });
    scoreValueText->text = mark + "0";
}

void ValetRepScoreUIElement::OnReset() {
    SetAlpha(0.0f);
    CountUpElement::OnReset();
}
