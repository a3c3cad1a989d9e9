#pragma once

#include "game/ui/framework/elements/slide_element.hpp"
#include "game/ui/framework/menu_base.hpp"
#include "game/ui/hud/results/count_up_element.hpp"
#include "game/ui/hud/results/watch_ad_elements.hpp"

/// Counts up the coins of an encounter's result, which the encounter's manager has paid, and counts on to twice as
/// many when the ad is watched, paying the reward once more.
class EncounterCoinsElement : public FadingCountUp {
public:
    static inline Event<int> OnAddToCash;  ///< The coins just shown as added: the reward, then twice it.

    void Open() override;
    void HandleOnOpen() override;
    void OpenFinished() override;
    void OnReset() override;

    void SetCoins(int value) { rewardCoins = static_cast<float>(value); }
    void AddToCash(int value) { OnAddToCash.Raise(value); }
    /// Once for each opening.
    void MultiplierCoins();

protected:
    void OnEnable() override;

private:
    float playerStartedCash = 0.0f;
    float playerCurrentCoins = 0.0f;
    float rewardCoins = 0.0f;
    bool doubled = false;
};

/// An encounter's coins, doubled through the offer of the same kind.
template <class WatchAd>
class EncounterCoinsKind : public EncounterCoinsElement {
private:
    void OnEnable() override {
        EncounterCoinsElement::OnEnable();
        Listen(WatchAd::OnGiveRewards, &EncounterCoinsElement::MultiplierCoins);
    }
};

class CameraEncounterCoinsElement final : public EncounterCoinsKind<CameraWatchAdUIElement> {};
class ChaseEncounterCoinsElement final : public EncounterCoinsKind<ChaseWatchAdUIElement> {};
class CheckPointEncounterCoinsElement final : public EncounterCoinsKind<CheckPointWatchAdUIElement> {};
class DriftEncounterCoinsElement final : public EncounterCoinsKind<DriftWatchAdUIElement> {};
class RaceEncounterCoinsElement final : public EncounterCoinsKind<RaceWatchAdUIElement> {};

/// Counts up the reputation of an encounter's result, and hands it to the player's reputation at the end.
class EncounterRepElement final : public FadingCountUp {
public:
    static inline Event<int> AddToValueScore;  ///< The reputation to add.

    void Open() override;
    void HandleOnOpen() override;
    void OpenFinished() override;
    void SetRep(int value) { reputationScore = static_cast<float>(value); }
    void HandleScore(float) {}

private:
    void OnEnable() override;

    float reputationScore = 0.0f;
};

/// How much of the race the player has done, written by the race while it runs.
class RaceCompleteEncounterElement final : public SlideElement {
public:
    Ref<Label> completeValueText;

    RaceCompleteEncounterElement() { durationToMove = 0.1f; }
    void Open() override;
};

/// The racers in the order in which they crossed the line.
class RaceEncounterLIstOfFinishedNames final : public UIElementBase {
public:
    Ref<UiGroup> canvasGroup;
    List<Ref<Label>> names;
    List<Ref<Label>> times;
    List<Ref<SceneObject>> rows;  ///< Each shown only while it holds a racer.

    /// A place beyond the rows is left out.
    void AddTo(const std::string& name, const std::string& time, int index);

    void Open() override;
    void HandleOnOpen() override;
    void Close() override;
    void HandleOnClose() override;
    void CloseFinished() override {}
    void OnReset() override;

private:
    void OnEnable() override;
    void OnDisable() override { EmptyRows(); }
    void EmptyRows();
};

/// On a button of an encounter's result: it answers only once the menu has opened. A tap during the count-up would
/// ask a menu that is still opening to close, and leave it up for good.
class EncounterResultButton : public Component {
public:
    Ref<MenuBase> menu;  ///< The menu of the result.

private:
    void OnEnable() override;
    void SetAnswering(bool answering) const;
};

class EncounterReplayElement final : public EncounterResultButton {};
class EncounterResumeElement final : public EncounterResultButton {};
