#pragma once

#include "game/core/singletons/component_singleton.hpp"
#include "game/progression/achievements/achievement.hpp"

namespace Tarnwick::Systems::Achievements::Core {

/// Offers counted values to achievements, and stores and reports their progress through the two companion
/// components on its own object. It is ready as soon as it is created.
class AchievementsManager final : public ComponentSingleton<AchievementsManager> {
public:
    enum class State { Uninitialized, Initialized, DataLoaded };

    static inline Event<> OnAchievementSystemInitialized;
    static inline Event<Ref<AchievementSO>> OnAchievementCompleted;
    static inline Event<Ref<AchievementSO>, float, float> OnAchievementValueChanged;  ///< Old and new progress.

    State SystemState = State::Uninitialized;

    /// Logs an error, and changes nothing, while there is no ready manager.
    static void SetProgress(Ref<AchievementSO> achievement, float newValue);
    static void SetState(int state);
    void Init();

private:
    void OnCreate() override;

    Ref<IAchievementsDataHandler> m_DataHandler;
    Ref<ISocialHandler> m_SocialHandler;
};

}  // namespace Tarnwick::Systems::Achievements::Core

/// Keeps achievements' progress in the save record.
class AchievementsSaveDataHandler final : public Component, public IAchievementsDataHandler {
public:
    void SaveAchievement(AchievementSO& achievement) override;
    Shared<AchievementEntry> LoadAchievementData(const AchievementSO& achievement) override;
    void SaveAllAchievements() override;
};

/// Reports achievements' progress to the platform's game services.
class SocialHandler final : public Component, public ISocialHandler {
public:
    void ReportProgress(const std::string& socialID, float progress, std::function<void(bool)> onResult) override;
    /// The other platform's report, which this game does not send.
    void ReportProgressApple(const std::string&, float, const std::function<void(bool)>&) {}
};

/// Logs each completed achievement.
class AchievementListener final : public Component {
    void OnEnable() override;
};

/// Offers the frame time to an achievement every frame.
class AchievementProgress_Timer final : public Component {
public:
    Ref<AchievementSO> Achievement;

private:
    void Update() override;
};

/// For whoever authors achievements.
namespace AchievementUtilities {
/// A new achievement like `reference`, named for the folder `path`.
Ref<AchievementSO> CreateAchievement(const std::string& path, const AchievementSO& reference);
inline bool DeleteAchievement(Ref<AchievementSO>) { return false; }
}  // namespace AchievementUtilities
