/*
 * Keeps the graphics level in the save and applies it to the renderer and the car settings. Start
 * applies the saved level, and the same step runs again when the save record is replaced. Changes
 * go through SetQualityLevel, which stores, applies and then announces the level. Meanwhile Update
 * averages the frame rate over a fixed history and may step the level down, after which it
 * switches its own check off. The frames it counts also feed the repeating analytics report.
 */
#include "game/core/quality/performance_manager.hpp"

#include "engine/assets/enum_name.hpp"
#include "engine/render/quality.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "kits/car/car_settings.hpp"
#include "kits/online/analytics.hpp"

#include <numeric>

namespace {

using QualityLevel = PerformanceManager::QualityLevel;

constexpr float kShortestReportSpan = 1.0f;  ///< Real seconds.

void Apply(QualityLevel level, const RenderQuality& picture) {
    const bool low = level == QualityLevel::Low;
    render::Quality() = picture;
    CarSettings::Get().noSkidMarks = true;
    // Once off, the particles stay off for the rest of the run.
    if (low) CarSettings::Get().noParticleEffects = true;
    SaveDataManager::SaveData().lowQuality = low;
}

std::string NameOfLevel(int level) {
    const std::string_view name = EnumName(static_cast<QualityLevel>(level));
    return name.empty() ? std::to_string(level) : std::string(name);
}

}  // namespace

void PerformanceManager::OnCreate() {
    // A second copy destroys its own object, so the first one keeps its frame history.
    if (instance) {
        Destroy(Owner());
        return;
    }
    instance = this;
    SceneManager::KeepAcrossScenes(Owner());
}

void PerformanceManager::Start() {
    const auto applySaved = [this] {
        SetQualityLevel(GetQualityLevel());
        // The flag follows the record, so a replaced record can also switch the automatic check
        // back on.
        dontCheckGraphics = SaveDataManager::SaveData().finishedAutoGraphics;
    };
    applySaved();
    // The cloud's record arrives after this start, and its level would otherwise be shown but not applied.
    SaveDataManager::OnRecordReplaced.Subscribe(this, applySaved);
    CallRepeatedly(reportInterval, reportInterval, &PerformanceManager::ReportFrameRate);
}

int PerformanceManager::GetQualityLevel() { return SaveDataManager::SaveData().qualityLevel; }

void PerformanceManager::SetQualityLevel(int level) {
    SaveDataManager::SaveData().qualityLevel = level;
    switch (const auto named = static_cast<QualityLevel>(level)) {
        case QualityLevel::Low: Apply(named, RenderQuality::Low()); break;
        case QualityLevel::High: Apply(named, RenderQuality::High()); break;
        case QualityLevel::Ultra: Apply(named, RenderQuality::Ultra()); break;
    }
    // Raised last, so that listeners which read the save or the render settings find the new level
    // there.
    OnQualityChanged.Raise(level);
}

void PerformanceManager::DisableAutoGraphics() {
    dontCheckGraphics = true;
    SaveDataManager::SaveData().finishedAutoGraphics = true;
}

void PerformanceManager::Update() {
    ++frameCount;
    if (dontCheckGraphics) return;
    if (Time::Now() > watchingTime) DisableAutoGraphics();

    // A paused frame counts as an infinite rate, which holds the verdict back until it has left the history.
    std::shift_right(lastFPSs.begin(), lastFPSs.end(), 1);
    lastFPSs.front() = 1.0f / Time::Delta();
    const float averageFPS = std::accumulate(lastFPSs.begin(), lastFPSs.end(), 0.0f) / kHistoryLength;

    // The oldest slot stays 0 until 120 frames are recorded, so a half-filled history is not
    // judged. With the default limit of 35, 120 frames at 30 a second average 30 and turn level 2
    // into 1; level 0 has nothing below it.
    const bool canJudge = lastFPSs.back() > 0.0f && Time::Now() > settlingTime;
    if (canJudge && averageFPS <= lowestGoodRate && GetQualityLevel() >= 1) {
        SetQualityLevel(GetQualityLevel() - 1);
        DisableAutoGraphics();
    }
}

void PerformanceManager::ReportFrameRate() {
    const float elapsed = Time::RealNow() - lastReportTime;
    // Returning before the counter is touched carries these frames over into the next report.
    if (elapsed <= kShortestReportSpan) return;
    // The counter is reset as it is read; 1800 frames in 30 seconds give a rate of 60.
    const float rate = static_cast<float>(std::exchange(frameCount, 0)) / elapsed;
    lastReportTime = Time::RealNow();
    if (rate <= 0.0f) return;
    online::analytics::DesignEvent("GA:AverageFPSQuality:" + NameOfLevel(GetQualityLevel()), std::trunc(rate));
}
