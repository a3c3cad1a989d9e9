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

/// The pop-up's content: the claimed reward's item, slammed in from far too big, with its amount for coins.
class DailyRewardPopUpPanel final : public Component {
public:
    static inline Event<> OnCameraShake;
    static inline Event<> OnCloseThis;

    Ref<TierUiEvents> animatorEvent;
    Ref<UiRect> parentForSpecialRewardContent;  ///< With a UiGroup.
    List<Ref<SceneObject>> instantiateObjects;
    Ref<DailyRewardBase> currentDailyReward;
    float slamScale = 7.0f;

    void InitElements(DailyRewardBase& reward);
    void OnPressToContinue();

private:
    void OnEnable() override;
    void Start() override;
    void OpenElements();
    void ClearItems();
    void HideContent() const;
};
