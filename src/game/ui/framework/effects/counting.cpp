/*
 * Counts a label from one whole number to another, and jolts and tints labels to mark a shortage
 * or a gain. The two flashes differ only in colour and share one routine.
 */
#include "game/ui/framework/effects/counting.hpp"

#include "engine/canvas/label.hpp"
#include "kits/tween/canvas_tweens.hpp"
#include "kits/tween/transform_tweens.hpp"

namespace {

constexpr float kShortagePunch = 0.2f;
constexpr float kShortageTime = 0.5f;  ///< Seconds.
constexpr Color kShortageColor{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kGainColor{0.0f, 1.0f, 0.0f, 1.0f};

}  // namespace

Tween CountLabel(Ref<Label> label, int from, int to, float duration, std::function<void(int)> step) {
    // The closure owns the step, so it lasts as long as the tween, after this function has
    // returned.
    return tween::Value(label, from, to, duration, [label, step = std::move(step)](int value) {
        label->text = std::to_string(value);
        if (step) step(value);
    });
}

namespace {

void Flash(Ref<Label> label, const Color& color) {
    Transform& transform = label->GetTransform();
    tween::CompleteAll(transform);
    tween::KillAll(transform);
    // Keeps a flash that interrupts another from growing out of a half-finished jolt; the label's
    // rest scale must therefore be 1.
    transform.SetLocalScale(Vec3(1.0f));
    tween::PunchScale(transform, Vec3(kShortagePunch), kShortageTime);
    // Takes 0.25 seconds to the colour and 0.25 back, as long as the jolt, and ends on white
    // whatever the label's colour was before.
    tween::Tint(label, color, kShortageTime * 0.5f).OnComplete([label] {
        tween::Tint(label, kWhite, kShortageTime * 0.5f);
    });
}

}  // namespace

void FlashShortage(Ref<Label> label) { Flash(label, kShortageColor); }

void FlashGain(Ref<Label> label) { Flash(label, kGainColor); }
