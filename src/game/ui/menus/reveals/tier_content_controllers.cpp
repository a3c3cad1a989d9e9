/*
 * Fills the tier reveals with the current tier's rewards or challenges. When a panel's stages have
 * finished, InitElements resets the content, lays out what has to slam in and starts the slam; the
 * end of the slam runs OpenElements, which shakes the camera, starts the explosion and brings in
 * the rest. Both controllers read the tier through CurrentTier and lay out nothing from it when
 * there is none. The continue cue hides the content and fades the whole out.
 */
#include "game/ui/menus/reveals/tier_content_controllers.hpp"

#include "engine/canvas/canvas.hpp"
#include "game/garage/cars/car_catalogue.hpp"
#include "game/progression/tiers/tier_challenge.hpp"
#include "game/progression/tiers/tier_data.hpp"
#include "game/progression/tiers/tier_handler.hpp"
#include "game/progression/tiers/tier_reward.hpp"
#include "game/ui/menus/level_up/level_up_panel_handler.hpp"
#include "game/ui/menus/reveals/tier_panel_controllers.hpp"
#include "game/ui/menus/reveals/tier_ui_events.hpp"
#include "kits/tween/canvas_tweens.hpp"
#include "kits/tween/transform_tweens.hpp"

namespace {

constexpr float kFadeIn = 0.1f;
constexpr float kSlam = 0.2f;
constexpr float kFadeOut = 0.5f;
constexpr float kPop = 0.5f;
constexpr float kSettle = 0.25f;
// An upper bound on the challenges shown, however many slots the scene provides.
constexpr int kMaxSlots = 5;

/// Seven significant digits, with no decimal point for a whole value and exponent form from ten million: as an
/// amount is written in the general format.
std::string AmountText(float value) { return fmt::format("{:.7G}", value); }

// Looked up at every call rather than kept, so each step works with the tier that TierHandler
// holds at that moment. Null when there is no handler or no tier, which callers must check.
Ref<TierDataInfo> CurrentTier() {
    const Ref<TierHandler> tiers = TierHandler::Instance();
    return tiers ? tiers->currentTierDataBase : nullptr;
}

// Sets the starting look itself, so it can be repeated. `then` hangs on the scaling, the longer of
// the two tweens, and so runs after 0.2 seconds, when the content is both opaque and at its full
// size.
void Slam(Component& owner, UiGroup& content, float from, std::function<void()> then) {
    content.alpha = 0.0f;
    content.GetTransform().SetLocalScale(Vec3(from));
    tween::Fade(content, 1.0f, kFadeIn);
    tween::Scale(content.GetTransform(), 1.0f, kSlam).OnComplete(&owner, std::move(then));
}

}  // namespace

// Car rewards are special and all others normal. InitElements and OpenElements split the tier's
// list by this one test, so a reward with a prefab is shown by one of them and not by both.
bool RewardContentBase::IsSpecial(const TierRewardBase& reward) {
    return dynamic_cast<const TierCarReward*>(&reward) != nullptr;
}

void RewardContentBase::OnEnable() {
    Listen(RewardTierUIPanelController::OnUnlockedFinished, &RewardContentBase::InitElements);
    Listen(RewardTierUIPanelController::OnCloseEverything, &RewardContentBase::OnPressToContinue);
}

void RewardContentBase::InitElements() {
    PrepareContent();
    ClearItems();
    const Ref<TierDataInfo> tier = CurrentTier();
    // Without items to lay out the slam still runs, because the explosion and the normal content's
    // fade depend on its end.
    if (ShowsItems() && tier && parentForSpecialRewardContent) {
        for (const Ref<TierRewardBase>& reward : tier->GetTierRewardBases()) {
            if (!IsSpecial(*reward) || !reward->prefabOfObjectToShow) continue;
            // A car's card names the car.
            AddItem(reward->prefabOfObjectToShow, parentForSpecialRewardContent->GetTransform(),
                    static_cast<const TierCarReward&>(*reward).carToReward->carName);
        }
    }
    SlamIn();
}

// The normal rewards are made here and not in InitElements, so that their pop starts with the
// explosion. They join the car items in instantiateObjects, and FadeOut clears both kinds
// together.
void RewardContentBase::OpenElements() {
    RevealContent::OpenElements();
    const Ref<TierDataInfo> tier = CurrentTier();
    if (!ShowsItems() || !tier || !parentForNormalRewardContent) return;
    for (const Ref<TierRewardBase>& reward : tier->GetTierRewardBases()) {
        if (IsSpecial(*reward) || !reward->prefabOfObjectToShow) continue;
        // By AmountText, 1500 reads "1500", 2.5 reads "2.5" and 12345678 reads "1.234568E+07".
        SceneObject& item = AddItem(reward->prefabOfObjectToShow, parentForNormalRewardContent->GetTransform(),
                                    AmountText(reward->GetRewardValue()));
        Ref<Transform> transform = item.GetTransform();
        transform->SetLocalScale(Vec3(0.0f));
        // Grows from 0 to 1.2 in 0.5 seconds, then settles to 1 in another 0.25. The callback is
        // bound to the item's own transform rather than to this controller, since ClearItems can
        // destroy the item while it is still popping.
        tween::Scale(transform, 1.2f, kPop).OnComplete(&item.GetTransform(), [transform] {
            tween::Scale(transform, 1.0f, kSettle).SetEase(Ease::InOutSine);
        });
    }
}

void NexTierUiController::OnEnable() {
    Listen(TierUIPanelController::OnUnlockedFinished, &NexTierUiController::InitElements);
    Listen(TierUIPanelController::OnCloseEverything, &NexTierUiController::OnPressToContinue);
    ResetContent();
    instantiateObjects.Clear();
}

// Also serves as the hiding step of ResetContent and OnPressToContinue, so it must stay repeatable
// and do nothing that belongs to the first start alone.
void NexTierUiController::Start() {
    if (!parentForTierElementsContent) return;
    parentForTierElementsContent->alpha = 0.0f;
    parentForTierElementsContent->GetTransform().SetLocalScale(Vec3(slamFrom));
}

void NexTierUiController::ResetContent() {
    Start();
    if (ownGroup) {
        // A fade left over from OnPressToContinue would otherwise darken the new showing and raise
        // OnCloseThis at its end.
        tween::KillAll(ownGroup);
        ownGroup->alpha = 1.0f;
    }
    if (animatorEvent) animatorEvent->Owner().SetActive(false);
}

void NexTierUiController::CloseElements() {
    for (const Ref<TierChallengeUIElementMover>& slot : TierElements) slot->Close();
}

void NexTierUiController::InitElements() {
    ResetContent();
    CloseElements();
    // What an earlier showing left in the slots goes first, so that every slot is filled afresh.
    for (const Ref<TierChallengeUIElementMover>& slot : TierElements) {
        // Walks a List made from the children, so that destroying them does not disturb the
        // collection being looped over.
        for (Transform* child : List(slot->GetTransform().Children())) Destroy(child->Owner());
    }
    // Unlike the list of the same name in RevealContent, this one holds templates and not made
    // objects, so emptying it destroys nothing.
    instantiateObjects.Clear();
    if (const Ref<TierDataInfo> tier = CurrentTier()) {
        for (const Ref<TierChallengeBase>& challenge : tier->GetTierChallenges()) {
            instantiateObjects.Add(challenge->TierGameObjectUIElement);
        }
    }
    List<bool> filled;
    for (int i = 0; i < TierElements.Count(); ++i) filled.Add(false);
    // The smallest of the three limits wins: with seven slots, three challenges fill slots 0 to 2,
    // and six challenges fill slots 0 to 4 and leave the sixth challenge out.
    for (int i = 0; i < kMaxSlots && i < instantiateObjects.Count() && i < TierElements.Count(); ++i) {
        // A challenge without a template leaves its own slot unfilled and does not move the later
        // ones up; the loop below puts a marker there.
        if (!instantiateObjects[i]) continue;
        currentGameobject = instantiateObjects[i].Instantiate(TierElements[i]->GetTransform());
        filled[i] = true;
    }
    for (int i = 0; i < TierElements.Count(); ++i) {
        if (!filled[i] && EmptyChallenge) EmptyChallenge.Instantiate(TierElements[i]->GetTransform());
    }
    if (!parentForTierElementsContent) {
        OpenElements();
        return;
    }
    Slam(*this, *parentForTierElementsContent, slamFrom, [this] { OpenElements(); });
}

void NexTierUiController::OpenElements() {
    OnCameraShake.Raise();
    if (animatorEvent) animatorEvent->Owner().SetActive(true);
    for (const Ref<TierChallengeUIElementMover>& slot : TierElements) slot->Open();
}

// The made challenges stay in their slots, hidden with their parent, until the next InitElements
// destroys them.
void NexTierUiController::OnPressToContinue() {
    Start();
    if (!ownGroup) return;
    tween::Fade(ownGroup, 0.0f, kFadeOut).OnComplete(this, [] { OnCloseThis.Raise(); });
}
