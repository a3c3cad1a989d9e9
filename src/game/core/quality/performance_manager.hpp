#pragma once

#include "engine/scene/component.hpp"

#include <array>

/// Applies the graphics quality, lowers it once by itself if the first half minute runs badly, and reports the frame
/// rate to analytics.
class PerformanceManager final : public Component {
public:
    enum class QualityLevel { Low, High, Ultra };

    /// With the level's number.
    static inline Event<int> OnQualityChanged;

    float lowestGoodRate = 35.0f;  ///< Frames a second; a mean of this or less lowers the level.
    float settlingTime = 4.0f;     ///< Seconds from the start in which the rate is not judged.
    float watchingTime = 30.0f;    ///< Seconds from the start after which it never is again.
    float reportInterval = 30.0f;  ///< Seconds of game time.

    static Ref<PerformanceManager> Instance() { return instance; }

    /// Calls `handler`, which takes the level's number, now and at every change until `listener` is disabled.
    template <class Listener, class F>
    static void RegisterQualityChangeEvent(Listener* listener, F handler) {
        BindHandler(listener, handler)(GetQualityLevel());
        listener->Listen(OnQualityChanged, handler);
    }
    static void UnregisterQualityChangeEvent(const Object* listener) { OnQualityChanged.UnsubscribeAll(listener); }

    static int GetQualityLevel();
    /// A number that is no level is stored and announced, but changes no setting.
    static void SetQualityLevel(int level);
    /// For good: the save remembers it.
    void DisableAutoGraphics();

private:
    static constexpr size_t kHistoryLength = 120;

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void ReportFrameRate();

    static inline Ref<PerformanceManager> instance;

    bool dontCheckGraphics = false;
    std::array<float, kHistoryLength> lastFPSs{};  ///< Newest first.
    int frameCount = 0;                            ///< Since the last report.
    float lastReportTime = 0.0f;                   ///< Real seconds.
};
