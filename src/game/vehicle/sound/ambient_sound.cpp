#include "game/vehicle/sound/ambient_sound.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "game/core/tags.hpp"
#include "game/vehicle/sound/sound_names.hpp"
#include "kits/car/enter_exit.hpp"
#include "kits/sound/sound.hpp"
#include "kits/tween/tween.hpp"

namespace {

void SetTunnelEffect(float value) { sound::SetGlobalParameter(sound_parameters::kTunnel, value); }

}  // namespace

void TunnelSound::OnTriggerEnter(Collider& other) {
    // A car's own triggers belong to its body too, and each would flip the state once more.
    if (!other.isTrigger && other.BodyObject().tag == tags::kPlayer) OnPlayerEnterTunnel.Raise();
}

void TunnelHandler::PlayTunnelEcoSound() {
    isPlayerInTunnel = !isPlayerInTunnel;
    const float target = isPlayerInTunnel ? sound_parameters::kInsideTunnel : 0.0f;
    tween::Value(this, sound_parameters::kInsideTunnel - target, target, timeToTrans, SetTunnelEffect).Unscaled();
}

void TunnelHandler::OnDestroy() {
    ComponentSingleton::OnDestroy();
    // The parameter outlives the scene: a drive that ends in the tunnel would leave the next one ringing.
    SetTunnelEffect(0.0f);
}

void TurnOffAudioListener::Update() { Get<AudioListener>()->SetEnabled(!DriverSeat::Get().activePlayerInCar); }

void FootSteps::Update() {
    const auto ground = physics::Raycast({GetTransform().Position(), -kUp}, maxDistance, {.layers = groundLayer});
    if (!ground) return;
    if (ground->distance >= setpDistance) offGround = true;
    if (offGround && ground->distance <= setpDistance / 2.0f) {
        footStepSource->Play();
        offGround = false;
    }
}
