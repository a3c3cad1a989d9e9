/*
 * Copies the first layer of a bank event into a plain AudioSource or a clip list; further layers,
 * shapes and parameters are not carried over.
 */
#include "scenes/sound/audio_sources.hpp"

#include "kits/sound/bank.hpp"
#include "kits/sound/sound.hpp"

AudioSource& AddAudioSource(SceneObject& object, sound::EventReference event) {
    auto& source = object.Add<AudioSource>();
    const sound::EventDescription* description = sound::FindEvent(event);
    if (description == nullptr) return source;

    const sound::Layer& layer = description->layers.at(0);
    source.clip = layer.clips.at(0);
    source.volume = layer.volume;
    source.loop = layer.loop;
    // A range above zero, as AddPlaced sets it, is what makes the source positional.
    source.spatial = description->range > 0.0f;
    source.maxDistance = description->range;
    source.mixer = sound::Bus(description->bus).Mixer();
    return source;
}

List<ClipPtr> ClipsOf(sound::EventReference event) {
    const sound::EventDescription* description = sound::FindEvent(event);
    return description != nullptr ? List<ClipPtr>(description->layers.at(0).clips) : List<ClipPtr>();
}
