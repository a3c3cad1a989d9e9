#pragma once

#include "engine/assets/data_asset.hpp"
#include "game/core/singletons/singleton_scriptable.hpp"
#include "game/progression/achievements/achievements_save_data.hpp"

class AchievementSO;

/// Keeps the progress of achievements.
class IAchievementsDataHandler {
public:
    virtual ~IAchievementsDataHandler() = default;

    virtual void SaveAchievement(AchievementSO& achievement) = 0;
    /// Its entry, made if there is none.
    virtual Shared<AchievementEntry> LoadAchievementData(const AchievementSO& achievement) = 0;
    virtual void SaveAllAchievements() = 0;
};

/// Tells the platform's game services.
class ISocialHandler {
public:
    virtual ~ISocialHandler() = default;

    virtual void ReportProgress(const std::string& socialID, float progress, std::function<void(bool)> onResult) = 0;
};

/// An achievement's ids with the platforms.
struct SocialID {
    std::string GoogleID;
    std::string AppleID;

    FIELDS(GoogleID, AppleID)

    const std::string& GetPlatformID() const { return GoogleID; }
};

/// One achievement. It is complete as soon as a counted value meets its condition.
class AchievementSO final : public DataAsset {
public:
    /// A Trigger is complete from a progress of 1; a Progress one from MaxValue.
    enum class AchievementType { Trigger, Progress };
    enum class AchievementConditions { Equal, Grater, Less };
    /// With the old progress, and the new one before its cap.
    using ProgressHandler = std::function<void(float, float)>;

    static constexpr float kFullProgress = 100.0f;

    std::string Icon;
    bool social = false;  ///< Progress is reported to the platform.
    bool Hidden = false;
    int PointValue = 0;
    std::string GameID;  ///< Its key in the save.
    std::string Title;
    std::string Description;
    SocialID SocialId;
    AchievementType Type = AchievementType::Trigger;
    float MaxValue = 1.0f;
    AchievementConditions achievementCondition = AchievementConditions::Equal;
    int conditionValue = 0;

    FIELDS(Icon, social, Hidden, PointValue, Required(GameID), Title, Description, SocialId, Type,
           InRange(MaxValue, 1, kFullProgress), achievementCondition, conditionValue)

    void Setup(Ref<IAchievementsDataHandler> dataHandler, Ref<ISocialHandler> socialHandler);

    /// Completes it if `value` meets the condition, and otherwise leaves it as it is.
    void HandleAchievementCondition(float value, const ProgressHandler& onSetComplete);
    void SetProgress(float newProgress, const ProgressHandler& onSetComplete);
    void AddProgress(float change, const ProgressHandler& onSetComplete) {
        SetProgress(GetProgress() + change, onSetComplete);
    }

    /// Its entry in the current save.
    Shared<AchievementEntry> GetAchievementData() const { return m_DataHandler->LoadAchievementData(*this); }
    float GetProgress() const { return GetAchievementData()->Value; }
    float GetMaxValue() const { return IsTypeProgress() ? MaxValue : kFullProgress; }
    bool IsComplete() const { return GetProgress() >= (IsTypeProgress() ? MaxValue : 1.0f); }
    bool IsTypeProgress() const { return Type == AchievementType::Progress; }
    bool IsTypeTrigger() const { return Type == AchievementType::Trigger; }

private:
    bool MeetsCondition(float value) const;

    Ref<IAchievementsDataHandler> m_DataHandler;
    Ref<ISocialHandler> m_SocialHandler;
};

/// Lists every achievement.
class AchievementsContainerSO final
    : public IO::Tarnwick::Library::Singleton::SingletonScriptable<AchievementsContainerSO> {
public:
    List<Ref<AchievementSO>> Achievements;

    FIELDS(Achievements)

    void OnLoaded() override { RejectDuplicates("Achievements", Achievements, &AchievementSO::GameID); }
};
