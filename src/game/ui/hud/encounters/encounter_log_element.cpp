/*
 * Shows a notice, times it and takes it away: enabling resets its look and timer and punches its
 * scale, and once its time is up it slides, fades and deactivates its own object, ready for the
 * next enabling.
 */
#include "game/ui/hud/encounters/encounter_log_element.hpp"

#include "engine/canvas/canvas.hpp"
#include "kits/tween/canvas_tweens.hpp"
#include "kits/tween/transform_tweens.hpp"

void EncounterLogElement::CompleteTweens() {
    tween::CompleteAll(&GetTransform(), tween::Callbacks::Skip);
    // Callbacks are skipped so that finishing a slide here cannot run its completion, which
    // deactivates the object.
    if (canvasGroup) tween::CompleteAll(canvasGroup, tween::Callbacks::Skip);
}

void EncounterLogElement::OnEnable() {
    GetTransform().SetLocalScale(Vec3(0.8f));
    CompleteTweens();
    startKill = false;
    if (canvasGroup) canvasGroup->alpha = 1.0f;
    timeofCreation = Time::Now();
    GetTransform().SetLocalPosition(oldPos);
    tween::PunchScale(&GetTransform(), Vec3(0.3f), 0.5f, 10, 1.0f);
}

void EncounterLogElement::Start() {
    oldPos = GetTransform().LocalPosition();
    GetTransform().SetLocalScale(Vec3(0.8f));
    startKill = false;
    timeofCreation = Time::Now();
}

void EncounterLogElement::HandleTimer() {
    // The exit starts once per showing; otherwise each later frame would add another slide and
    // fade.
    if (startKill) return;
    if (Time::Now() - timeofCreation < timeToDisolve) return;
    startKill = true;
    const auto height = [this] { return GetTransform().LocalPosition().y; };
    const auto setHeight = [this](float y) {
        Vec3 place = GetTransform().LocalPosition();
        place.y = y;
        GetTransform().SetLocalPosition(place);
    };
    tween::To(&GetTransform(), height, setHeight, -4.0f, 0.5f).OnComplete([this] { Owner().SetActive(false); });
    if (canvasGroup) tween::Fade(canvasGroup, 0.0f, 0.5f);
}

void EncounterLogElement::OnDisable() { CompleteTweens(); }
