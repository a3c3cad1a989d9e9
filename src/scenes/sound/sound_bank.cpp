/*
 * Fills the sound bank with the game's buses and events. Register is the way in: it adds the
 * buses, then the events of cars, world, play, screens and music, group by group. Most events go
 * through a helper that wraps clips in a description: AddShots for sounds without a place,
 * AddPlaced for those with a range and tunnel reverb, AddLadder for clips chosen by a parameter,
 * and AddSong for music. The clips are requested while the events are being registered, so that
 * work falls in this one call.
 */
#include "scenes/sound/sound_bank.hpp"

#include "art/sound/engine_sounds.hpp"
#include "art/sound/interface_sounds.hpp"
#include "art/sound/music.hpp"
#include "art/sound/world_sounds.hpp"
#include "game/vehicle/sound/sound_names.hpp"
#include "scenes/sound/bank_internal.hpp"

namespace bank {
namespace {

namespace names = sound_parameters;

constexpr int kTakes = 4;
constexpr int kMultiplierTenths = 9;
constexpr int kHighestMultiplier = 10;

/// A sound that plays once. Volumes are set for buses at 0.5.
struct Shot {
    sound::EventReference event;
    float volume;
    // Several clips are takes of the same sound, as for the crash; many shots have just one.
    std::vector<ClipPtr> clips;
};

// Sets no range and no shape, so these events have no place in the world and get no reverb in a
// tunnel. AddPlaced is for those that need both.
void AddShots(std::string_view bus, std::initializer_list<Shot> shots) {
    for (const Shot& shot : shots) {
        sound::AddEvent(shot.event, {.bus = bus, .layers = {{.clips = shot.clips, .volume = shot.volume}}});
    }
}

void AddWorldEvents() {
    constexpr float kRange = 90.0f;  // Metres.
    for (const Shot& shot : std::initializer_list<Shot>{
             {kEngineStart, 0.6f, {sounds::EngineStart()}},
             {kBump, 0.9f, Takes(sounds::Bump, kTakes)},
             {kCrash, 1.0f, Takes(sounds::Crash, kTakes)},
             {kDoorIn, 0.8f, Takes(sounds::DoorIn, kTakes)},
             {kDoorOut, 0.8f, Takes(sounds::DoorOut, kTakes)},
             {kFootstep, 0.4f, Takes(sounds::Footstep, kTakes)},
             {kSignHit, 0.8f, {sounds::SignHit()}},
             {kPlasticHit, 0.9f, Takes(sounds::PlasticHit, kTakes)},
             {kWoodHit, 0.9f, Takes(sounds::WoodHit, kTakes)},
         }) {
        // The elements of an initializer list are const, so the clip list is copied here and not
        // moved.
        AddPlaced(
            shot.event, kRange,
            {.bus = buses::kWorld, .layers = {{.clips = shot.clips, .volume = shot.volume, .pitchSpread = 0.06f}}});
    }
    // The hub plays this one without knowing where the lamp stood.
    AddShots(buses::kWorld, {{kLampHit, 0.85f, {sounds::PoleHit()}}});

    // Turns the ambience down as the tunnel parameter rises. At 0 the factor is 1, halfway to
    // kInsideTunnel it is 0.625, and at kInsideTunnel it is 0.25, so the harbour stays faintly
    // audible inside.
    const auto shutOutByTunnel = [](const sound::Parameters& parameters, Voice& voice) {
        voice.volume *= Lerp(1.0f, 0.25f, parameters[names::kTunnel] / names::kInsideTunnel);
    };
    // Added directly, because AddPlaced would replace this shape with its own.
    sound::AddEvent(kAmbience, {.bus = buses::kAmbience,
                                .layers = {{.clips = {sounds::HarbourAmbience()}, .volume = 0.3f, .loop = true}},
                                .fadeIn = 1.5f,
                                .fadeOut = 0.8f,
                                .shape = shutOutByTunnel});
}

// The parameter is named twice on purpose: once to declare it on the event and once to let it
// choose the clip. The order of `rungs` matters, since a rung is found by its place in the list.
void AddLadder(sound::EventReference event, std::string_view parameter, float volume, std::vector<ClipPtr> rungs) {
    sound::AddEvent(event, {.bus = buses::kGameplay,
                            .layers = {{.clips = std::move(rungs), .volume = volume, .chosenBy = parameter}},
                            .parameters = {{parameter}}});
}

void AddPlayEvents() {
    AddShots(buses::kGameplay, {
                                   {kPassThrough, 0.85f, {sounds::PassBy()}},
                                   {kHealthDrop, 0.5f, {sounds::HealthDrop()}},
                                   {kScoreTick, 0.14f, {sounds::ScoreTick()}},
                                   {kStuntPopUp, 0.6f, {sounds::StuntPopUp()}},
                                   {kStuntBanked, 0.35f, {sounds::StuntBanked()}},
                                   {kCountdownBeep, 0.45f, {sounds::CountdownBeep()}},
                                   {kCountdownGo, 0.55f, {sounds::CountdownGo()}},
                                   {kCheckpoint, 0.7f, {sounds::Checkpoint()}},
                                   {kEncounterOffer, 0.6f, {sounds::EncounterOffer()}},
                                   {kSpeedCamera, 1.0f, {sounds::CameraShutter()}},
                                   {kTaskDone, 0.6f, {sounds::TaskDone()}},
                                   {kHotelBell, 0.5f, {sounds::DeskBell()}},
                                   {kWin, 1.0f, {sounds::WinFanfare()}},
                                   {kLose, 0.9f, {sounds::LoseTune()}},
                               });
    // Nine rungs, made with the indices 0 to 8.
    AddLadder(kMultiplierTenth, names::kMultiplierTenth, 0.45f, Takes(sounds::MultiplierTenth, kMultiplierTenths));
    // Takes calls this with 0 to 10, so that a rung's index equals its multiplier: x3 finds clip
    // 3. Rungs 0 and 1 are there to keep that match, and both get the sound for 2, as max(0, 2)
    // and max(1, 2) are 2. The lambda must stay without captures, or it won't convert to the plain
    // function pointer that Takes expects.
    const auto whole = [](int multiplier) { return sounds::MultiplierWhole(std::max(multiplier, 2)); };
    AddLadder(kMultiplierWhole, names::kWholeMultiplier, 0.75f, Takes(whole, kHighestMultiplier + 1));
}

void AddScreenEvents() {
    AddShots(buses::kInterface, {
                                    {kLogo, 0.8f, {sounds::LogoSting()}},
                                    {kClick, 0.5f, {sounds::ButtonClick()}},
                                    {kMapTap, 0.5f, {sounds::MapTap()}},
                                    {kRefusal, 0.55f, {sounds::Refusal()}},
                                    {kCoins, 0.55f, {sounds::Coins()}},
                                    {kSwoosh, 0.5f, {sounds::Swoosh()}},
                                    {kImpact, 0.8f, {sounds::Impact()}},
                                    {kPlayerInfo, 0.55f, {sounds::InfoChime()}},
                                    {kStarFilled, 0.75f, {sounds::StarFilled()}},
                                    {kStarEmpty, 0.55f, {sounds::StarEmpty()}},
                                    {kLevelUp, 1.0f, {sounds::LevelUpFanfare()}},
                                    {kCarUnlock, 1.0f, {sounds::UnlockFanfare()}},
                                    {kAirWrench, 0.6f, {sounds::AirWrench()}},
                                    {kCarLift, 0.6f, {sounds::HydraulicLift()}},
                                    {kRevealRumble, 0.8f, {sounds::RevealRumble()}},
                                    {kRevealRiser, 0.7f, {sounds::RevealRiser()}},
                                    {kRevealBurst, 1.0f, {sounds::RevealBurst()}},
                                });
    // Stands apart from the shots because it loops, which a Shot has no field for.
    sound::AddEvent(kCounter, {.bus = buses::kInterface,
                               .layers = {{.clips = {sounds::CounterLoop()}, .volume = 0.28f, .loop = true}}});
}

// The song itself decides whether it loops, through `repeats`; one that doesn't repeat ends after
// a single pass.
void AddSong(sound::EventReference event, const synth::Song& song, float volume) {
    sound::AddEvent(event, {.bus = buses::kMusic,
                            .layers = {{.clips = {synth::Perform(song)}, .volume = volume, .loop = song.repeats}},
                            .fadeOut = 0.8f});
}

void AddMusic() {
    AddSong(kMenuMusic, music::Showroom(), 0.8f);
    AddSong(kEncounterMusic, music::Redline(), 0.52f);
    AddSong(kHarbourLights, music::HarbourLights(), 0.45f);
    AddSong(kForecourt, music::Forecourt(), 0.56f);
    AddSong(kCoastRoad, music::CoastRoad(), 0.45f);
    AddSong(kLowTide, music::LowTide(), 0.62f);
}

}  // namespace

// `count` must not be negative: the cast would turn -1 into a huge size, and reserving it would
// throw. Zero gives an empty list, which is no use to an event whose first clip AddAudioSource
// reads.
std::vector<ClipPtr> Takes(ClipPtr (*make)(int), int count) {
    std::vector<ClipPtr> takes;
    takes.reserve(static_cast<std::size_t>(count));
    // Clip i is the result of make(i), and the ladders depend on this order.
    for (int take = 0; take < count; ++take) takes.push_back(make(take));
    return takes;
}

// Overwrites the range and the event-wide shape of `description`, so a caller can't pass its own
// here. Shapes on the layers are left alone, which is how an engine keeps its pitch and load
// response and still rings in a tunnel.
void AddPlaced(sound::EventReference event, float range, sound::EventDescription description) {
    description.range = range;
    description.shape = [](const sound::Parameters& parameters, Voice& voice) {
        // Goes from 0 in the open to 1 at kInsideTunnel. The events that come through here don't
        // declare the tunnel parameter, so its value is set from outside them.
        voice.reverb = parameters[names::kTunnel] / names::kInsideTunnel;
    };
    sound::AddEvent(event, std::move(description));
}

// Has to run before scenes are built: AddAudioSource and ClipsOf look an event up at once, and for
// one that isn't there yet they give a source without a clip or an empty list.
void Register() {
    // Buses go first, because each event names the bus it plays on.
    for (const std::string_view bus : buses::kAll) sound::AddBus(bus);
    AddCarEvents();
    AddWorldEvents();
    AddPlayEvents();
    AddScreenEvents();
    AddMusic();
}

}  // namespace bank
