/*
 * Drives the state of play and announces changes through static events. Start repairs the saved
 * reputation and enters Prepare; Begin announces the mode and then the state; PreGameEnd leads a
 * level through its end, saving on the way. The mode itself lives in GameStatesticsManager and is
 * copied to currentGameMode in Begin. Time scale and physics step change together, through one
 * tween target that RestoreTimeScale can clear.
 */
#include "game/core/state/game_manager.hpp"

#include "engine/input/input.hpp"
#include "game/core/loading/scene_load_manger.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/core/state/level_progression.hpp"
#include "game/core/state/number_texts.hpp"
#include "game/services/config/game_statestics_manager.hpp"
#include "kits/sound/sound.hpp"
#include "kits/tween/tween.hpp"

namespace {

constexpr int kNumberTextCount = 100;
constexpr float kLoudestStartVolume = 0.5f;
constexpr auto kTopReputationLevel = static_cast<float>(SaveData::kMaxReputationLevel);

/// The target of the time-scale tween, which belongs to no scene.
PerRun<Object> timeScaleTarget;

void RepairReputation(SaveData& save) {
    save.reputationScore = std::max(save.reputationScore, 0.0f);
    if (save.reputationLevel == 0.0f) save.reputationLevel = 1.0f;
    // Points do not add up at the top level: 50 with a score of 120 becomes 50 with 0.
    if (save.reputationLevel >= kTopReputationLevel) {
        save.reputationLevel = kTopReputationLevel;
        save.reputationScore = 0.0f;
    }
}

}  // namespace

void GameManager::OnCreate() {
    ComponentSingleton::OnCreate();
    RestoreTimeScale();
    number_String = MakeNumberTexts(kNumberTextCount);

    SaveData& save = SaveDataManager::SaveData();
    // Lowers a saved 0.8 to 0.5 and leaves 0.3 alone. This changes the record itself, so the next
    // save stores the lower volume.
    save.sfxVolume = std::min(save.sfxVolume, kLoudestStartVolume);
    save.musicVolume = std::min(save.musicVolume, kLoudestStartVolume);
}

void GameManager::Start() {
    RepairReputation(SaveDataManager::SaveData());
    Prepare();
    showInterAds = true;
}

void GameManager::Update() {
    // Whoever sets the scale back by hand after AnimateTimeScale would leave physics standing for good.
    if (Time::Scale() == 1.0f && Time::PhysicsStep() < Time::kDefaultPhysicsStep) RestoreTimeScale();

    if (!Debug) return;
    if (input::WasPressed("P")) Play();
    if (input::WasPressed("Escape")) SceneLoadManger::LoadNextLevle(LoadMode::Single);
}

void GameManager::Begin(GameState state) {
    // Raised while currentGameMode still holds the mode of the previous Begin, so a listener
    // should use the event's argument.
    GameModeChange.Raise(GetCurruntGameMode());
    currentGameMode = GetCurruntGameMode();
    SetGameState(state);
}

void GameManager::PreGameEnd(bool win) {
    using online::analytics::Progression;

    // Comes first, so that what its listeners write to the record is still covered by the save
    // below.
    PreGameOver();
    ReportLevelProgression(win ? Progression::Complete : Progression::Fail);
    SaveDataManager::Save();
    Finish(win);
}

void GameManager::RetryLevel() {
    ShowInterstitial([](bool) { SceneLoadManger::LoadNextLevle(LoadMode::Single); });
}

void GameManager::SetGameMode(GameModeEnum mode) {
    OnChangeSceneStopSounds.Raise();
    GameStatesticsManager::Instance()->m_GameMode = mode;
    GameModeChange.Raise(mode);
}

GameModeEnum GameManager::GetCurruntGameMode() { return GameStatesticsManager::Instance()->m_GameMode; }

void GameManager::MuteAll(bool mute) { sound::MuteAll(mute); }

void GameManager::AnimateTimeScale(float toTimeScale, float duration) {
    // Unscaled, because a tween on game time would slow down with the scale it sets and stand
    // still at 0. Going to 0.5 also halves the physics step.
    tween::Value(*timeScaleTarget, Time::Scale(), toTimeScale, duration, [](float scale) {
        Time::SetScale(scale);
        Time::SetPhysicsStep(scale * Time::kDefaultPhysicsStep);
    }).Unscaled();
}

void GameManager::RestoreTimeScale() {
    // Goes first: a tween still running would set its own scale again on its next step.
    tween::KillAll(*timeScaleTarget);
    Time::SetScale(1.0f);
    Time::SetPhysicsStep(Time::kDefaultPhysicsStep);
}

void GameManager::ShowRewarded(const std::function<void(bool)>& callback) {
    callback(true);
    showInterAds = false;
}

CarData& GameManager::GetCurrentCar() {
    SaveData& save = SaveDataManager::SaveData();
    return *save.cars[save.currentSelectedCarIndex];
}

void GameManager::UnlockCar(CarData& car) {
    car.isPurchased = true;
    car.isItFirstTimeCarUnlocked = false;
    car.indexWhenCarIsOwned = ++SaveDataManager::SaveData().numberOfOwnedCars;
    SaveDataManager::SortMyList();
}

void GameManager::UnlockAllCars() {
    // Each unlock sorts the list, so the order is taken first.
    const RecordList<CarData> cars = SaveDataManager::SaveData().cars;
    for (const Shared<CarData>& car : cars) UnlockCar(*car);
}
