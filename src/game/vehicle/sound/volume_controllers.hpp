#pragma once

#include "engine/scene/component.hpp"

class Slider;

/// Ties a music slider and an effects slider to their buses and to the save record.
class VolumeController : public Component {
public:
    Ref<Slider> musicSlider;
    Ref<Slider> sfxSoundsSlider;

    /// For the sliders to call. Both save.
    void ChangeMusicVolume();
    void ChangeSoundFXVolume();

    /// Sets every bus from the save record, for a scene whose sliders are not on screen yet.
    static void ApplySavedVolumes();

protected:
    explicit VolumeController(bool drivesNitroBus) : drivesNitro(drivesNitroBus) {}

    void ShowSavedVolumes();

private:
    void Start() override;

    bool drivesNitro;
};

class MainMenuSoundController final : public VolumeController {
public:
    MainMenuSoundController() : VolumeController(false) {}
};

/// Also drives the nitro's bus, and silences the world's sounds while a screen covers the game.
class GamePlaySoundController final : public VolumeController {
public:
    GamePlaySoundController() : VolumeController(true) {}

    void PauseRCC();
    void ResumeRCC();

private:
    void OnEnable() override;
};
