#pragma once

#include "engine/scene/component.hpp"

class Button;
class TierUIAnimationElement;
class TierUiEvents;
class UiGroup;

/// The cues of a two-stage reveal; each class of panel has its own.
template <class Panel>
struct RevealEvents {
    static inline Event<> OnUnlockedFinished;  ///< The second stage is over, and the content may come in.
    static inline Event<> OnCloseEverything;
    static inline Event<> OnFirstEffectSound;
    static inline Event<> OnSecondEffectSound;
    static inline Event<> OnExploisionEffectSound;
};

/// Runs the two stages of a reveal, then waits for the explosion's action cue to show its continue button. Its
/// children are its stages and content; it is idle, with them all inactive, between showings. Every step is virtual,
/// and the stages are heard through those steps, so a panel's own version is the one that runs.
class RevealPanel : public Component {
public:
    Ref<TierUIAnimationElement> firstPart;
    Ref<TierUIAnimationElement> secondPart;
    Ref<TierUiEvents> explosionPart;
    Ref<Button> pressToContinueButton;
    Ref<UiGroup> pressToContinueGroup;  ///< Unset: the button's own UiGroup.
    float buttonFade = 0.5f;            ///< Seconds.

    virtual void OpenPanel();
    virtual void CloseEverything() = 0;

protected:
    void OnEnable() override { ListenToParts(); }
    void Start() override { DeactivateChildren(); }
    void ListenToParts();
    void DeactivateChildren();
    void HideButton();
    /// What every close does after its own cue: the button hidden, both stages reset and the children put away.
    void ResetPanel();
    virtual void NewEventFinished();
    virtual void ExplosionFinished();
    virtual void OnFinish();
    virtual void UnlockedFinished() = 0;
    virtual void FirstSoundEffect() = 0;
    virtual void SecondSoundEffect() = 0;
    virtual void ExploisionSoundEffect() = 0;

private:
    Ref<UiGroup> ContinueGroup() const;
};

/// A reveal panel that raises the cues of its own class.
template <class Panel>
class RevealPanelOf : public RevealPanel, public RevealEvents<Panel> {
protected:
    using Cues = RevealEvents<Panel>;

    void UnlockedFinished() override { Cues::OnUnlockedFinished.Raise(); }
    void FirstSoundEffect() override { Cues::OnFirstEffectSound.Raise(); }
    void SecondSoundEffect() override { Cues::OnSecondEffectSound.Raise(); }
    void ExploisionSoundEffect() override { Cues::OnExploisionEffectSound.Raise(); }
};

/// Reveals what a finished tier paid. Closing it moves the player on to the next tier.
class RewardTierUIPanelController final : public RevealPanelOf<RewardTierUIPanelController> {
public:
    void CloseEverything() override;

private:
    void OnEnable() override;
};

/// Reveals the challenges of the tier that follows, when one does. Its first stage is the new event, its second the
/// unlocked one.
class TierUIPanelController final : public RevealPanelOf<TierUIPanelController> {
public:
    void CloseEverything() override;
    void OnRewardFinished();

private:
    void OnEnable() override;
};

/// The tier bar's reward button animation; it only stops.
class RewardTierBarUI final : public Component {
public:
    static inline Event<> OnRewardButtonClicked;

    bool stopped = false;  ///< The animator's "Stop".

    void OnPlayAnimation() {}
    void OnStopAnimation() { stopped = true; }
    void OnRewardClicked() {}

private:
    void OnEnable() override;
};

class TierElementsHolder final : public Component {};
