#pragma once

#include "engine/audio/audio_source.hpp"
#include "game/core/singletons/component_singleton.hpp"

/// Goes on a trigger at each end of a tunnel.
class TunnelSound final : public Component {
public:
    static inline Event<> OnPlayerEnterTunnel;  ///< At either end, going in or coming out.

    void OnTriggerEnter(Collider& other) override;
};

/// Fades the tunnel's ring in and out. It cannot tell the ends apart, so each passing flips its state.
class TunnelHandler final : public ComponentSingleton<TunnelHandler> {
public:
    float timeToTrans = 0.5f;  ///< Real seconds.

    void PlayTunnelEcoSound();

private:
    void OnEnable() override { Listen(TunnelSound::OnPlayerEnterTunnel, &TunnelHandler::PlayTunnelEcoSound); }
    void OnDestroy() override;

    bool isPlayerInTunnel = false;
};

/// Keeps its object's listener on only while the player is on foot.
class TurnOffAudioListener final : public Component {
private:
    void Update() override;
};

/// Goes on a foot, and sounds each time that foot has been lifted and comes down again.
class FootSteps final : public Component {
public:
    Ref<AudioSource> footStepSource;
    LayerMask groundLayer;
    float maxDistance = 5.0f;   ///< Metres that it looks down for the ground.
    float setpDistance = 0.2f;  ///< Metres that count as lifted; at half of that the foot is down.

    void InstantiateAudio() { footStepSource->Play(); }

private:
    void Update() override;

    bool offGround = false;
};

/// Switches a mixer's echo, for scenes to bind.
class DynamicSoundSystem final : public ComponentSingleton<DynamicSoundSystem> {
public:
    MixerPtr m_ThreeDMixer = std::make_shared<AudioMixer>();

    void PlayEcuoSound() { m_ThreeDMixer->SetFloat("EchoDelay", kEchoDelay); }
    void HideEcuoSound() { m_ThreeDMixer->SetFloat("EchoDelay", 0.0f); }

private:
    static constexpr float kEchoDelay = 500.0f;  ///< Milliseconds.
};
