/*
 * Gives result figures their shared motion: a label counting in whole numbers, a punch on its
 * steps, and fades or growth around it. CountUp writes the label and passes each number to the
 * caller's step, which may call UpdateText for the punch, then runs the closing callback that lets
 * the element finish. The two derived kinds differ in how they come and go, one by alpha and the
 * other by scale.
 */
#include "game/ui/hud/results/count_up_element.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/label.hpp"
#include "game/ui/framework/effects/counting.hpp"
#include "kits/tween/canvas_tweens.hpp"
#include "kits/tween/transform_tweens.hpp"

namespace {

constexpr float kPunchTime = 0.15f;  ///< Seconds.

}  // namespace

void CountUpElement::UpdateText(float value) {
    if (punchScleTween.IsPlaying()) return;
    punchScleTween.Complete(tween::Callbacks::Skip);
    // With the default full value of 10000, a figure of 5000 punches at 0.05 and anything from
    // 10000 up at 0.1. punchFullValue must not be 0, as it divides.
    const float strength = Clamp01(value / punchFullValue) * kMostPunch;
    punchScleTween = tween::PunchScale(scoreValueText->GetTransform(), Vec3(strength), kPunchTime)
                         .Unscaled(punchClock == ResultClock::Real);
}

Tween CountUpElement::CountUp(float from, float to, float duration, ResultClock clock, const Step& step,
                              std::function<void()> then) {
    const int start = TruncateToInt(from);
    // Written at once, so the label does not keep its former text until the count's first tick.
    scoreValueText->text = std::to_string(start);
    // The step is captured by copy because the count outlives this call, while the reference may
    // be to a temporary of the caller.
    const auto handOn = [step](int value) {
        if (step) step(static_cast<float>(value));
    };
    // A figure with nothing to count shows at once: a result of zeros need not hold the player a second for each.
    const int end = TruncateToInt(to);
    // Truncated ends are compared, so 0 to 0.9 counts as unchanged and takes 0.15 s, or less if
    // the duration is shorter. The tween still runs, so `then` is reached as usual.
    const float time = end == start ? std::min(duration, kNothingToCount) : duration;
    Tween count = CountLabel(scoreValueText, start, end, time, handOn).Unscaled(clock == ResultClock::Real);
    if (then) count.OnComplete(this, std::move(then));
    return count;
}

void CountUpElement::MakeIdlePunch() {
    punchScleTween.Kill();
    // Zero strength matters because UpdateText completes whatever punch it finds here: completing
    // this one leaves the label's scale as it was.
    punchScleTween = tween::PunchScale(scoreValueText->GetTransform(), Vec3(0.0f), kPunchTime).Pause();
}

void CountUpElement::FadeIn() const {
    if (canvasGroup) tween::Fade(canvasGroup, 1.0f, fadeDuration);
}

// Without a group the callback runs at once, inside this call, so closing is still reported. The
// fade is unscaled and thus ends even while game time stands still.
void CountUpElement::FadeOutThen(std::function<void()> then) {
    if (!canvasGroup) {
        then();
        return;
    }
    tween::Fade(canvasGroup, 0.0f, fadeDuration).Unscaled().OnComplete(this, std::move(then));
}

void CountUpElement::SetAlpha(float alpha) const {
    if (canvasGroup) canvasGroup->alpha = alpha;
}

void CountUpElement::StartCountingSound(float target) {
    // Tests the truncated figure, the one the label shows: 0.9 stays silent and 1 sounds.
    if (TruncateToInt(target) > 0) OnScoreCountingSoundStart.Raise();
}

void FadingCountUp::Close() {
    FadeOutThen([this] { OnCloseElement.Raise(); });
}

void FadingCountUp::OnReset() {
    SetAlpha(0.0f);
    CountUpElement::OnReset();
}

void GrowingCountUp::Open() {
    scoreValueText->text = "0";
    // Grows from the present scale, so it starts from nothing only after OnReset has set the scale
    // to 0.
    tween::Scale(GetTransform(), 1.0f, durationToMove).Unscaled().OnComplete(this, [this] { OnOpenElement.Raise(); });
}

void GrowingCountUp::OnReset() {
    GetTransform().SetLocalScale(Vec3(0.0f));
    scoreValueText->text = "0";
    CountUpElement::OnReset();
}
