#pragma once

#include "game/ui/framework/elements/slide_element.hpp"
#include "game/ui/hud/results/count_up_element.hpp"

class Image;
class LevelsRewardScriptableObject;

/// Counts up the reputation that a drive earned, and then announces it to the bars. It reports no closing.
class FreeModeRepScoreUIElement final : public CountUpElement {
public:
    static inline Event<float> AddToValueScore;  ///< With the reputation of the drive's encounters.

    void Open() override;
    void HandleOnOpen() override;
    void OpenFinished() override;
    void OnReset() override;
    void UpdateText(float) override {}
    void HandleScore(float) {}
};

/// A bar that replays a drive's reputation level by level, with the level table's caps.
class LevelReplayBar : public SlideElement {
public:
    static constexpr char kMaxed[] = "MAXED";

    Ref<Image> reputationFillBar;
    Ref<Label> repValueText;

    void Open() override;
    void HandleOnOpen() override;
    void HandleAddToBarAndValue(float value);
    void LevelUp();

protected:
    LevelReplayBar() { durationToMove = 0.5f; }
    void OnEnable() override;
    void Start() override;

    /// The level whose cap spans the bar.
    virtual int Level() const = 0;
    virtual const LevelsRewardScriptableObject& Table() const = 0;
    virtual float OpeningPoints() const = 0;
    /// Where an announcement takes the count, given the points shown.
    virtual float AddedTarget(float shown, float announced) const = 0;
    virtual float AddTime() const = 0;
    /// It has reached the top level, and shows so instead of counting.
    virtual bool Maxed() const = 0;
    virtual bool MaxedAtOpening() const { return Maxed(); }
    /// What the bar shows at the top level.
    virtual void ShowTop();
    /// Shows the top instead of a count, and reports the opening done.
    virtual void ShowMaxed();
    /// The count has passed the cap of Level(); what moves the level on.
    virtual void OnLevelPassed() = 0;

    /// The points that pass that level, or 0 beyond the table.
    virtual int CapOf(int level) const = 0;
    static int CapAt(const LevelsRewardScriptableObject& table, int index);

    float oldFillValue = 0.0f;
    float oldScoreValue = 0.0f;
    float fillAmount = 0.0f;
    int minus = 0;
    int currentLevelCap = 0;

private:
    void ShowPoints(float points);
};

/// The bar of a drive's result: from the points that the player had when the scene began, through the reputation
/// that the drive earned.
class FreeModeRepBarUIElement final : public LevelReplayBar {
public:
    static inline Event<> OnLevelInCrease;
    static inline Event<> OnLevelDeCrease;  ///< Nothing raises it.

private:
    void OnEnable() override;
    void Update() override;
    int Level() const override;
    const LevelsRewardScriptableObject& Table() const override;
    float OpeningPoints() const override;
    float AddedTarget(float shown, float announced) const override;
    float AddTime() const override { return 1.5f; }
    bool Maxed() const override;
    int CapOf(int level) const override { return CapAt(Table(), level + 1); }
    void OnLevelPassed() override { OnLevelInCrease.Raise(); }
};

/// The level beside the bar: it goes up with the bar.
class FreeModeLevelRepUIElement final : public SlideElement {
public:
    Ref<Label> repLeveltValue;

    void Open() override;
    void Increase();
    void Decrease() {}

private:
    void OnEnable() override;
    void Start() override { elementState = UIElementState::Close; }
};

/// A bar with a table and a level of its own, for trying out a table: it counts toward the announced value.
class TestScriptRep final : public LevelReplayBar {
public:
    Ref<LevelsRewardScriptableObject> levelsScriptableObjects;
    float oldScoreToHit = 0.0f;
    int currentLevel = 1;  ///< Counted from 1.

private:
    int Level() const override { return currentLevel; }
    const LevelsRewardScriptableObject& Table() const override { return *levelsScriptableObjects; }
    float OpeningPoints() const override { return oldScoreToHit; }
    float AddedTarget(float, float announced) const override { return announced; }
    float AddTime() const override { return 3.0f; }
    bool Maxed() const override;
    bool MaxedAtOpening() const override { return false; }
    int CapOf(int level) const override { return CapAt(Table(), level - 1); }
    void OnLevelPassed() override { ++currentLevel; }
    /// Clears the saved points of a player at the top, on an empty bar.
    void ShowTop() override;
    /// The top reports nothing here.
    void ShowMaxed() override { ShowTop(); }
};
