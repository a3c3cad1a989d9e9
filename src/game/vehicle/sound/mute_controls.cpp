/*
 * Keeps three things in step for each control: the mixer's volume, the flag in the save record and
 * what the control shows. Start applies the saved state, and a press flips it.
 */
#include "game/vehicle/sound/mute_controls.hpp"

#include "engine/canvas/controls/slider.hpp"
#include "engine/canvas/controls/toggle.hpp"
#include "game/core/save/save_data_manager.hpp"

namespace {

constexpr std::string_view kVolume = "volume";
constexpr float kSwitchedOn = 20.0f;  // Decibels.

}  // namespace

// With both settings ticked, the effects flag is used. Callers must handle the null of a switch
// that serves neither.
bool* MuteSoundsSwitcher::SavedFlag() const {
    SaveData& save = SaveDataManager::SaveData();
    if (sfx) return &save.sfxIsPlaying;
    return background ? &save.backGroundIsPlaying : nullptr;
}

void MuteSoundsSwitcher::Start() {
    const bool* isOn = SavedFlag();
    if (isOn == nullptr) return;
    muted = !*isOn;
    const SaveData& save = SaveDataManager::SaveData();
    const float level = sfx ? save.sfxVolume : save.musicVolume;
    audioMixer->SetFloat(kVolume, AudioMixer::ToDecibels(muted ? 0.0f : level));
    switcher->SetOnSilently(*isOn);
}

void MuteSoundsSwitcher::SwitchNow() {
    bool* isOn = SavedFlag();
    if (isOn == nullptr) return;
    // Only the flag is stored: the saved volumes are the sliders' 0..1 levels.
    *isOn = std::exchange(muted, !muted);
    switcher->SetOnSilently(*isOn);
    audioMixer->SetFloat(kVolume, *isOn ? kSwitchedOn : AudioMixer::kSilence);
}

void MuteHandler::Start() {
    // The opposite of the saved state, which the press then flips.
    muted = SaveDataManager::SaveData().sfxIsPlaying;
    // With sounds saved as on, `muted` goes from true to false, the mixer takes the slider's
    // level, and the flag is written back unchanged.
    ButtonPressed();
}

void MuteHandler::ButtonPressed() {
    muted = !muted;
    audioMixer->SetFloat(kVolume, AudioMixer::ToDecibels(muted ? 0.0f : slider->Value()));
    SaveDataManager::SaveData().sfxIsPlaying = !muted;
    soundsOn->SetEnabled(!muted);
    soundsOff->SetEnabled(muted);
}
