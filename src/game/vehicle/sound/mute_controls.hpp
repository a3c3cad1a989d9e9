#pragma once

#include "engine/audio/audio_mixer.hpp"
#include "engine/scene/component.hpp"

class Image;
class Slider;
class Toggle;

/// A switch that turns a mixer's effects or music on and off, and keeps that in the save record.
class MuteSoundsSwitcher final : public Component {
public:
    MixerPtr audioMixer = std::make_shared<AudioMixer>();
    Ref<Toggle> switcher;
    bool sfx = false;  ///< Which setting it serves; this one wins.
    bool background = false;

    void SwitchNow();

private:
    void Start() override;
    /// Null when it serves neither.
    bool* SavedFlag() const;

    bool muted = false;
};

/// A button that mutes a mixer, and brings it back at a slider's level.
class MuteHandler final : public Component {
public:
    MixerPtr audioMixer = std::make_shared<AudioMixer>();
    Ref<Slider> slider;
    Ref<Image> soundsOn;
    Ref<Image> soundsOff;

    void ButtonPressed();

private:
    void Start() override;

    bool muted = false;
};
