#pragma once

#include "game/ui/framework/elements/slide_element.hpp"
#include "game/ui/hud/results/count_up_element.hpp"

// The figures of a drive's result. The count-ups report no closing: keep them out of close lists.

/// The player's coins: slides in with the balance, and counts on when the doubling pays.
class FreeModeCashUIElement final : public SlideElement {
public:
    static constexpr float kCountTime = 0.5f;  ///< Seconds.

    Ref<Label> cashValueText;

    void Open() override;
    /// Counts from the opening balance to that much more.
    void AddToCash(int value);
    /// Flashes, and counts again to the coins that scoring began with.
    void UpdateText();

private:
    void OnEnable() override;

    int playerCurrentCash = 0;
};

/// The coins that the drive earned, C: its encounters' and its scoring seconds'. The ad pays C once more, once.
class FreeModeCoinsUIElement final : public CountUpElement {
public:
    static inline Event<int> OnAddToCash;  ///< The coins just added to the balance.

    void Open() override;
    void HandleOnOpen() override;
    void OpenFinished() override;
    void OnReset() override;

    void MultiplierCoins();
    void AddToCash(int value) { OnAddToCash.Raise(value); }

    /// The coins of the drive so far.
    static int DriveCoins();

private:
    void OnEnable() override;
    void OnAddingMultiplierSuccess();
    void OnAddingMultiplierFail() {}

    float playerStartedCash = 0.0f;
    float playerCurrentCoins = 0.0f;
    bool doubled = false;  ///< In this opening.
};

/// The drive's score; a new best is stored.
class FreeModeCurrentScoreUIElement final : public CountUpElement {
public:
    static inline Event<int> OnCurrentIsHighestScore;

    void Open() override;
    void HandleOnOpen() override;
    void OpenFinished() override;
    void OnReset() override;
    void UpdateText(float) override {}
};

/// The best score of all drives.
class FreeModeHighestScoreUIElement final : public CountUpElement {
public:
    static constexpr float kCatchUpTime = 0.6f;  ///< Seconds.

    void Open() override;
    void HandleOnOpen() override;
    void OpenFinished() override;
    void OnReset() override;
    void UpdateText(float) override {}
    void ChangeHighestScore(int Score);

private:
    void OnEnable() override;

    int currentHighestScore = 0;
};

/// A score line that grows in and counts the run's score, on game time.
class CashUIElement final : public GrowingCountUp {
public:
    CashUIElement() { punchClock = ResultClock::Game; }
    void HandleOnOpen() override;
    void OnReset() override;

private:
    void Start() override { OnReset(); }

    float playerStartedCash = 0.0f;
};

/// The collectables line of a result. It hears the collectables as they come, and shows the run's total of them.
class CollectablesScoreUIElement final : public CountUpElement {
public:
    float scoreValue = 0.0f;  ///< What it heard while enabled.

    void Open() override;
    void HandleOnOpen() override;
    void OpenFinished() override;
    void OnReset() override;
    void AddingTotalValue(float value) { scoreValue += value; }

private:
    void OnEnable() override;
};
