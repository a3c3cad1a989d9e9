#pragma once

#include "game/core/singletons/component_singleton.hpp"

class Label;

/// The clock of a valet or parking level. It counts the level's time down, unless it is stopped, and stands at 0 when
/// it runs out: a late run is no loss, it only earns no time bonus and no third star. It waits while the level's clip
/// or the loading screen is up.
class Timer final : public ComponentSingleton<Timer> {
public:
    static inline Event<float> OnFinishTime;  ///< The clock has stopped, at that many seconds.
    static inline Event<> onTimerRunOut;      ///< It has reached 0.

    float timer = 0.0f;  ///< Seconds left.
    Ref<Label> timerText;
    Ref<SceneObject> timerDisplay;
    bool stopTimer = false;

    void StopTimerNow();
    /// Pays the time left into the level's money.
    void CalculateBounceMoney() const;
    /// "mm:ss".
    std::string GetTimerInMins() const;
    static std::string GetTimerInMins(float seconds);

private:
    void OnEnable() override;
    void Update() override;

    void OnStart();
    void OnReset();
    void ShowDisplay(bool show) const;
    void ShowTime() const;
    float LevelTime() const;
};
