/*
 * Tests a value against an achievement's condition and records the resulting progress in its save
 * entry, then tells the caller and, for social achievements, the platform. Setup must come first,
 * because progress is read and written through the data handler.
 */
#include "game/progression/achievements/achievement.hpp"

#include "engine/core/log.hpp"

void AchievementSO::Setup(Ref<IAchievementsDataHandler> dataHandler, Ref<ISocialHandler> socialHandler) {
    m_DataHandler = dataHandler;
    m_SocialHandler = socialHandler;
}

bool AchievementSO::MeetsCondition(float value) const {
    const auto goal = static_cast<float>(conditionValue);
    switch (achievementCondition) {
        case AchievementConditions::Equal: return value == goal;
        case AchievementConditions::Grater: return value > goal;
        case AchievementConditions::Less: return value < goal;
    }
    return false;
}

void AchievementSO::HandleAchievementCondition(float value, const ProgressHandler& onSetComplete) {
    if (MeetsCondition(value)) SetProgress(kFullProgress, onSetComplete);
}

void AchievementSO::SetProgress(float newProgress, const ProgressHandler& onSetComplete) {
    // The stored value is capped but the callback gets the uncapped one. For a Progress type with
    // a MaxValue of 5, an offer of 100 stores and reports 5 and passes on 100.
    const float oldProgress = std::exchange(GetAchievementData()->Value, std::min(newProgress, GetMaxValue()));
    if (onSetComplete) onSetComplete(oldProgress, newProgress);
    if (!social) return;
    m_SocialHandler->ReportProgress(SocialId.GetPlatformID(), GetProgress(), [](bool done) {
        Log::Info("HandleSocial -> ReportProgress : {}", done ? "Done" : "false");
    });
}
