#pragma once

#include "engine/assets/shared.hpp"
#include "engine/scene/template.hpp"
#include "game/core/singletons/component_singleton.hpp"

class DataTypeBase;
class MiniMapEnlargementPanel;
class MinimapUIElement;
class TierChallengeBase;
class UiGroup;
struct TierChallengeBaseSaveData;

enum class TierChallengeElementState { InProgress, Finished };

/// One challenge of the tier bar: the encounter to beat, and a mark once it is beaten.
class TierChallengeElementBase : public Component {
public:
    Ref<DataTypeBase> DataType;
    TierChallengeElementState challengeState = TierChallengeElementState::InProgress;
    Ref<UiGroup> completedUI;  ///< The done mark.
    float markFade = 0.2f;     ///< Seconds for the mark to fade in, and each half of its pop.

    /// Shows the done mark with a pop, on game time.
    virtual void OnChallengeCompleted();
    virtual void CheckStateOfChallenge() {}
    virtual void OnElementClick() {}
};

/// A challenge that is an encounter. Tapping it routes to that encounter on the map.
class EncounterTierChallengeElement final : public TierChallengeElementBase {
public:
    static inline Event<Ref<DataTypeBase>> OnButtonClicked;

    Shared<TierChallengeBaseSaveData> currentChallenge;

    void OnChallengeCompleted() override;
    void CheckStateOfChallenge() override;
    void OnElementClick() override { OnButtonClicked.Raise(DataType); }
};

/// The bar of the current tier's challenges on the fullscreen map. It marks the beaten ones as the map opens, gives
/// the tier's rewards a second after a finished tier's map has opened, and moves on to the next tier once the player
/// has seen them.
class MiniMapTierBarHandler final : public ComponentSingleton<MiniMapTierBarHandler> {
public:
    static inline Event<> OnTierFinished;  ///< The tier's rewards are given, and are to be revealed.
    static inline Event<> OnTierStartAnimation;
    static inline Event<> OnTierStopAnimation;

    Ref<Transform> contentParent;
    Ref<MiniMapEnlargementPanel> miniMapEnlargementPanel;
    Ref<MinimapUIElement> miniMapTierBarElement;
    List<Ref<TierChallengeBase>> currentTierChallenges;
    List<Template> currentTierBarChallenges;
    List<Ref<SceneObject>> currentTierObjects;
    float rewardDelay = 1.0f;  ///< Seconds of game time from the panel's opening to the rewards.

    bool IsBuilt() const {
        return !currentTierChallenges.IsEmpty() || !currentTierBarChallenges.IsEmpty() || !currentTierObjects.IsEmpty();
    }
    void SetTierChallengesInBar();
    /// The reveal has been seen: on to the next tier, or the bar closes after the last one.
    void OnPlayerClickRewardButton();
    /// Gives the current tier's rewards, once.
    void TierFinished();

private:
    void OnEnable() override;
    void Start() override;

    void OnOpen();
    void OnClose();
    void OnMapOpen();
    static bool CurrentTierFinished();
    static bool CurrentTierRewardGiven();

    bool rewardPending = false;
};

/// The HUD's badge that says a finished tier waits on the map.
class MiniMapTierFinished final : public Component {
public:
    Ref<SceneObject> alretObject;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Show();
    void Hide();
};
