/*
 * Keeps the parameter settings for an event separately from the Instance that plays it, so that
 * Play can build a new Instance and hand them over.
 */
#include "kits/sound/emitter.hpp"

namespace sound {

void Emitter::Play() {
    instance = Instance(event);
    instance.AttachTo(GetTransform());
    // Must precede Start, which reads parameters to choose clips.
    for (const Setting& setting : settings) instance.SetParameter(setting.name, setting.value);
    instance.Start();
}

void Emitter::PlayUnlessPlaying() {
    if (!IsPlaying()) Play();
}

void Emitter::SetParameter(std::string_view name, float value) {
    Setting* known = settings.Find([name](const Setting& setting) { return setting.name == name; });
    (known != nullptr ? *known : settings.Add({std::string(name)})).value = value;
    instance.SetParameter(name, value);
}

float Emitter::GetParameter(std::string_view name) const {
    const Setting* known = settings.Find([name](const Setting& setting) { return setting.name == name; });
    return known != nullptr ? known->value : 0.0f;
}

void Emitter::React(Trigger trigger) {
    // Stopping first lets an emitter with equal triggers restart instead of falling silent.
    if (trigger == stopTrigger) Stop();
    if (trigger == playTrigger) Play();
}

}  // namespace sound
