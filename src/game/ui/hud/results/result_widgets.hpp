#pragma once

#include "game/ui/framework/elements/slide_element.hpp"

class Image;
class Label;

// Small elements of a result screen: buttons and frame pieces that slide in, the level's caption, a star, the level's
// time and the reputation. Their moves run on the wall clock.

/// Slides in and stays where it is when its panel closes.
class HomeButtonUIElement final : public SlideElement {
public:
    void Close() override {}
};

class RetryButtonUIElement final : public SlideElement {
public:
    void Close() override {}
};

/// Slides in, and out again when its panel closes.
class ContinueButtonUIElement final : public SlideElement {};

class LevelMainPanelUIElement final : public SlideElement {};
class TitleMainPanelUIElement final : public SlideElement {};

/// Grows in from nothing, and says its main step is over at once.
class GrowingResultElement : public UIElementBase {
public:
    float durationToMove = 1.0f;  ///< Seconds to grow in.

    void Close() override {}

protected:
    /// Grows in, then reports the entry.
    void GrowIn();
    void Start() override;
    void OnReset() override;
};

/// "Level " and the level's number.
class LevelNumberUIElement final : public GrowingResultElement {
public:
    Ref<Label> levelNumberValue;

    void Open() override;
    void HandleOnOpen() override { OpenFinished(); }

private:
    void Start() override { elementState = UIElementState::Close; }
};

/// One star, which takes the next number and shows filled if the run earned that many. A screen uses either these or
/// the valet result's stars, whose count they share.
class StarUIElement final : public GrowingResultElement {
public:
    Ref<SceneObject> fillStar;
    Ref<SceneObject> unFillStar;

    void Open() override;
    void HandleOnOpen() override;
    void OnReset() override;
};

/// The level's time left, counted up in minutes and seconds.
class TimerUIElement final : public GrowingResultElement {
public:
    Ref<Label> scoreValueText;
    float durationToCalculate = 1.0f;
    float scoreValue = 0.0f;

    void Open() override;
    void HandleOnOpen() override;
    void OnReset() override;
    /// "mm:ss".
    static std::string GetTimerInMins(float value);
};

/// The bar of the reputation level, filled up to the record.
class ReputationBarUIElement final : public GrowingResultElement {
public:
    Ref<Image> reputationFillBar;
    Ref<Label> repLevelValue;
    float durationToCalculate = 1.0f;
    float valueTween = 0.0f;  ///< The bar's last fill.
    float negative = 0.0f;    ///< Bars passed in the count, as a negative number.
    float oldValue = 0.0f;    ///< Added to the fill.

    ReputationBarUIElement() { durationToMove = 0.5f; }

    void Open() override;
    void HandleOnOpen() override;
    /// Counts the bar on by `value` of a bar.
    void HandleBarValues(float value);

private:
    Tween CountBar(float to);
};

/// The reputation points within the level, with the level's number.
class ReputationScoreUIElement final : public GrowingResultElement {
public:
    Ref<Label> reputationPointsValue;
    Ref<Label> reputationLevelValue;
    float durationToCalculate = 1.0f;
    float reputationScore = 0.0f;

    ReputationScoreUIElement() { durationToMove = 0.5f; }

    void Open() override;
    void HandleOnOpen() override;
    void HandleScore(float value);
    void HandleValueChange(float value);
};

/// Fills a level's result with what the run did: its number, its time and a count-up line for each kind of stunt.
class ValetScoreHandlerUI final : public Component {
public:
    Ref<Label> levelNumberText;
    Ref<Label> timerFinishedValueText;
    Ref<Label> driftScoreText;
    Ref<Label> dountScoreText;
    Ref<Label> zigzagScoreText;
    Ref<Label> kissScoreText;
    Ref<Label> PaintExScoreText;
    Ref<Label> overtakeScoreText;
    Ref<Label> nearhitScoreText;
    Ref<Label> collectablesScoreText;
    Ref<Label> cashValueText;
    float playerTotalCash = 0.0f;
    float playerLerpCash = 0.0f;
    float driftScoreValue = 0.0f;
    float dountScoreValue = 0.0f;
    float zigzagScoreValue = 0.0f;
    float kissScoreValue = 0.0f;
    float PaintExScoreValue = 0.0f;
    float overtakeScoreValue = 0.0f;
    float nearhitScoreValue = 0.0f;
    float collectablesScoreValue = 0.0f;

    void SetStuntScoreValues();
    void PlayerCashCalculate() {}
    void SetLevelNumber();
    void SetTimer();
    /// One step of every line toward its total; a line ends on its total.
    void LerpScores();

private:
    void OnEnable() override;
    void Update() override { LerpScores(); }
};

/// Marks the win panel of a level's result.
class WinPanel final : public Component {};
