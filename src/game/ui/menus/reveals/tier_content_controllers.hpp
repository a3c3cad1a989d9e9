#pragma once

#include "engine/scene/template.hpp"
#include "game/ui/framework/ui_element_base.hpp"

class TierChallengeUIElementMover;
class TierRewardBase;
class TierUiEvents;
class UiGroup;

/// The content of the tier reward reveal: car rewards slam in from a great size, then the explosion starts and the
/// coin, gem and ticket rewards pop in. `showsItems` false lays out nothing, for a panel whose content is fixed.
class RewardContentBase : public Component {
public:
    Ref<TierUiEvents> animatorEvent;
    Ref<UiGroup> parentForSpecialRewardContent;
    Ref<UiGroup> parentForNormalRewardContent;
    Ref<UiGroup> ownGroup;
    List<Ref<SceneObject>> instantiateObjects;
    float slamFrom = 7.0f;

    void InitElements();
    void OpenElements();
    void OnPressToContinue();

protected:
    virtual bool ShowsItems() const = 0;
    virtual void RaiseCameraShake() = 0;
    virtual void RaiseCloseThis() = 0;

private:
    void OnEnable() override;
    void Start() override;
    void ResetContent();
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
