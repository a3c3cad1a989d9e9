#pragma once

#include "engine/scene/component.hpp"
#include "kits/sound/sound.hpp"

namespace sound {

/// Plays an event from its object's position. Parameters may be set at any time, and carry over to the next play.
class Emitter final : public Component {
public:
    enum class Trigger { None, Enable, Disable };

    EventReference event;  ///< Read by Play.
    Trigger playTrigger = Trigger::None;
    Trigger stopTrigger = Trigger::Disable;

    /// Starts the event afresh; what it was playing fades out.
    void Play();
    void PlayUnlessPlaying();
    void Stop() { instance.Stop(); }
    /// False while it fades out.
    bool IsPlaying() const { return instance.IsPlaying(); }

    void SetParameter(std::string_view name, float value);
    float GetParameter(std::string_view name) const;  ///< 0 until it is set.

private:
    struct Setting {
        std::string name;
        float value = 0.0f;
    };

    void OnEnable() override { React(Trigger::Enable); }
    void OnDisable() override { React(Trigger::Disable); }
    void React(Trigger trigger);

    Instance instance;
    List<Setting> settings;
};

}  // namespace sound
