#pragma once

#include "game/core/pause/pausable.hpp"
#include "game/vehicle/sound/engine_sound_sets.hpp"
#include "kits/sound/emitter.hpp"

#include <map>

class CarController;
class CarExhaust;
class CarWheel;
class Nitro;

/// The wheels whose slip is heard.
class WheelsSFX final : public Component {
public:
    List<Ref<CarWheel>> wheels;
};

/// Turns a car's telemetry into sound: the engine, the tyres of the player's car and the wind of the others, nitro and
/// backfires. It also silences the car while a screen covers the game.
class SoundEngineConverterToFMod final : public Component, public IPause {
public:
    enum class GroundType { Default, Asphalt, Ground, Sand, Gravel, Dirt, Desert };

    struct GroundSound {
        SoundEngineConverterToFMod::GroundType GroundType = SoundEngineConverterToFMod::GroundType::Default;
        sound::EventReference GroundEvent;
    };

    ::RES2SoundVersion RES2SoundVersion = ::RES2SoundVersion::GermanV6;
    Ref<RES2SoundsContainerScriptableObject> soundsContainer;
    Ref<WheelsSFX> wheelsSFX;
    Ref<CarExhaust> right;  ///< Optional: its flames backfire.
    Ref<Nitro> nitro;       ///< Optional.

    Ref<sound::Emitter> EngineEmitter;
    Ref<sound::Emitter> SpeedWindEmitter;
    Ref<sound::Emitter> WheelsEffectEmitterRef;
    Ref<sound::Emitter> NitroEffectEmitterRef;     ///< Needed with `nitro`.
    Ref<sound::Emitter> FrictionEffectEmotterRef;  ///< Optional, and only ever stopped.
    sound::EventReference BackFireEffectEmitterRef;
    List<GroundSound> GroundSounds;

    /// These two mute and restore only the backfire.
    void Pause() override;
    void Resume() override;

private:
    /// What the wheels on one kind of ground have reported in this frame.
    struct WheelSoundData {
        Ref<sound::Emitter> Emitter;
        float Slip = 0.0f;
        int WheelsCount = 0;
    };

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void OnStart();
    void Converter(const RES2SoundsScriptableObject& set);
    void BindWheelEmitter();
    WheelSoundData& WheelSoundFor(GroundType ground);

    void UpdateEngine();
    void UpdateWindEffect();
    void UpdateWheels();
    bool IsPlayersCar() const;

    void PlayNitro();
    void StopNitro();
    void OnBackFire();

    void StopEverySound();
    void StopEverySoundMainMenu();
    void ResumeEverySound();
    void Silence();

    Ref<CarController> car;
    sound::Instance BackFireEffectEventInstance;
    std::map<GroundType, WheelSoundData> WheelSounds;
    bool stopSounds = false;
    float nitroParameterInput = 0.0f;
    std::optional<float> cacheBackFire;  ///< The backfire's volume, while paused.
};
