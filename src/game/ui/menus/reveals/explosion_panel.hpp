#pragma once

#include "game/ui/menus/reveals/reveal_content.hpp"
#include "game/ui/menus/reveals/tier_panel_controllers.hpp"
#include "game/ui/menus/reveals/tier_ui_events.hpp"

class Button;
class UiGroup;
class DailyRewardBase;
class Template;
class WeeklyChallengesBase;

/// The stage of the daily and weekly reveals is the tier reveal's.
using ExplosionPanelElement = TierUIAnimationElement;

/// Fades its object out, through its UiGroup, once its relay reaches the action cue; it shows again at every
/// activation. For a stage's burst, which would otherwise linger behind the next stage.
class FadeAfterCue final : public Component {
public:
    Ref<TierUiEvents> relay;
    float seconds = 0.6f;

private:
    void OnEnable() override;
    void Fade();
};

/// The full-screen reveal of a claimed daily or weekly reward: two stages, then the reward's items slam in and
/// explode, then the continue button fades in. It grants nothing; the claim has been made when it opens. Its cues
/// are shared by both kinds, so each content controller lives under its own panel, which keeps its children inactive
/// while it is closed.
class ExplosionPanelManager : public RevealPanelOf<ExplosionPanelManager> {
public:
    void CloseEverything() override;
};

class DailyExplosionPanelManager final : public ExplosionPanelManager {
public:
    static inline Event<> OnDailyPanelClose;

    void CloseEverything() override;

private:
    void OnEnable() override;
};

class WeeklyExplosionPanelManager final : public ExplosionPanelManager {
public:
    static inline Event<> OnWeeklyPanelClose;

    void CloseEverything() override;

private:
    void OnEnable() override;
};

/// Builds the claimed reward's items under the special content and slams them in from far too big.
class ExplosionPanelRewardController : public RevealContent {
public:
    static inline Event<> OnCameraShake;
    static inline Event<> OnCloseThis;

protected:
    void OnEnable() override;

    virtual void InitElements() { PrepareContent(); }
    virtual void AfterInitElements() { SlamIn(); }
    void OpenElements() override;
    virtual void OnPressToContinue() { FadeOut(); }

    /// Adds an item made from `item` under the special content, with its amount label showing `amount`.
    void AddItem(const Template& item, std::string amount);

private:
    void RaiseCameraShake() override { OnCameraShake.Raise(); }
    void RaiseCloseThis() override { OnCloseThis.Raise(); }
};

class DailyExplosionPanelRewardController final : public ExplosionPanelRewardController {
public:
    Ref<DailyRewardBase> currentData;

private:
    void InitElements() override;
};

class WeeklyExplosionPanelRewardController final : public ExplosionPanelRewardController {
public:
    Ref<WeeklyChallengesBase> currentData;

private:
    void InitElements() override;
};
