/*
 * Drives a car's sound emitters from its controller: engine, wind, tyres, nitro and backfire.
 * OnStart finds the car and puts the chosen sound set into the emitters, and Update then feeds
 * them engine speed, load, road speed and slip. Nitro, backfire and menu changes arrive as events.
 * Silencing has two separate paths: stopSounds halts Update and new backfires, while Pause and
 * Resume only turn the backfire's volume down and back.
 */
#include "game/vehicle/sound/engine_sound_driver.hpp"

#include "game/core/pause/pause_manager.hpp"
#include "game/core/state/game_manager.hpp"
#include "game/core/state/player_manager.hpp"
#include "game/traffic/police/police_sounds_maneger.hpp"
#include "game/ui/hud/game_play_ui_handler.hpp"
#include "game/vehicle/nitro/nitro.hpp"
#include "game/vehicle/sound/sound_names.hpp"
#include "game/vehicle/sound/sound_support.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/car/car_exhaust.hpp"
#include "kits/car/car_wheel.hpp"

namespace {

namespace names = sound_parameters;
using Driver = SoundEngineConverterToFMod;

constexpr float kSlipScale = 4.0f;
constexpr float kFullTank = 100.0f;

bool IsUsable(Ref<sound::Emitter> emitter) { return emitter && emitter->Owner().IsActive(); }

void SetTyres(sound::Emitter& emitter, float slip, float speed) {
    emitter.SetParameter(names::kSlip, slip);
    emitter.SetParameter(names::kSpeed, speed);
}

}  // namespace

void Driver::OnEnable() {
    if (const Ref<PauseManager> pauses = PauseManager::Instance()) pauses->AddingObject(this);
    if (right) Listen(right->OnFlameSound, &Driver::OnBackFire);
    Listen(Nitro::onNitroStart, &Driver::PlayNitro);
    Listen(Nitro::onNitroStop, &Driver::StopNitro);
    Listen(GamePlayUIHandler::OnReturnToMainMenu, &Driver::StopEverySoundMainMenu);
    Listen(GamePlayUIHandler::PauseRccSFX, &Driver::StopEverySound);
    Listen(GamePlayUIHandler::ResumeRccSFX, &Driver::ResumeEverySound);
    Listen(PlayerManager::OnCarSpawned, &Driver::OnStart);
}

void Driver::OnDisable() {
    if (const Ref<PauseManager> pauses = PauseManager::Instance()) pauses->RemoveObject(this);
    for (const auto& emitter : {EngineEmitter, SpeedWindEmitter, WheelsEffectEmitterRef, FrictionEffectEmotterRef}) {
        if (emitter) emitter->Stop();
    }
    for (const auto& [ground, wheels] : WheelSounds) {
        if (!wheels.Emitter) continue;
        wheels.Emitter->Stop();
        // Zeroed as well as stopped, so that an old slip is not left in the emitter for its next
        // start.
        SetTyres(*wheels.Emitter, 0.0f, 0.0f);
    }
}

void Driver::Start() { OnStart(); }

// Runs from Start and again whenever a car is announced, so its steps have to bear repeating.
void Driver::OnStart() {
    // A driver who starts seated announces the car before this component has started.
    car = Owner().GetInParents<CarController>();
    // Has to come before BindWheelEmitter, which finds the ground by the event that Converter
    // writes into the wheel emitter.
    if (const auto set = soundsContainer->Find(RES2SoundVersion)) Converter(*set);
    if (IsUsable(FrictionEffectEmotterRef)) FrictionEffectEmotterRef->Stop();
    if (IsUsable(WheelsEffectEmitterRef)) BindWheelEmitter();
    BackFireEffectEventInstance = sound::Instance(BackFireEffectEmitterRef);
    BackFireEffectEventInstance.AttachTo(GetTransform());
}

void Driver::Converter(const RES2SoundsScriptableObject& set) {
    // The events go in before anything plays. The engine then begins at its lowest speed without
    // load, until Update takes over.
    EngineEmitter->event = set.EngineEmitter;
    SpeedWindEmitter->event = set.SpeedWindEmitter;
    WheelsEffectEmitterRef->event = set.wheelSlip;
    if (IsUsable(EngineEmitter)) {
        EngineEmitter->SetParameter(names::kRpm, car->minEngineRPM);
        EngineEmitter->SetParameter(names::kLoad, 0.0f);
    }
    if (IsUsable(SpeedWindEmitter)) SpeedWindEmitter->PlayUnlessPlaying();
    EngineEmitter->Play();
}

void Driver::BindWheelEmitter() {
    SetTyres(*WheelsEffectEmitterRef, 0.0f, 0.0f);
    const GroundSound* match = GroundSounds.Find(
        [this](const GroundSound& entry) { return entry.GroundEvent == WheelsEffectEmitterRef->event; });
    // An entry that is already there is kept, so a second OnStart does not reset it. If no ground
    // uses this event, nothing is bound, and WheelSoundFor adds an emitter at first use.
    if (match != nullptr) WheelSounds.try_emplace(match->GroundType, WheelSoundData{WheelsEffectEmitterRef});
}

Driver::WheelSoundData& Driver::WheelSoundFor(GroundType ground) {
    // Indexing adds an entry for a ground not met before; its empty Emitter marks it as new and
    // leads to the set-up below.
    WheelSoundData& wheels = WheelSounds[ground];
    if (wheels.Emitter) return wheels;

    const GroundSound* match =
        GroundSounds.Find([ground](const GroundSound& entry) { return entry.GroundType == ground; });
    wheels.Emitter = WheelsEffectEmitterRef->Owner().Add<sound::Emitter>();
    if (match != nullptr) wheels.Emitter->event = match->GroundEvent;
    // The triggers are copied so that the added emitter starts and stops on the same occasions as
    // the one it sits beside.
    wheels.Emitter->playTrigger = WheelsEffectEmitterRef->playTrigger;
    wheels.Emitter->stopTrigger = WheelsEffectEmitterRef->stopTrigger;
    return wheels;
}

void Driver::Update() {
    if (stopSounds) return;
    UpdateEngine();
    UpdateWindEffect();
    UpdateWheels();
}

bool Driver::IsPlayersCar() const {
    const Ref<PlayerManager> player = PlayerManager::Instance();
    return player && player->currentPlayerCar == car;
}

void Driver::UpdateEngine() {
    if (!EngineEmitter->IsPlaying()) return;
    EngineEmitter->SetParameter(names::kRpm, car->engineRPM);
    // Load is the share of the highest engine speed, signed by the direction: 3500 of 7000 rpm is
    // 0.5 forwards and -0.5 when the direction is -1.
    EngineEmitter->SetParameter(names::kLoad, car->engineRPM / car->maxEngineRPM * static_cast<float>(car->direction));
}

void Driver::UpdateWindEffect() {
    if (IsPlayersCar()) {
        SpeedWindEmitter->Stop();
        return;
    }
    SpeedWindEmitter->PlayUnlessPlaying();
    SpeedWindEmitter->SetParameter(names::kSpeed, car->speed);
}

void Driver::UpdateWheels() {
    if (!IsPlayersCar()) return;
    // All ground counts as asphalt, and the last wheel of the list is the one that is heard.
    for (const Ref<CarWheel>& wheel : wheelsSFX->wheels) {
        WheelSoundData& asphalt = WheelSoundFor(GroundType::Asphalt);
        ++asphalt.WheelsCount;
        // A total slip of 0.2 is sent as 0.8.
        asphalt.Slip = wheel->totalSlip * kSlipScale;
    }
    for (auto& [ground, wheels] : WheelSounds) {
        // Reading the count also clears it for the next frame, so a ground that no wheel was
        // counted on falls silent. The slip below is taken and cleared in the same way.
        if (std::exchange(wheels.WheelsCount, 0) == 0) {
            wheels.Emitter->Stop();
        } else {
            wheels.Emitter->PlayUnlessPlaying();
        }
        SetTyres(*wheels.Emitter, std::exchange(wheels.Slip, 0.0f), car->speed);
    }
}

void Driver::PlayNitro() {
    // The nitro events are static and reach every driver that listens; one without a nitro of its
    // own ignores them.
    if (!nitro) return;
    // The start event repeats in every frame of a boost, so the emitter is started only if it is
    // not playing, while the level below is sent each time.
    if (!NitroEffectEmitterRef->IsPlaying()) {
        NitroEffectEmitterRef->Play();
        NitroEffectEmitterRef->SetParameter(names::kNitroSwitch, 1.0f);
    }
    // Rises as the tank drains: a level of 100 gives 0, and 30 gives 70.
    nitroParameterInput = std::abs(nitro->nos - kFullTank);
    NitroEffectEmitterRef->SetParameter(names::kNitro, nitroParameterInput);
}

void Driver::StopNitro() {
    if (!nitro || !NitroEffectEmitterRef->IsPlaying()) return;
    NitroEffectEmitterRef->SetParameter(names::kNitro, nitroParameterInput);
    NitroEffectEmitterRef->SetParameter(names::kNitroSwitch, 0.0f);
    NitroEffectEmitterRef->Stop();
}

void Driver::OnBackFire() {
    if (stopSounds) return;
    const int take = SoundChance().Range(0, names::kBackfireTakes);
    // Set before Start, so that the shot begins with the take just drawn.
    BackFireEffectEventInstance.SetParameter(names::kBackfire, static_cast<float>(take));
    BackFireEffectEventInstance.Start();
}

void Driver::StopEverySound() {
    GameManager::MuteAll(true);
    Silence();
}

void Driver::StopEverySoundMainMenu() {
    // Lifts the game-wide mute, where StopEverySound sets it; this car's emitters and a police
    // siren, if there is one, are quietened one by one.
    GameManager::MuteAll(false);
    Silence();
    if (const auto police = Owner().GetInParents<PoliceSoundsManeger>()) police->Stop_Siren();
}

void Driver::Silence() {
    // Keeps Update from starting the wind or the tyres again in the next frame. The tyre emitters
    // are not stopped below, only set to zero slip and speed.
    stopSounds = true;
    EngineEmitter->Stop();
    SpeedWindEmitter->Stop();
    SetTyres(*WheelsEffectEmitterRef, 0.0f, 0.0f);
    for (const auto& [ground, wheels] : WheelSounds) SetTyres(*wheels.Emitter, 0.0f, 0.0f);
}

void Driver::ResumeEverySound() {
    GameManager::MuteAll(false);
    stopSounds = false;
    // Engine and wind are started by hand, since UpdateEngine leaves a stopped engine alone. The
    // tyres need no call: UpdateWheels takes them up again.
    EngineEmitter->Play();
    SpeedWindEmitter->Play();
}

void Driver::Pause() {
    // Stored only when nothing is kept yet, so that a second Pause does not take the muted 0 for
    // the volume to return to.
    if (!cacheBackFire) cacheBackFire = BackFireEffectEventInstance.Volume();
    BackFireEffectEventInstance.SetVolume(0.0f);
}

void Driver::Resume() {
    if (cacheBackFire) BackFireEffectEventInstance.SetVolume(*cacheBackFire);
    // Emptied so that the next Pause reads the volume afresh. A Resume without a Pause finds
    // nothing kept and leaves the volume alone.
    cacheBackFire.reset();
}
