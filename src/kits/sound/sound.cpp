/*
 * Plays events through Playback objects, which own the voices and are shared between an Instance
 * and the system's list of what is sounding. Start puts a playback on that list; once a frame the
 * system advances its parameters and fade, applies the result to its voices, and drops it when no
 * voice plays any more. Because the list is an owner too, a sound can fade out after its Instance
 * has gone. Events, buses, globals and the mute flag are shared state of the run.
 */
#include "kits/sound/sound.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/per_run.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/frame.hpp"
#include "engine/time/time.hpp"
#include "kits/sound/bank.hpp"

#include <map>

namespace sound {
namespace {

// With a range of 20 metres, full volume reaches out to 2.2 metres.
constexpr float kNearShare = 0.11f;  // The share of an event's range within which it is at full volume.

struct KnownEvent {
    EventDescription description;
    int timesStarted = 0;
    // Shared by all uses of the event, so two instances started in turn also avoid repeating a
    // clip.
    std::vector<int> lastClips;  ///< By layer.
};

struct System {
    System();
    void RunFrame();

    // The keys are views of the paths, whose text must outlive the map. Adding to a std::map
    // leaves its elements in place, so a Playback may hold a reference to its event.
    std::map<std::string_view, KnownEvent> events;
    std::map<std::string, MixerPtr, std::less<>> buses;
    std::map<std::string, float, std::less<>> globals;
    std::vector<std::shared_ptr<Playback>> sounding;
    Rng chance;
    bool muted = false;
};

PerRun<System> state;

KnownEvent* Find(EventReference event) {
    const auto found = state->events.find(event.path);
    return found == state->events.end() ? nullptr : &found->second;
}

}  // namespace

/// The voices of one use of an event. The system shares it while it sounds, so it can outlive its Instance.
class Playback : public std::enable_shared_from_this<Playback> {
public:
    // Parameters, bus and voices are set up here and reused by later starts. The bus is looked up
    // only now, so one added afterwards is not picked up.
    explicit Playback(KnownEvent& known)
        : event(known),
          parameters(known.description.parameters),
          bus(known.description.bus),
          parts(known.description.layers.size()) {
        for (const Layer& layer : event.description.layers) std::ranges::for_each(layer.clips, audio::Prepare);
    }

    void Start() {
        ++event.timesStarted;
        for (size_t i = 0; i < parts.size(); ++i) StartLayer(event.description.layers[i], event.lastClips[i], parts[i]);
        fade = event.description.fadeIn > 0.0f ? 0.0f : 1.0f;
        stopping = false;
        justStarted = true;
        Apply();
        // The list must hold a playback once only, or a restart while it sounds would advance it
        // twice a frame. shared_from_this needs a shared_ptr owner, which is why playbacks are
        // made with make_shared.
        if (!std::exchange(listed, true)) state->sounding.push_back(shared_from_this());
    }

    void Stop(StopMode mode) {
        stopping = true;
        // The voices play on while RunFrame lowers the fade, then calls this again with Immediate.
        // The fade goes down from where it stands: at 0.5 with a fadeOut of 0.1, silence comes
        // after 0.05 seconds.
        if (mode == StopMode::FadeOut && event.description.fadeOut > 0.0f) return;
        for (Part& part : parts) part.voice.Stop();
    }

    PlaybackState State() const {
        // Read from the voices, so an event that simply plays out becomes Stopped without a call
        // to Stop. One without layers is always Stopped.
        if (std::ranges::none_of(parts, [](const Part& part) { return part.voice.IsPlaying(); })) {
            return PlaybackState::Stopped;
        }
        return stopping ? PlaybackState::Stopping : PlaybackState::Playing;
    }

    /// False once it has stopped.
    bool RunFrame(float seconds) {
        // Values set in the frame of the start are where it starts from, not where it slides to.
        if (std::exchange(justStarted, false)) parameters.Snap();
        parameters.Follow(seconds);
        if (stopping) {
            fade -= seconds / event.description.fadeOut;
            if (fade <= 0.0f) Stop(StopMode::Immediate);
        } else if (fade < 1.0f) {
            // Start leaves the fade below 1 only when fadeIn is above 0, so the division holds.
            // With a fadeIn of 0.5, a frame of 0.1 seconds adds 0.2.
            fade = std::min(1.0f, fade + seconds / event.description.fadeIn);
        }
        // Checked after the fade step, so a playback that has just faded out leaves the list in
        // the same frame. Clearing the flag lets a later Start list it again.
        listed = State() != PlaybackState::Stopped;
        if (listed) Apply();
        return listed;
    }

    void Place(Ref<Transform> anchor, const Vec3& position) {
        for (Part& part : parts) {
            part.voice.anchor = anchor;
            part.voice.place = position;
        }
    }

    KnownEvent& event;
    Parameters parameters;
    float volume = 1.0f;

private:
    struct Part {
        Voice voice;
        // Drawn at the start and kept, as Apply writes the voice's pitch anew each time.
        float pitch = 1.0f;
    };

    void StartLayer(const Layer& layer, int& lastClip, Part& part) const {
        const int count = static_cast<int>(layer.clips.size());
        if (count == 0) return;
        if (layer.chosenBy.empty()) {
            // Steps on from the last clip and wraps: with 4 clips, last clip 3 and a step of 2, 5
            // % 4 = 1. A step below count cannot land on the same clip; a single clip always gives
            // 0.
            lastClip = (lastClip + state->chance.Range(1, count)) % count;
        } else {
            // Uses the value as set, because the heard one catches up only in the next RunFrame.
            // With 3 clips, a value of 7 is held to index 2.
            lastClip = Clamp(RoundToInt(parameters.Get(layer.chosenBy)), 0, count - 1);
        }
        part.pitch = 1.0f + state->chance.Range(-layer.pitchSpread, layer.pitchSpread);

        Voice& voice = part.voice;
        voice.clip = layer.clips[lastClip];
        voice.loop = layer.loop;
        voice.mixer = bus.Mixer();
        voice.spatial = event.description.range > 0.0f;
        voice.maxDistance = event.description.range;
        voice.minDistance = event.description.range * kNearShare;
        // Copies of one loop in the world begin at different points, or they would merge into one hollow sound.
        const bool scatter = layer.loop && voice.spatial;
        voice.Play(scatter ? state->chance.Range(0.0f, static_cast<float>(voice.clip->Length())) : 0.0f);
    }

    void Apply() {
        // Silence is a level of 0 and not a stop, so muted events and those without a bus still
        // run their time. The fade is squared: halfway through, the level is a quarter.
        const float level = state->muted || !bus.IsValid() ? 0.0f : volume * Square(fade);
        for (size_t i = 0; i < parts.size(); ++i) {
            const Layer& layer = event.description.layers[i];
            Voice& voice = parts[i].voice;
            // Volume, pitch, brightness and reverb are all reset before the shapes run, or their
            // adjustments would pile up from frame to frame.
            voice.volume = layer.volume * level;
            voice.pitch = parts[i].pitch;
            voice.brightness = 1.0f;
            voice.reverb = 0.0f;
            if (layer.shape) layer.shape(parameters, voice);
            if (event.description.shape) event.description.shape(parameters, voice);
        }
    }

    Bus bus;
    std::vector<Part> parts;
    float fade = 1.0f;
    bool stopping = false;
    bool justStarted = false;
    bool listed = false;
};

System::System() {
    // The phase before the engine's own mixing, which then finds the voices as this frame left them.
    OnFramePhase(FramePhase::Effects, [this] { RunFrame(); });
}

void System::RunFrame() {
    // Erasing destroys a playback that no Instance holds any more.
    std::erase_if(sounding, [](const auto& playback) { return !playback->RunFrame(Time::RealDelta()); });
}

Instance::Instance(EventReference event) {
    // An unknown event leaves the pointer null, which the other methods check for.
    if (KnownEvent* known = Find(event)) playback = std::make_shared<Playback>(*known);
}

Instance& Instance::operator=(Instance&& other) noexcept {
    if (this == &other) return *this;
    // The old playback has to be stopped while it is still held; the system's list then keeps it
    // alive for its fade.
    Stop();
    playback = std::move(other.playback);
    return *this;
}

// An Instance cannot be copied, so a second owner means that the playback is on the system's list.
Instance::~Instance() {
    // One that outlives the run has no event left to ask.
    if (playback.use_count() > 1) Stop();
}

void Instance::Start() {
    if (playback) playback->Start();
}

void Instance::StartUnlessPlaying() {
    if (!IsPlaying()) Start();
}

void Instance::Stop(StopMode mode) {
    if (playback) playback->Stop(mode);
}

PlaybackState Instance::State() const { return playback ? playback->State() : PlaybackState::Stopped; }

void Instance::SetParameter(std::string_view name, float value) {
    if (playback) playback->parameters.Set(name, value);
}

float Instance::GetParameter(std::string_view name) const { return playback ? playback->parameters.Get(name) : 0.0f; }

void Instance::SetVolume(float volume) {
    if (playback) playback->volume = volume;
}

float Instance::Volume() const { return playback ? playback->volume : 0.0f; }

void Instance::AttachTo(Ref<Transform> anchor) {
    // Works before Start as well: the voices exist from construction, and starting a layer leaves
    // their place alone.
    if (playback && anchor) playback->Place(anchor, anchor->Position());
}

void PlayOneShot(EventReference event, const Vec3& position, float volume) {
    KnownEvent* known = Find(event);
    if (known == nullptr) return;
    const auto playback = std::make_shared<Playback>(*known);
    playback->volume = volume;
    playback->Place(nullptr, position);
    // From here the list is the only lasting owner, so the playback lives until its voices end.
    playback->Start();
}

Bus::Bus(std::string_view path) {
    if (const auto found = state->buses.find(path); found != state->buses.end()) mixer = found->second;
}

void Bus::SetVolume(float level) const {
    // The mixer takes decibels, while callers give a linear level.
    if (mixer) mixer->SetFloat("volume", AudioMixer::ToDecibels(Clamp01(level)));
}

float Bus::Volume() const { return mixer ? mixer->Gain() : 0.0f; }

void SetGlobalParameter(std::string_view name, float value) { state->globals[std::string(name)] = value; }

float GlobalParameter(std::string_view name) {
    const auto found = state->globals.find(name);
    return found == state->globals.end() ? 0.0f : found->second;
}

void MuteAll(bool mute) { state->muted = mute; }
bool IsMuted() { return state->muted; }

int TimesStarted(EventReference event) {
    const KnownEvent* known = Find(event);
    return known == nullptr ? 0 : known->timesStarted;
}

int PlayingCount(EventReference event) {
    // An unknown event gives a null pointer, which matches no playback, so the count is 0. Uses
    // that are fading out are left out.
    return static_cast<int>(std::ranges::count_if(state->sounding, [known = Find(event)](const auto& playback) {
        return &playback->event == known && playback->State() == PlaybackState::Playing;
    }));
}

float LoudestPlaying(EventReference event) {
    float loudest = 0.0f;
    const KnownEvent* known = Find(event);
    for (const auto& playback : state->sounding) {
        if (&playback->event == known && playback->State() == PlaybackState::Playing) {
            loudest = std::max(loudest, playback->volume);
        }
    }
    return loudest;
}

// Adding a path again keeps the existing mixer, with its volume and the Bus objects that share it.
void AddBus(std::string_view path) { state->buses.try_emplace(std::string(path), std::make_shared<AudioMixer>()); }

void AddEvent(EventReference event, EventDescription description) {
    if (!event || Find(event) != nullptr) {
        throw std::invalid_argument("The sound event \"" + std::string(event.path) + "\" is unnamed or added twice");
    }
    // Sized before the description is moved from. Start indexes it by layer, so it needs one entry
    // for each.
    std::vector<int> lastClips(description.layers.size());
    state->events[event.path] = {.description = std::move(description), .lastClips = std::move(lastClips)};
}

const EventDescription* FindEvent(EventReference event) {
    const KnownEvent* known = Find(event);
    return known == nullptr ? nullptr : &known->description;
}

std::vector<EventReference> AllEvents() {
    std::vector<EventReference> all;
    for (const auto& [path, known] : state->events) all.push_back({path});
    return all;
}

}  // namespace sound
