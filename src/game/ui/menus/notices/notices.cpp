/*
 * Plays the garage's purchase and upgrade toasts. A purchase event activates the matching toast
 * and starts the glow that both share; activation resets the toast and its clock, and the
 * per-frame timer later sinks and fades it until it switches itself off.
 */
#include "game/ui/menus/notices/notices.hpp"

#include "engine/render/particle_system.hpp"
#include "game/garage/carousel/garage_panel_handler.hpp"
#include "game/garage/upgrades/upgrade_button_ui_element.hpp"
#include "kits/tween/canvas_tweens.hpp"

namespace {

constexpr Vec3 kToastScale{0.8f};
constexpr Vec3 kToastPunch{0.3f};
constexpr float kToastSink = -4.0f;  ///< The local height at which it ends.

// Seconds.
constexpr float kPunchTime = 0.5f;
constexpr float kSinkTime = 0.5f;
constexpr float kFadeTime = 0.3f;

}  // namespace

void MainMenu_LockedUIELement::OnCreate() { canvasGroup = Get<UiGroup>(); }

void upgradedLogElement::OnCreate() { canvasGroup = Get<UiGroup>(); }

void upgradedLogElement::OnEnable() {
    // Without their last steps, which would switch it off again.
    tween::CompleteAll(GetTransform(), tween::Callbacks::Skip);
    tween::CompleteAll(canvasGroup, tween::Callbacks::Skip);
    startKill = false;
    timeofCreation = Time::Now();
    // These resets must follow the completions, which leave the tweens' end values behind: alpha 0
    // and height -4 if the toast was on its way out.
    canvasGroup->alpha = 1.0f;
    GetTransform().SetLocalPosition(oldPos);
    GetTransform().SetLocalScale(kToastScale);
    tween::PunchScale(GetTransform(), kToastPunch, kPunchTime);
}

void upgradedLogElement::HandleTimer() {
    // With timeToDisolve at 1, a toast shown at 12.0 leaves at the first update from 13.0 on.
    // startKill lets the exit start once per activation; without it each later update would add
    // another pair of tweens.
    if (startKill || Time::Now() - timeofCreation < timeToDisolve) return;
    startKill = true;
    tween::MoveLocal(GetTransform(), {oldPos.x, kToastSink, oldPos.z}, kSinkTime).OnComplete(this, [this] {
        Owner().SetActive(false);
    });
    // This fade ends about 0.2 seconds before the sink does, so OnDeath is raised while the object
    // is still active.
    tween::Fade(canvasGroup, 0.0f, kFadeTime).OnComplete([] { OnDeath.Raise(); });
}

void EffectsMainMenuController::OnEnable() {
    Listen(GaragePanelHandler::OnCarBuyNameByCoins, &EffectsMainMenuController::ShowPurchasedElement);
    Listen(GaragePanelHandler::OnCarBuyNameByAds, &EffectsMainMenuController::ShowPurchasedElement);
    Listen(UpgradeButtonUIELement::OnAfterBuy, &EffectsMainMenuController::ShowUpgradedElement);
}

void EffectsMainMenuController::Show(const upgradedLogElement& notice) const {
    notice.Owner().SetActive(true);
    glowEffectParticle->Play();
}
