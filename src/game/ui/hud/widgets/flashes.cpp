/*
 * Fades screen groups up and down again in answer to hits and changes of seat. Both components go
 * through one helper, which chains the fall to the end of the rise.
 */
#include "game/ui/hud/widgets/flashes.hpp"

#include "engine/canvas/canvas.hpp"
#include "game/ui/hud/game_play_ui_handler.hpp"
#include "game/vehicle/hits/damage_counter.hpp"
#include "kits/car/enter_exit.hpp"
#include "kits/tween/canvas_tweens.hpp"

namespace {

constexpr float kDamageAlpha = 0.5f;
constexpr float kBlinkRise = 0.08f;  ///< Seconds.
constexpr float kBlinkFall = 0.3f;

// The group and the fall time are captured by value, because the second fade starts after this
// call has returned.
void Flash(Ref<UiGroup> group, float peak, float rise, float fall) {
    tween::Fade(group, peak, rise).OnComplete([group, fall] { tween::Fade(group, 0.0f, fall); });
}

}  // namespace

void DamagePanel::OnReset() const { damagePanel->alpha = 0.0f; }

void DamagePanel::OnEnable() {
    // The two halves share the duration: at 0.5 the panel rises for 0.25 seconds and falls for
    // another 0.25.
    Listen(DamageCounter::onCarHits, [this] { Flash(damagePanel, kDamageAlpha, duration * 0.5f, duration * 0.5f); });
}

void GetInOutOfTheCarEffect::OnCreate() { canvasGroup = Get<UiGroup>(); }

void GetInOutOfTheCarEffect::OnEnable() {
    const auto blink = [this] { Flash(canvasGroup, 1.0f, kBlinkRise, kBlinkFall); };
    Listen(EnterExitCharacter::OnVehicleEntered, blink);
    Listen(EnterExitCharacter::OnVehicleExited, blink);
    // A retry ends every tween, and would leave a blink standing half way.
    Listen(GamePlayUIHandler::ResumeRccSFX, [this] { canvasGroup->alpha = 0.0f; });
}
