#pragma once

#include "game/ui/framework/ui_element_base.hpp"

#include <functional>

class Label;
class UiGroup;

/// The clock that a count or a move of a result runs on.
enum class ResultClock { Game, Real };

/// A result's figure that counts up from 0 in its turn. What every such element shares is here: the count, the punch
/// that grows with the figure, the fade and the counting sound. Each named class says only what it shows and when.
class CountUpElement : public UIElementBase {
public:
    static constexpr float kFullPunchValue = 10000.0f;  ///< The figure at which a step's punch is strongest.
    static constexpr float kMostPunch = 0.1f;
    static constexpr float kNothingToCount = 0.15f;  ///< Seconds that a count of a figure that stays as it is takes.

    Ref<Label> scoreValueText;
    Ref<UiGroup> canvasGroup;          ///< May be empty.
    float durationToCalculate = 1.0f;  ///< Seconds of the count.

    /// The punch of one step of the count: stronger for a larger figure, and none while one plays.
    virtual void UpdateText(float value);

protected:
    using Step = std::function<void(float)>;

    /// Counts whole numbers into the label, handing each to `step` as well, and ends with `then`.
    Tween CountUp(float from, float to, float duration, ResultClock clock, const Step& step = {},
                  std::function<void()> then = {});
    /// A paused punch that only tells that none is playing.
    void MakeIdlePunch();
    void FadeIn() const;
    void FadeOutThen(std::function<void()> then);
    void SetAlpha(float alpha) const;
    /// The counting sound starts for a figure of at least 1.
    static void StartCountingSound(float target);

    Tween punchScleTween;
    ResultClock punchClock = ResultClock::Real;
    float punchFullValue = kFullPunchValue;
};

/// A count-up that fades out when its panel closes, as an encounter's result does.
class FadingCountUp : public CountUpElement {
public:
    void Close() override;
    void HandleOnClose() override { CloseFinished(); }
    void OnReset() override;
};

/// A count-up that grows in from nothing and keeps its look when its panel closes, reporting no closing.
class GrowingCountUp : public CountUpElement {
public:
    float durationToMove = 1.0f;  ///< Seconds to grow in.

    void Open() override;
    void Close() override {}
    void HandleOnClose() override {}
    void CloseFinished() override {}
    void OnReset() override;
};
