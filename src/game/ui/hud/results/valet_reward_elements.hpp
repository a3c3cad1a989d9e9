#pragma once

#include "game/ui/framework/elements/slide_element.hpp"
#include "game/ui/hud/results/count_up_element.hpp"
#include "game/ui/hud/results/watch_ad_elements.hpp"

class AudioSource;

// The elements of a valet or parking level's result. Every move and count here runs on the wall clock: a lost level
// eases time to a standstill while its result comes up.

/// The sheet of the result, which sweeps in and lands with a thud.
class ValetPanelStructUIElement final : public SlideElement {
public:
    void Open() override;
    void HandleOnClose() override { CloseFinished(); }

private:
    void Start() override { elementState = UIElementState::Close; }
};

/// "Level" and its number.
class ValetLevelUIElement final : public UIElementBase {
public:
    Ref<Label> levelNumberValue;

    void Open() override;
    void HandleOnOpen() override { OpenFinished(); }

private:
    void Start() override { elementState = UIElementState::Close; }
};

/// A figure of the level's record, counted up from 0 once it has faded in.
class ValetRecordFigureElement : public CountUpElement {
public:
    static constexpr float kCountTime = 0.6f;  ///< Seconds.

    void Open() override;
    void HandleOnOpen() override;
    void OnReset() override;

protected:
    virtual int Figure() const = 0;
};

/// This run's park score. Its count punches, and the panel goes on as it starts.
class ValetCurrentParkScoreUIElement final : public ValetRecordFigureElement {
public:
    void HandleOnOpen() override;

private:
    int Figure() const override;
};

/// The best park score of the level. The panel waits for its count.
class ValetHighestScoreUIElement final : public ValetRecordFigureElement {
public:
    void UpdateText(float) override {}

private:
    int Figure() const override;
};

/// One of a result's stars: each one that opens takes the next number, and shows filled if the run earned that many.
/// Both of its looks drop into their place.
class ValetStarsUIElement final : public UIElementBase {
public:
    Ref<SceneObject> fillStar;
    Ref<SceneObject> unFillStar;
    Ref<Transform> transformToGoto;
    Ref<AudioSource> filledStarSound;
    Ref<AudioSource> unfilledStarSound;
    float durationToMove = 0.35f;  ///< Seconds.

    void Open() override;
    void HandleOnOpen() override;
    void OnReset() override;
    void FilledSFX() const;
    void UnFilledSFX() const;

private:
    void Start() override;
    void Hide() const;
};

/// The coins that the level's scoring paid, which an ad doubles once.
class ValetCoinsUIElement final : public CountUpElement {
public:
    static inline Event<int> OnAddToCash;  ///< The amount just shown as added.

    float playerStartedCash = 0.0f;
    float playerCurrentCoins = 0.0f;

    void Open() override;
    void HandleOnOpen() override;
    void OnReset() override;
    /// Counts on to twice the coins, and pays the second half: the level paid the first.
    void MultiplierCoins();
    static void AddToCash(int value) { OnAddToCash.Raise(value); }

private:
    void OnEnable() override;

    bool doubled = false;  ///< Since the result opened.
};

/// The reputation that the level earned, which it then hands to the bar.
class ValetRepScoreUIElement final : public CountUpElement {
public:
    static inline Event<float> AddToValueScore;  ///< The reputation just shown as earned.

    float reputationScore = 0.0f;

    void Open() override;
    void HandleOnOpen() override;
    void OnReset() override;
    void HandleScore(float) {}
    void UpdateText(float) override {}
};

/// The offer to double the coins for an ad.
class ValetWatchAdUIElement final : public WatchAdElement<ValetWatchAdUIElement> {
public:
    static constexpr char kAdsText[] = "Valet Ads";
    static constexpr bool kRewardsFirst = true;
};
