/*
 * Runs the course shared by the contents of the reveals: PrepareContent hides everything, SlamIn
 * brings the special content in and hands over to OpenElements, and FadeOut clears the items and
 * closes. Subclasses add their special items between PrepareContent and SlamIn, while the content
 * is still transparent.
 */
#include "game/ui/menus/reveals/reveal_content.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/scene/template.hpp"
#include "game/ui/menus/level_up/level_up_panel_handler.hpp"
#include "game/ui/menus/reveals/tier_ui_events.hpp"
#include "kits/tween/canvas_tweens.hpp"
#include "kits/tween/transform_tweens.hpp"

namespace {

constexpr float kFadeIn = 0.1f;  ///< Seconds, of the special content.
// Twice kFadeIn, so the special content has its full alpha halfway through the shrinking from
// slamScale to 1.
constexpr float kSlam = 0.2f;    ///< Of its shrinking, and of the normal content's fade.
constexpr float kFadeOut = 0.5f;

}  // namespace

Ref<UiGroup> RevealContent::Whole() const { return ownGroup ? ownGroup : Get<UiGroup>(); }

void RevealContent::HideContent() {
    if (parentForSpecialRewardContent) {
        parentForSpecialRewardContent->alpha = 0.0f;
        parentForSpecialRewardContent->GetTransform().SetLocalScale(Vec3(slamScale));
    }
    if (parentForNormalRewardContent) parentForNormalRewardContent->alpha = 0.0f;
}

void RevealContent::PrepareContent() {
    HideContent();
    if (const Ref<UiGroup> whole = Whole()) {
        // Stops a closing fade still running from FadeOut, which would take the alpha back to 0
        // and raise the close cue in the middle of the new showing.
        tween::KillAll(whole);
        whole->alpha = 1.0f;
    }
    // Must be inactive by now, so that SetActive(true) in OpenElements is a real activation and
    // the explosion starts then.
    if (animatorEvent) animatorEvent->Owner().SetActive(false);
}

void RevealContent::SlamIn() {
    // With nothing to slam there is no tween to wait for, so the reveal moves straight on.
    if (!parentForSpecialRewardContent) {
        OpenElements();
        return;
    }
    tween::Fade(parentForSpecialRewardContent, 1.0f, kFadeIn);
    tween::Scale(parentForSpecialRewardContent->GetTransform(), 1.0f, kSlam)
        .OnComplete(this, &RevealContent::OpenElements);
}

void RevealContent::OpenElements() {
    RaiseCameraShake();
    if (animatorEvent) animatorEvent->Owner().SetActive(true);
    if (parentForNormalRewardContent) tween::Fade(parentForNormalRewardContent, 1.0f, kSlam);
}

void RevealContent::FadeOut() {
    HideContent();
    ClearItems();
    const Ref<UiGroup> whole = Whole();
    // The close cue hangs on the end of the fade, so Whole() has to find a group for
    // RaiseCloseThis to run.
    if (!whole) return;
    tween::Fade(whole, 0.0f, kFadeOut).OnComplete(this, &RevealContent::RaiseCloseThis);
}

void RevealContent::ClearItems() {
    for (const Ref<SceneObject>& item : instantiateObjects) Destroy(item);
    instantiateObjects.Clear();
}

SceneObject& RevealContent::AddItem(const Template& item, Transform& parent, std::optional<std::string> amount) {
    SceneObject& made = item.Instantiate(parent);
    // The label is looked up on the made object itself; without an amount it keeps the text from
    // its template.
    if (const Ref<CashRewardChangeText> label = made.Get<CashRewardChangeText>(); label && amount) {
        label->ChangeText(*amount);
    }
    instantiateObjects.Add(made);
    return made;
}
