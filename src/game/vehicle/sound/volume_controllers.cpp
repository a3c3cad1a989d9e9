/*
 * Carries two slider values to the sound buses and the save record. Both sliders are first filled
 * silently from the record, and Start then sets the buses from them; after that, a change made by
 * hand goes to the buses and is saved at once.
 */
#include "game/vehicle/sound/volume_controllers.hpp"

#include "engine/canvas/controls/slider.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/ui/hud/game_play_ui_handler.hpp"
#include "game/vehicle/sound/sound_names.hpp"
#include "kits/sound/sound.hpp"

namespace {

void SetMusicBuses(float level) {
    for (const std::string_view path : {buses::kMusic, buses::kAmbience}) sound::Bus(path).SetVolume(level);
}

void SetEffectBuses(float level, bool withNitro) {
    for (const std::string_view path : {buses::kCars, buses::kWorld, buses::kInterface, buses::kGameplay}) {
        sound::Bus(path).SetVolume(level);
    }
    // The nitro's bus is left at its present level unless the caller drives it, as the main menu's
    // controller does not.
    if (withNitro) sound::Bus(buses::kNitro).SetVolume(level);
}

}  // namespace

void VolumeController::Start() {
    // Must come first, since the buses below are set from what the sliders show.
    ShowSavedVolumes();
    SetMusicBuses(musicSlider->Value());
    SetEffectBuses(sfxSoundsSlider->Value(), drivesNitro);
}

void VolumeController::ShowSavedVolumes() {
    musicSlider->SetValueSilently(SaveDataManager::SaveData().musicVolume);
    sfxSoundsSlider->SetValueSilently(SaveDataManager::SaveData().sfxVolume);
}

void VolumeController::ChangeMusicVolume() {
    SetMusicBuses(musicSlider->Value());
    SaveDataManager::SaveData().musicVolume = musicSlider->Value();
    SaveDataManager::Save();
}

void VolumeController::ChangeSoundFXVolume() {
    SetEffectBuses(sfxSoundsSlider->Value(), drivesNitro);
    SaveDataManager::SaveData().sfxVolume = sfxSoundsSlider->Value();
    SaveDataManager::Save();
}

void VolumeController::ApplySavedVolumes() {
    SetMusicBuses(SaveDataManager::SaveData().musicVolume);
    // With no controller to ask, the nitro's bus is always included.
    SetEffectBuses(SaveDataManager::SaveData().sfxVolume, true);
}

void GamePlaySoundController::OnEnable() {
    ShowSavedVolumes();
    Listen(GamePlayUIHandler::PauseRccSFX, &GamePlaySoundController::PauseRCC);
    Listen(GamePlayUIHandler::ResumeRccSFX, &GamePlaySoundController::ResumeRCC);
}

void GamePlaySoundController::PauseRCC() { sound::Bus(buses::kWorld).SetVolume(0.0f); }
// The level is read from the slider now, not remembered from the pause, so a change made meanwhile
// is taken up.
void GamePlaySoundController::ResumeRCC() { sound::Bus(buses::kWorld).SetVolume(sfxSoundsSlider->Value()); }
