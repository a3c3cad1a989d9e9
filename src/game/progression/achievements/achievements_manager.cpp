/*
 * Takes counted values, hands them to the achievement assets, and carries the results to the save
 * record, the platform and any listeners. Init gives every listed achievement the two handlers
 * found on the manager's own object, and only then does SetProgress accept values. When a
 * condition is met, the achievement stores its progress and calls back here, which raises the
 * events and saves the entry.
 */
#include "game/progression/achievements/achievements_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/time/time.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "kits/online/platform.hpp"

namespace Tarnwick::Systems::Achievements::Core {

void AchievementsManager::OnCreate() {
    ComponentSingleton::OnCreate();
    // Only the component that became the singleton sets up the achievements; another one stays
    // uninitialized.
    if (Instance().Get() == this) Init();
}

void AchievementsManager::Init() {
    m_DataHandler = Owner().Get<AchievementsSaveDataHandler>();
    m_SocialHandler = Owner().Get<SocialHandler>();
    SystemState = State::Initialized;
    if (const Ref<AchievementsContainerSO> container = AchievementsContainerSO::Instance()) {
        for (const Ref<AchievementSO>& achievement : container->Achievements) {
            achievement->Setup(m_DataHandler, m_SocialHandler);
        }
    }
    // Set before the event is raised, so a listener can already call SetProgress. It is reached
    // even when there is no container, in which case no achievement has been set up.
    SystemState = State::DataLoaded;
    OnAchievementSystemInitialized.Raise();
}

void AchievementsManager::SetState(int state) {
    // The number is the enum's position, so 2 is DataLoaded. With any other value SetProgress
    // refuses its calls.
    if (const Ref<AchievementsManager> manager = Instance()) manager->SystemState = static_cast<State>(state);
}

void AchievementsManager::SetProgress(Ref<AchievementSO> achievement, float newValue) {
    const Ref<AchievementsManager> manager = Instance();
    if (!manager || manager->SystemState != State::DataLoaded) {
        Log::Error(
            "Achievements system is not ready yet.\nMake sure you call AchievementsManager.Initialize() and wait for "
            "the system to be ready.");
        return;
    }
    if (!achievement) return;
    // The callback runs only if the condition is met, and after the new progress has been stored,
    // so IsComplete already sees it. Completion is announced before the change of value.
    achievement->HandleAchievementCondition(newValue, [manager, achievement](float oldValue, float offered) {
        if (achievement->IsComplete()) OnAchievementCompleted.Raise(achievement);
        if (manager->m_DataHandler) manager->m_DataHandler->SaveAchievement(*achievement);
        OnAchievementValueChanged.Raise(achievement, oldValue, offered);
    });
}

}  // namespace Tarnwick::Systems::Achievements::Core

namespace {

// Returns the shared entry itself, so writing to its Value changes the save record. An unknown key
// gets a new entry with a progress of 0, which means that merely reading an achievement's progress
// can add one.
Shared<AchievementEntry> FindOrAdd(const std::string& key) {
    auto& entries = SaveDataManager::SaveData().Achievements.AchievementEntries;
    for (const Shared<AchievementEntry>& entry : entries) {
        if (entry->Key == key) return entry;
    }
    return entries.AddNew({key, 0.0f});
}

}  // namespace

Shared<AchievementEntry> AchievementsSaveDataHandler::LoadAchievementData(const AchievementSO& achievement) {
    return FindOrAdd(achievement.GameID);
}

void AchievementsSaveDataHandler::SaveAchievement(AchievementSO& achievement) {
    FindOrAdd(achievement.GameID)->Value = achievement.GetProgress();
}

// This is the call that asks for the record to be saved; SaveAchievement changes only the entry.
void AchievementsSaveDataHandler::SaveAllAchievements() { SaveDataManager::Save(); }

void SocialHandler::ReportProgress(const std::string& socialID, float progress, std::function<void(bool)> onResult) {
    online::platform::ReportProgress(socialID, progress)
        .ContinueWith(this, [socialID, onResult = std::move(onResult)](const Task<>& report) {
            const bool done = report.Succeeded();
            if (done) {
                Log::Info("AchievementSO -> HandleSocial: ReprotProgress done for : {}", socialID);
            } else {
                Log::Warning("AchievementSO -> HandleSocial: Faild to ReprotProgress for : {}", socialID);
            }
            // The callback may be empty. Otherwise it hears of failure as well as success.
            if (onResult) onResult(done);
        });
}

void AchievementListener::OnEnable() {
    Listen(Tarnwick::Systems::Achievements::Core::AchievementsManager::OnAchievementCompleted,
           [](Ref<AchievementSO> achievement) { Log::Info("{} has been completed", achievement->Title); });
}

void AchievementProgress_Timer::Update() {
    Tarnwick::Systems::Achievements::Core::AchievementsManager::SetProgress(Achievement, Time::Delta());
}

Ref<AchievementSO> AchievementUtilities::CreateAchievement(const std::string& path, const AchievementSO& reference) {
    // The title becomes part of the asset's name: a folder "Goals" and a title "Parker" give
    // "Goals/Achievement_Parker".
    auto& made = assets::Create<AchievementSO>(path + "/Achievement_" + reference.Title);
    made.social = reference.social;
    made.Hidden = reference.Hidden;
    made.PointValue = reference.PointValue;
    made.GameID = reference.GameID;
    made.Title = reference.Title;
    made.Description = reference.Description;
    made.Icon = reference.Icon;
    made.Type = reference.Type;
    made.SocialId = reference.SocialId;
    return made;
}
