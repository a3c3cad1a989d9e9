#pragma once

#include "engine/audio/voice.hpp"
#include "kits/sound/event_reference.hpp"

#include <functional>
#include <string>
#include <vector>

/// How sound events are authored. The game plays them through sound.hpp and never sees this.
namespace sound {

struct Parameter {
    std::string_view name;  ///< A literal.
    float value = 0.0f;     ///< Until it is set.
    float rate = 0.0f;      ///< Per second, at which what is heard follows the value; 0 is at once.
};

/// The parameters of one instance, as they are heard.
class Parameters {
public:
    explicit Parameters(const std::vector<Parameter>& declared);

    /// The instance's own, or else the global one, or else 0.
    float operator[](std::string_view name) const;

    /// Ignores a name that was not declared, and a value that is not finite.
    void Set(std::string_view name, float value);
    float Get(std::string_view name) const;  ///< As it was set.
    void Follow(float seconds);
    void Snap();

private:
    struct Entry {
        Parameter set;
        float heard;
    };

    std::vector<Entry> entries;
};

/// Adjusts a voice's volume, pitch, brightness or reverb, which hold the authored values when it is called.
using Shape = std::function<void(const Parameters&, Voice&)>;

/// One of the sounds that an event plays together.
struct Layer {
    std::vector<ClipPtr> clips;  ///< Each start plays one, and never the same twice running.
    float volume = 1.0f;
    bool loop = false;
    float pitchSpread = 0.0f;   ///< The share by which each start may be higher or lower.
    std::string_view chosenBy;  ///< A parameter that gives the clip's index instead; it is held within the list.
    Shape shape;                ///< Called every frame.
};

/// An event lasts until its last layer has ended.
struct EventDescription {
    std::string_view bus;  ///< A literal. On a bus that does not exist the event runs its time in silence.
    std::vector<Layer> layers;
    std::vector<Parameter> parameters;
    float fadeIn = 0.0f;   ///< Seconds.
    float fadeOut = 0.1f;  ///< Seconds.
    float range = 0.0f;    ///< Metres at which it falls silent; with 0 it has no place and is heard everywhere.
    Shape shape;           ///< Called for every layer, after the layer's own.
};

/// Both last until the run ends. A bus must be added before its events are played.
void AddBus(std::string_view path);
void AddEvent(EventReference event, EventDescription description);

/// Null for an unknown event.
const EventDescription* FindEvent(EventReference event);
/// In the order of their paths.
std::vector<EventReference> AllEvents();

}  // namespace sound
