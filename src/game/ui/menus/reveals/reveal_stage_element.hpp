#pragma once

#include "game/ui/framework/ui_element_base.hpp"

class Label;
class TierUiEvents;
class UiGroup;

/// One stage of a two-stage reward reveal: opening plays its animated object, whose action cue fades the caption in;
/// the stage has finished a second after that cue.
class RevealStageElement : public UIElementBase {
public:
    Event<> OnEffectSound;  ///< The animation reached its sound cue.

    Ref<TierUiEvents> animatorEvent;  ///< Inactive until the stage opens.
    Ref<Label> text;
    Ref<UiGroup> textCanvasGroup;
    float durationToMove = 1.0f;
    float durationToCalculate = 1.0f;
    float captionFade = 1.0f;  ///< Seconds.

    void Open() override;
    void HandleOnOpen() override {}
    void Close() override;
    void HandleOnClose() override;
    void OnReset() override;

protected:
    void OnCreate() override { Hide(); }
    void OnEnable() override;
    void OnDisable() override { Hide(); }

private:
    void Hide() const;
    void ShowText();
    void PlaySound() { OnEffectSound.Raise(); }
};

/// The stage of the daily and weekly reveals.
class ExplosionPanelElement final : public RevealStageElement {};
