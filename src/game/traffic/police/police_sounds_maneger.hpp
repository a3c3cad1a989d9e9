/*
 * Plays the siren without restarting one that is already sounding, and stops it when the component
 * is disabled.
 */
#pragma once

#include "kits/sound/emitter.hpp"

/// A police car's siren.
class PoliceSoundsManeger final : public Component {
public:
    Ref<sound::Emitter> siren;

    void Play_Siren() { siren->PlayUnlessPlaying(); }
    void Stop_Siren() { siren->Stop(); }

private:
    void OnDisable() override {
        if (siren) Stop_Siren();
    }
};
