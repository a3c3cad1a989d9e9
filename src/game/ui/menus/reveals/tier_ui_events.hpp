#pragma once

#include "game/ui/framework/ui_element_base.hpp"

class Label;
class UiGroup;

/// The relay through which a reveal's animation calls into code at its cue frames.
class TierUiEvents final : public Component {
public:
    Event<> OnAction;             ///< The animation has reached its action cue.
    Event<> OnSoundEffectAction;  ///< Its sound cue.

    void OnActionStart() { OnAction.Raise(); }
    void OnSoundEffect() { OnSoundEffectAction.Raise(); }
};

/// What an animation clip would be: while its object is active it plays a burst on its transform and reaches its
/// sound cue and then its action cue. It plays afresh at every activation.
class RevealClip final : public Component {
public:
    float soundCue = 0.15f;  ///< Seconds from the start, on game time.
    float actionCue = 0.6f;
    float startScale = 0.4f;
    float spin = 0.0f;  ///< Degrees turned over the clip.

private:
    void OnEnable() override;
};

/// One stage of a reveal: its animation plays, and its caption fades in at the animation's action cue.
class TierUIAnimationElement final : public UIElementBase {
public:
    Event<> OnEffectSound;

    Ref<TierUiEvents> animatorEvent;
    Ref<Label> text;
    Ref<UiGroup> textCanvasGroup;
    float durationToMove = 1.0f;
    float durationToCalculate = 1.0f;
    float captionFade = 1.0f;  ///< Seconds.

    void Open() override;
    void HandleOnOpen() override {}
    void OpenFinished() override;
    void Close() override;
    void HandleOnClose() override;
    void CloseFinished() override {}
    void OnReset() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowText();
    void PlaySound() { OnEffectSound.Raise(); }
    void Hide();
};

/// A slot of the next-tier reveal, which slides in and out.
class TierChallengeUIElementMover final : public UIElementBase {
public:
    Ref<Transform> onOpenPostion;
    Ref<Transform> onClosePosition;
    float durationToMove = 1.0f;
    float durationToCalculate = 1.0f;

    void Open() override;
    void HandleOnOpen() override {
        elementState = UIElementState::Open;
        OnOpenFinished.Raise();
    }
    void OpenFinished() override { OnOpenElement.Raise(); }
    void Close() override;
    void HandleOnClose() override;
    void CloseFinished() override {}
    void OnReset() override { elementState = UIElementState::Close; }

private:
    Tween Slide(const Transform& to, float duration);
};
