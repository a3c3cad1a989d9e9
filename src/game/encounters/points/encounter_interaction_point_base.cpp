/*
 * Drives the label and effects of an encounter point from frame to frame. StepLabelAndEffects
 * measures the way to the player's car and keeps it in currentDistance, which then decides whether
 * the line under the label shows and whether a fading point starts its effects. Driving in or out
 * of the trigger cross-fades the waiting effect with the four greeting ones, by tweens that write
 * the shared `grad` and workingAfter. Start has to record the authored colours first, because the
 * fades return to them.
 */
#include "game/encounters/points/encounter_interaction_point_base.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/label.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "game/core/state/player_manager.hpp"
#include "game/core/tags.hpp"
#include "game/encounters/courses/distance_label.hpp"
#include "game/encounters/definitions/encounter_data_type_base.hpp"
#include "game/encounters/dynamic/dynamic_encounter_controllers_manager.hpp"
#include "game/encounters/encounter_controllers_manager.hpp"
#include "game/modes/modes.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/car/vehicle_registry.hpp"
#include "kits/tween/tween.hpp"

namespace {

constexpr float kFadeTime = 0.6f;     ///< Seconds of each colour fade.
constexpr float kOthersScale = 0.7f;  ///< Of the nearest point's label size, for the labels of the others.

float Approach(float t) { return std::clamp(t, 0.0f, 1.0f); }

}  // namespace

// The base.

void EncounterInteractionPointBase::OnCreate() {
    if (const Ref<Collider> box = Get<Collider>()) bounds = box->WorldBounds();
    ShowThis = true;
}

void EncounterInteractionPointBase::OnEnable() {
    SetEncounterBaseType(OwnDefinition());
    Listen(EncounterControllersManager::EncounterStateChanged,
           &EncounterInteractionPointBase::EncounterGamePlayManager_EncounterStateChanged);
    Listen(DynamicEncounterControllersManager::EncounterStateChanged,
           &EncounterInteractionPointBase::EncounterGamePlayManager_EncounterStateChanged);
    currentPlayerCar = VehicleRegistry::Get().activePlayerVehicle;
    Listen(FreeRoamingMode::OnModeReset, [this] { OnReset(); });
    Listen(PlayerManager::GameStateChanged, &EncounterInteractionPointBase::PlayerManager_GameStateChanged);
}

void EncounterInteractionPointBase::Start() {
    // The holder is the parent of the group's object. It is null until this has run, or for good
    // without a group, so the methods that move the label test it first.
    if (topCanvasGroup) topCanvasRectTransform = topCanvasGroup->Owner().Parent()->GetTransform();
}

void EncounterInteractionPointBase::Update() { StepLabelAndEffects(false); }

void EncounterInteractionPointBase::EncounterGamePlayManager_EncounterStateChanged(EncounterState state,
                                                                                   EncounterState /*old*/) {
    Owner().SetActive(state != EncounterState::InEncounter);
}

void EncounterInteractionPointBase::PlayerManager_GameStateChanged(GameState state, GameState /*old*/) {
    if (state == GameState::GameOver && encounterBaseType) encounterBaseType->CloseThis();
}

bool EncounterInteractionPointBase::IsPlayerCar(const Collider& other) {
    return other.GetTransform().Owner().tag == tags::kCar && other.Owner().name == tags::kPlayerColliderName;
}

Ref<CarController> EncounterInteractionPointBase::CarOf(const Collider& other) {
    // The controller is looked for on the collider's direct parent only, and a collider without a
    // parent gives null.
    const Ref<Transform> parent = other.GetTransform().Parent();
    return parent ? parent->Owner().Get<CarController>() : nullptr;
}

void EncounterInteractionPointBase::IncreaseScale(float s) {
    if (!isThisTheClosest || !topCanvasRectTransform) return;
    const Vec3 old = topCanvasRectTransform->LocalScale();
    // Covers a share of the remaining gap in each frame: at 60 frames a second that is 2/60, about
    // 3%. The clamp keeps a frame longer than half a second from overshooting the target.
    topCanvasRectTransform->SetLocalScale(old + (Vec3(s) - old) * Approach(Time::Delta() * 2.0f));
}

void EncounterInteractionPointBase::DecreaseScale() {
    if (!topCanvasRectTransform) return;
    const Vec3 old = topCanvasRectTransform->LocalScale();
    // Follows the size the label would have at this distance: a labelScale of 2 gives a target of
    // 1.4.
    const Vec3 target(labelScale * kOthersScale);
    topCanvasRectTransform->SetLocalScale(old + (target - old) * Approach(Time::Delta() * 3.0f));
}

const std::string& EncounterInteractionPointBase::Distance(const Transform& from, const Transform& target) {
    float d = glm::distance(from.Position(), target.Position());
    const encounters::LabelLook look = encounters::DistanceLabelLook(d);
    if (topCanvasRectTransform) {
        Vec3 place = topCanvasRectTransform->LocalPosition();
        place.y = look.lift;
        topCanvasRectTransform->SetLocalPosition(place);
    }
    if (topCanvasGroup) topCanvasGroup->alpha = look.alpha;
    labelScale = look.scale;
    IncreaseScale(labelScale);
    // The cap comes after the look was taken from the true distance, so it limits the text and
    // currentDistance but not the label's height, alpha or size.
    d = std::min(d, DistanceCap());
    currentDistance = d;
    // At 57.8 metres this reads 56.
    return encounters::NumberText(static_cast<int>(std::floor(d)) - 1);
}

void EncounterInteractionPointBase::StepLabelAndEffects(bool scaleBeforeParticles) {
    // The point may be enabled before the player has a car, so the lookup is repeated until it
    // finds one.
    if (!currentPlayerCar) currentPlayerCar = VehicleRegistry::Get().activePlayerVehicle;
    if (currentPlayerCar && distanceTextTMP) {
        distanceTextTMP->text = Distance(GetTransform(), currentPlayerCar->GetTransform());
    }
    const Ref<Camera> camera = Camera::Main();
    if (camera && topCanvasRectTransform) {
        // Takes the camera's own direction instead of aiming at its position, so the label stays
        // parallel to the screen even at its edge.
        topCanvasRectTransform->SetRotation(LookRotation(camera->GetTransform().Forward()));
    }
    if (lineImage) lineImage->SetActive(currentDistance > 50.0f);
    if (scaleBeforeParticles && !isThisTheClosest) DecreaseScale();
    PlayParticles();
    if (!scaleBeforeParticles && !isThisTheClosest) DecreaseScale();
    // PlayParticles has just refilled the timer if the car is in range, so it runs down only
    // outside. A car that leaves the range and returns within two seconds finds the effects still
    // running.
    if (isParticlesPlaying) {
        if (particleTimer > 0.0f) {
            particleTimer -= Time::Delta();
        } else {
            StopParticles();
        }
    }
}

// The points that fade.

List<Ref<ParticleSystem>> FadingEncounterPoint::AfterEffects() const {
    // The order matters: index i stands for the same effect here, in authoredAfter and in
    // workingAfter.
    return {afterEffect, afterXEffect, afterYEffect, afterZEffect};
}

bool FadingEncounterPoint::HasEffects() const {
    // All five or none: with one missing, the point skips its fades altogether, and code past this
    // test uses the references without checking them again.
    return preEffect && afterEffect && afterXEffect && afterYEffect && afterZEffect;
}

void FadingEncounterPoint::Start() {
    EncounterInteractionPointBase::Start();
    // A point that a scene builds without its effects still offers its encounter.
    if (!HasEffects()) return;
    cacheAlphaPreEffect = preEffect->startColor;
    const ColorGradient& authored = preEffect->colorOverLifetime;
    // A gradient without colour keys counts as white, and one with a single key uses that colour
    // at both ends.
    casheColorOverTime1 = !authored.colorKeys.empty() ? authored.colorKeys[0].color : kWhite;
    casheColorOverTime2 = authored.colorKeys.size() > 1 ? authored.colorKeys[1].color : casheColorOverTime1;
    casheAlpha2 = authored.alphaKeys.size() > 1 ? authored.alphaKeys[1].alpha : 1.0f;
    currentAlpha2 = casheAlpha2;
    authoredAfter.Clear();
    for (const Ref<ParticleSystem>& effect : AfterEffects()) authoredAfter.Add(effect->startColor);
    workingAfter = authoredAfter;
    MakeAfterTransparent();
    cached = true;
    StopParticles();
}

void FadingEncounterPoint::OnEnable() {
    EncounterInteractionPointBase::OnEnable();
    if (!HasEffects()) return;
    // False at an enabling that comes before Start, when no authored colours have been recorded to
    // restore.
    if (cached) {
        FadePreIn();
        preEffect->startColor = cacheAlphaPreEffect;
        MakeAfterTransparent();
    }
    // Also clears isParticlesPlaying, so the next frame in range starts the effects afresh.
    StopParticles();
}

void FadingEncounterPoint::Update() {
    StepLabelAndEffects(ScalesBeforeParticles());
    if (HasEffects()) preEffect->colorOverLifetime = grad;
}

void FadingEncounterPoint::OnTriggerEnter(Collider& other) {
    if (!IsPlayerCar(other)) return;
    OnEnter.Raise(encounterBaseType, this);
    RaiseEntry(CarOf(other));
    if (HasEffects()) OnEnterChangeColors();
}

void FadingEncounterPoint::OnTriggerExit(Collider& other) {
    if (!IsPlayerCar(other)) return;
    OnExist.Raise();
    if (HasEffects()) OnExistChangeColors();
}

void FadingEncounterPoint::WriteGradient(float x, bool oneKey) {
    grad.colorKeys = {{casheColorOverTime1, 0.0f}, {casheColorOverTime2, 1.0f}};
    if (oneKey) {
        grad.alphaKeys = {{x, 0.0f}};
    } else {
        currentAlpha1 = currentAlpha3 = x;
        // The middle key never rises above its authored alpha. With 0.6 authored, x = 0.8 gives
        // alphas of 0.8, 0.6 and 0.8, while x = 0.3 gives 0.3 for all three.
        currentAlpha2 = std::clamp(x, 0.0f, casheAlpha2);
        grad.alphaKeys = {{currentAlpha1, 0.0f}, {currentAlpha2, 0.5f}, {currentAlpha3, 1.0f}};
    }
    preEffect->colorOverLifetime = grad;
}

void FadingEncounterPoint::FadePreIn() {
    tween::Value(this, 0.0f, 1.0f, kFadeTime, [this](float x) { WriteGradient(x, false); });
}

void FadingEncounterPoint::MakeAfterTransparent() {
    const List<Ref<ParticleSystem>> effects = AfterEffects();
    // Before Start has filled workingAfter the list is empty, and the second bound then makes the
    // loop do nothing.
    for (int i = 0; i < effects.Count() && i < workingAfter.Count(); ++i) {
        workingAfter[i].a = 0.0f;
        effects[i]->startColor = workingAfter[i];
    }
}

void FadingEncounterPoint::FadeAfterTo(bool authored) {
    const List<Ref<ParticleSystem>> effects = AfterEffects();
    for (int i = 0; i < effects.Count() && i < workingAfter.Count(); ++i) {
        // The fade begins at the alpha reached so far, not at a fixed end: if the car leaves when
        // an effect stands at 0.3, its way out starts from 0.3 and does not jump.
        const float to = authored ? authoredAfter[i].a : 0.0f;
        // The callback runs after this function has returned, so it holds its own reference to the
        // effect and not one into the local list. It finds the colour by index in the member list,
        // which must therefore keep its length.
        tween::Value(this, workingAfter[i].a, to, kFadeTime, [this, i, effect = effects[i]](float alpha) {
            workingAfter[i].a = alpha;
            effect->startColor = workingAfter[i];
        });
    }
}

void FadingEncounterPoint::OnEnterChangeColors() {
    tween::Value(this, 1.0f, 0.0f, kFadeTime, [this](float x) { WriteGradient(x, true); });
    FadeAfterTo(true);
}

void FadingEncounterPoint::OnExistChangeColors() {
    FadePreIn();
    FadeAfterTo(false);
}

void FadingEncounterPoint::PlayParticles() {
    if (!HasEffects() || currentDistance >= particleStarterDistance) return;
    // Set before the test for already playing, since every frame in range has to renew the two
    // seconds, not just the first.
    particleTimer = 2.0f;
    if (isParticlesPlaying) return;
    // With its alpha at zero, afterEffect can start playing below and stay unseen until the car
    // drives in and OnEnterChangeColors raises it.
    MakeAfterTransparent();
    isParticlesPlaying = true;
    FadePreIn();
    preEffect->startColor = cacheAlphaPreEffect;
    preEffect->Play();
    if (!afterEffect->IsPlaying()) afterEffect->Play();
}

void FadingEncounterPoint::StopParticles() {
    // The base clears isParticlesPlaying, which is needed even for a point without effects.
    EncounterInteractionPointBase::StopParticles();
    if (!HasEffects()) return;
    preEffect->Stop();
    afterEffect->Stop();
}

void FadingEncounterPoint::OnReset() {
    if (!HasEffects()) return;
    preEffect->Owner().SetActive(true);
    preEffect->Play();
    afterEffect->Owner().SetActive(false);
    afterEffect->Stop();
}
