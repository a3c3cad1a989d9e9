#pragma once

#include "engine/scene/component.hpp"
#include "game/progression/weekly/weekly_save_data.hpp"

class Icon;
class Image;
class Label;
class WeeklyChallengesBase;
enum class MainMenuUIAction;

/// What the challenge cells and the prize cell of the weekly panel share. Every cell hears every weekly button press,
/// and acts on its own state.
class WeeklyCellBase : public Component {
public:
    int id = 0;  ///< From 1.
    Ref<Label> text;
    Ref<Label> text1;
    WeeklyChallengeState state = WeeklyChallengeState::locked;  ///< As read at the set-up.
    Ref<SceneObject> locked;
    Ref<SceneObject> ready;
    Ref<SceneObject> claim;
    Ref<Icon> readyImage;
    Ref<Icon> lockedImage;
    Ref<WeeklyChallengesBase> currentRewardData;

    /// One reward of the cell's challenge as the cell shows it before the claim: its picture and its amount, or the
    /// car's name.
    struct PayoutSlot {
        Ref<SceneObject> root;
        Ref<Icon> icon;
        Ref<Label> amount;
    };
    /// As many as a challenge may pay; those beyond its rewards are hidden.
    List<PayoutSlot> payout;

    virtual void HandleRewardButtonClick() = 0;
    /// Shows whether it can be claimed.
    virtual void ReadyToClaim() = 0;
    /// The look of its state: claimed, ready, or as built.
    void ShowState();

protected:
    void OnEnable() override;
    void Start() override;
    /// The claimed mark pops; then the panel's challenges catch up with the week.
    virtual void Claim();
    void SetCaptions(const std::string& first, const std::string& second);
    /// Fills the payout slots from the challenge's rewards.
    void ShowPayout();

private:
    void OnClick(const MainMenuUIAction& action);
};

/// One challenge of the weekly panel, with its progress.
class WeeklyRewardElement final : public WeeklyCellBase {
public:
    static inline Event<WeeklyChallengesBase&> OnClaim;
    static inline Event<> OnWeeklyRewardButtonClicked;  ///< Straight after OnClaim.
    static inline Event<> OnRefrechingChalnges;         ///< The challenges are to be checked again.

    Ref<Label> progressionText;
    Ref<Image> completeBar;     ///< Fills when it is claimed.
    Ref<Image> progressionBar;  ///< Its share of the goal.

    void SetUp(int number, WeeklyChallengesBase& challenge);
    /// The bar and the line, from the saved progress.
    void RefrechPanel();
    void HandleRewardButtonClick() override;
    void ReadyToClaim() override;

private:
    void OnEnable() override;
    void Claim() override;
};

/// The week's prize; it is ready once every challenge of the week has been claimed.
class WeeklyPrizeElement final : public WeeklyCellBase {
public:
    static inline Event<WeeklyChallengesBase&> OnClaim;
    static inline Event<> OnWeeklyRewardButtonClicked;  ///< Straight after OnClaim.

    void SetUp(int number, WeeklyChallengesBase& prize);
    void HandleRewardButtonClick() override;
    void ReadyToClaim() override;
};

/// A button that announces its press; nothing hears it.
class CollectWeeklyChallenge final : public Component {
public:
    static inline Event<> OnCollectPress;
    void Collect() const { OnCollectPress.Raise(); }
};

class UnlockAnimation final : public Component {
public:
    void Stop() {}
};
