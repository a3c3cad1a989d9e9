#pragma once

#include "engine/audio/voice.hpp"
#include "engine/scene/component.hpp"

/// A voice on a scene object. It plays only while it is enabled and active, and stops when it no longer is.
class AudioSource final : public Component, public Voice {
public:
    bool playOnEnable = false;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    bool CanPlay() const override { return IsEnabled() && Owner().IsActive(); }
    bool ObeysListener() const override { return true; }
};

/// The ears: spatial sounds are heard from the running listener that was enabled last, or else from the main camera.
class AudioListener final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};
