#pragma once

#include "engine/scene/template.hpp"
#include "game/ui/framework/ui_element_base.hpp"
#include "game/ui/menus/reveals/reveal_content.hpp"

class TierChallengeUIElementMover;
class TierRewardBase;
class TierUiEvents;
class UiGroup;

/// The content of the tier reward reveal: car rewards slam in from a great size, then the explosion starts and the
/// coin, gem and ticket rewards pop in. `showsItems` false lays out nothing, for a panel whose content is fixed.
class RewardContentBase : public RevealContent {
public:
    void InitElements();
    void OpenElements() override;
    void OnPressToContinue() { FadeOut(); }

protected:
    virtual bool ShowsItems() const = 0;

private:
    void OnEnable() override;
    static bool IsSpecial(const TierRewardBase& reward);
};

class RewardTierUIController final : public RewardContentBase {
public:
    static inline Event<> OnCameraShake;
    static inline Event<> OnCloseThis;

private:
    bool ShowsItems() const override { return true; }
    void RaiseCameraShake() override { OnCameraShake.Raise(); }
    void RaiseCloseThis() override { OnCloseThis.Raise(); }
};

class ExplosionPanelRewards final : public RewardContentBase {
public:
    static inline Event<> OnCameraShake;
    static inline Event<> OnCloseThis;

private:
    bool ShowsItems() const override { return false; }
    void RaiseCameraShake() override { OnCameraShake.Raise(); }
    void RaiseCloseThis() override { OnCloseThis.Raise(); }
};

/// The content of the next-tier reveal: the new tier's challenges, one in each of the first five slots, and a marker
/// in every slot left over.
class NexTierUiController final : public Component {
public:
    static inline Event<> OnCameraShake;
    static inline Event<> OnCloseThis;

    Ref<TierUiEvents> animatorEvent;
    Ref<UiGroup> parentForTierElementsContent;
    Ref<UiGroup> ownGroup;
    List<Ref<TierChallengeUIElementMover>> TierElements;
    Template EmptyChallenge;
    List<Template> instantiateObjects;
    Ref<SceneObject> currentGameobject;
    float slamFrom = 7.0f;

    void InitElements();
    void OpenElements();
    void CloseElements();
    void OnPressToContinue();

private:
    void OnEnable() override;
    void Start() override;
    void ResetContent();
};
