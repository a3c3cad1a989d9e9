#pragma once

#include "game/ui/framework/elements/slide_element.hpp"

class Image;
class Label;
class UiGroup;

/// A bar of reputation points with its figure. It only displays: the record is RepHandler's to change.
class ReputationBarElement : public SlideElement {
public:
    static constexpr float kFixedScale = 100.0f;  ///< Points that fill it.

    Ref<Image> reputationFillBar;
    Ref<Label> repValueText;
    float durationToCalculate = 1.0f;  ///< Seconds of the opening fill, and of each later count.
    /// For points that are in the record before they are announced: the bar spans the current level instead of the
    /// fixed scale, and an announcement counts to the record instead of past it.
    bool followsRecord = false;

    void Open() override;
    void HandleOnOpen() override;
    void HandleAddToBarAndValue(float value);

protected:
    explicit ReputationBarElement(Event<>& barFilled);

private:
    float Span() const;
    void ShowCounted(float points);

    Event<>& onFull;
    float counted = 0.0f;  ///< Points so far, those of filled bars included.
    float minus = 0.0f;    ///< Takes the filled bars off again.
};

class GamePlayRepBarUIElement final : public ReputationBarElement {
public:
    static inline Event<> OnLevelInCrease;  ///< A count has passed a full bar.

    GamePlayRepBarUIElement() : ReputationBarElement(OnLevelInCrease) {}

private:
    void OnEnable() override;
};

class ValetReputationBarUIElement final : public ReputationBarElement {
public:
    static inline Event<> OnLevelInCrease;  ///< A count has passed a full bar.

    ValetReputationBarUIElement() : ReputationBarElement(OnLevelInCrease) {}

private:
    void OnEnable() override;
};

/// Fades in and counts up the reputation earned on the level. It reports no closing, so keep it out of close lists.
class GamePlayRepScoreUIElement final : public UIElementBase {
public:
    static inline Event<float> AddToValueScore;

    float durationToCalculate = 1.0f;  ///< Seconds.
    Ref<Label> reputationPointsValue;
    Ref<UiGroup> canvasGroup;

    void Open() override;
    void HandleOnOpen() override;
    void OpenFinished() override;
    void OnReset() override;
};

/// The reputation level, as the record has it at each opening.
class GamePlayLevelRepUIElement : public SlideElement {
public:
    Ref<Label> repLeveltValue;

    void Open() override;
};

/// A slide that reads as closed until its main step.
class PlayerTagElement : public SlideElement {
public:
    void Open() override;
};

class GamePlayPlayerNameUIElement : public PlayerTagElement {
public:
    Ref<Label> playerName;

    void Open() override;
    void UpdateText(const std::string& value) const;
};

class GamePlayPlayerImageUIElement final : public PlayerTagElement {};
class GamePlayRepNameUIElement final : public PlayerTagElement {};

// The same on the screens of the valet levels.
class ValetLevelReputationUIElement final : public GamePlayLevelRepUIElement {};
class ValetPlayerNameUIElement final : public GamePlayPlayerNameUIElement {};
class ValetPlayerImageUIElement final : public PlayerTagElement {};
class ValetReputationNameUIElement final : public PlayerTagElement {};
