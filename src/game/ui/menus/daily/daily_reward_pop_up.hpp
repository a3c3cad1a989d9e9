#pragma once

#include "game/ui/menus/reveals/explosion_panel.hpp"

/// The daily claim pop-up: the same staged reveal, opened by a paid currency claim rather than by the cell, with cues
/// of its own. The main menu shows the explosion reveal instead, which alone moves the collect chain on.
class DailyRewardPopUpPanelController final : public ExplosionPanelManager {
public:
    static inline Event<DailyRewardBase&> OnUnlockedFinished;
    static inline Event<> OnCloseEverything;
    static inline Event<> OnFirstEffectSound;
    static inline Event<> OnSecondEffectSound;
    static inline Event<> OnExploisionEffectSound;

    Ref<DailyRewardBase> currentDailyReward;

    using ExplosionPanelManager::OpenPanel;
    void OpenPanel(DailyRewardBase& reward);
    /// Hides everything; the stages are left as they are.
    void CloseEverything() override;

private:
    void OnEnable() override;
    void UnlockedFinished() override;
    void FirstSoundEffect() override { OnFirstEffectSound.Raise(); }
    void SecondSoundEffect() override { OnSecondEffectSound.Raise(); }
    void ExploisionSoundEffect() override { OnExploisionEffectSound.Raise(); }
};

/// The pop-up's content: the claimed reward's item, slammed in from far too big, with its amount for coins. It has no
/// normal content.
class DailyRewardPopUpPanel final : public RevealContent {
public:
    static inline Event<> OnCameraShake;
    static inline Event<> OnCloseThis;

    Ref<DailyRewardBase> currentDailyReward;

    void InitElements(DailyRewardBase& reward);
    void OnPressToContinue() { FadeOut(); }

private:
    void OnEnable() override;
    void RaiseCameraShake() override { OnCameraShake.Raise(); }
    void RaiseCloseThis() override { OnCloseThis.Raise(); }
};
