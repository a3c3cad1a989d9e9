#pragma once

#include "game/ui/framework/ui_element_base.hpp"

class Button;
class UiRect;

/// Slides the body of the daily or weekly panel in and out, on real time. It reports its opening at once, without
/// waiting for the slide, and never reports an entry step: so it belongs in no panel's open list, and its opener calls
/// HandleOnOpen, its closer Close.
class RewardPanelMover : public UIElementBase {
public:
    float durationToMove = 1.0f;  ///< Seconds to slide in; sliding out takes `moveBack`.
    Ref<UiRect> onOpenPostion;
    Ref<UiRect> onClosePosition;
    Ref<UiRect> objectToMove;      ///< The body.
    Ref<SceneObject> closeButton;  ///< Shown from the start of the slide in to the end of the slide out.
    Ref<Button> closing;           ///< Usable only while the body is at rest inside.

    void HandleOnOpen() override;
    void Close() override;
    void HandleOnClose() override;
    void CloseFinished() override {}
    virtual void UpdateText(float) {}
    void AddingTotalValue(float) {}

protected:
    void OnCreate() override;
    void Start() override;

private:
    Tween Slide(const UiRect& to, float seconds);
};

class DailyRewardPanelMover final : public RewardPanelMover {};
class WeeklyRewardPanelMover final : public RewardPanelMover {};
