#include "art/sound/engine_sounds.hpp"
#include "art/sound/world_sounds.hpp"
#include "game/vehicle/sound/sound_names.hpp"
#include "scenes/sound/bank_internal.hpp"
#include "scenes/sound/sound_bank.hpp"

namespace bank {
namespace {

namespace names = sound_parameters;
using sound::Parameters;

constexpr float kCarRange = 90.0f;  // Metres; the driving camera stays within the part that is at full volume.
constexpr float kTrafficRange = 50.0f;
constexpr float kSirenRange = 160.0f;

// An engine is recorded at these speeds, and the two nearest are bent to the real one and blended.
constexpr std::array kRecordedRpms = {900.0f, 1700.0f, 3200.0f, 5800.0f};
constexpr float kStalledRpm = 350.0f;
constexpr float kRpmRate = 22.0f;  // Per second.
constexpr float kLoadRate = 5.0f;  // Per second.

/// The share of recording `index` at that engine speed; the squares of all shares add up to 1.
float BlendShare(size_t index, float rpm) {
    const float own = kRecordedRpms[index];
    if (rpm < own && index > 0) return std::sqrt(InverseLerp(kRecordedRpms[index - 1], own, rpm));
    if (rpm > own && index + 1 < kRecordedRpms.size())
        return std::sqrt(InverseLerp(kRecordedRpms[index + 1], own, rpm));
    return 1.0f;
}

/// Louder with load, and fuller while the load is rising than when the driver lifts off or changes up.
void ShapeByLoad(const Parameters& parameters, Voice& voice) {
    const float load = Clamp01(std::abs(parameters[names::kLoad]));
    // What is heard trails what is set, so the gap between them gives the load's slope.
    const float slope = (std::abs(parameters.Get(names::kLoad)) - load) * kLoadRate;
    const float pull = SmoothStep(-0.3f, 0.15f, slope);
    voice.volume *= Lerp(0.4f, 1.0f, load) * Lerp(0.6f, 1.0f, pull);
    voice.brightness = Lerp(0.35f, 1.0f, pull);
}

sound::Layer EngineLayer(ClipPtr clip, size_t index, float volume) {
    const auto shape = [index](const Parameters& parameters, Voice& voice) {
        const float rpm = parameters[names::kRpm];
        voice.pitch = std::max(rpm, kStalledRpm) / kRecordedRpms[index];
        voice.volume *= BlendShare(index, rpm) * SmoothStep(0.0f, kStalledRpm, rpm);
        ShapeByLoad(parameters, voice);
    };
    return {.clips = {std::move(clip)}, .volume = volume, .loop = true, .shape = shape};
}

/// The whine of the reverse gear.
sound::Layer ReverseLayer() {
    constexpr float kWhineRpm = 3200.0f;
    const auto shape = [](const Parameters& parameters, Voice& voice) {
        voice.pitch = 1.5f * parameters[names::kRpm] / kWhineRpm;
        voice.volume *= SmoothStep(0.15f, 0.6f, -parameters[names::kLoad]);
    };
    static const ClipPtr whine = sounds::MotorLoop(kWhineRpm);
    return {.clips = {whine}, .volume = 0.08f, .loop = true, .shape = shape};
}

void AddEngine(sound::EventReference event, float volume, float range, const std::function<ClipPtr(float)>& record) {
    sound::EventDescription engine{
        .bus = buses::kCars,
        .layers = {ReverseLayer()},
        .parameters = {{names::kRpm, kRecordedRpms[0], kRpmRate}, {names::kLoad, 0.0f, kLoadRate}},
        .fadeIn = 0.15f,
        .fadeOut = 0.2f};
    for (size_t i = 0; i < kRecordedRpms.size(); ++i) {
        engine.layers.push_back(EngineLayer(record(kRecordedRpms[i]), i, volume));
    }
    AddPlaced(event, range, std::move(engine));
}

void AddEngines() {
    struct Piston {
        sound::EventReference event;
        sounds::EngineVoice voice;
        float volume;
        float range = kCarRange;
    };
    for (const Piston& engine : std::initializer_list<Piston>{
             {kHatchbackEngine, sounds::BuzzyFour(), 0.6f},
             {kSaloonEngine, sounds::SmoothSix(), 0.62f},
             {kCoupeEngine, sounds::TurboFive(), 0.75f},
             {kMuscleEngine, sounds::LopingEight(), 0.95f},
             {kSuvEngine, sounds::VelvetEight(), 0.8f},
             {kPickupEngine, sounds::TruckEight(), 0.92f},
             {kRoadsterEngine, sounds::RaspyFour(), 0.8f},
             {kSupercarEngine, sounds::ScreamingTwelve(), 0.9f},
             {kPoliceEngine, sounds::PursuitEight(), 0.6f, kTrafficRange},
             {kTrafficEngine, sounds::CommuterFour(), 0.4f, kTrafficRange},
         }) {
        AddEngine(engine.event, engine.volume, engine.range,
                  [&engine](float rpm) { return sounds::EngineLoop(engine.voice, rpm); });
    }
    AddEngine(kElectricEngine, 0.3f, kCarRange, sounds::MotorLoop);
}

/// Grows in volume and pitch between two speeds, in km/h.
sound::Shape RisingWithSpeed(float from, float to) {
    return [from, to](const Parameters& parameters, Voice& voice) {
        const float share = InverseLerp(from, to, std::abs(parameters[names::kSpeed]));
        voice.volume *= share;
        voice.pitch = Lerp(0.7f, 1.45f, share);
    };
}

/// Sets in between two amounts of slip. At walking pace only real wheelspin is heard, so that parking is quiet.
sound::Shape RisingWithSlip(float from, float to) {
    return [from, to](const Parameters& parameters, Voice& voice) {
        const float pace = SmoothStep(3.0f, 25.0f, std::abs(parameters[names::kSpeed]));
        const float slip = std::abs(parameters[names::kSlip]) * Lerp(0.4f, 1.0f, pace);
        voice.volume *= SmoothStep(from, to, slip);
        voice.pitch = Lerp(0.88f, 1.08f, InverseLerp(from, 2.0f * to, slip));
    };
}

void AddRolling() {
    const ClipPtr road = sounds::RoadRoar();
    const ClipPtr wind = sounds::Wind();
    const sound::Parameter speed{names::kSpeed, 0.0f, 6.0f};
    // The passing wind is only for other cars, so the player's own comes with the tyres.
    AddPlaced(
        kTyres, kCarRange,
        {.bus = buses::kCars,
         .layers =
             {{.clips = {sounds::TyreSqueal()}, .volume = 0.5f, .loop = true, .shape = RisingWithSlip(0.8f, 2.2f)},
              {.clips = {sounds::TyreScrub()}, .volume = 0.4f, .loop = true, .shape = RisingWithSlip(0.45f, 1.5f)},
              {.clips = {road}, .volume = 0.3f, .loop = true, .shape = RisingWithSpeed(1.0f, 110.0f)},
              {.clips = {wind}, .volume = 0.7f, .loop = true, .shape = RisingWithSpeed(45.0f, 260.0f)}},
         .parameters = {{names::kSlip, 0.0f, 12.0f}, speed}});
    AddPlaced(kPassingWind, kTrafficRange,
              {.bus = buses::kCars,
               .layers = {{.clips = {wind}, .volume = 0.6f, .loop = true, .shape = RisingWithSpeed(2.0f, 110.0f)}},
               .parameters = {speed},
               .fadeIn = 0.2f});
}

void AddNitro() {
    const auto jet = [](const Parameters& parameters, Voice& voice) {
        voice.pitch = Lerp(0.9f, 1.3f, parameters[names::kNitro] / 100.0f);
        voice.brightness = Lerp(0.2f, 1.0f, parameters[names::kNitroSwitch]);
    };
    AddPlaced(kNitro, kCarRange,
              {.bus = buses::kNitro,
               .layers = {{.clips = {sounds::NitroIgnition()}, .volume = 0.85f},
                          {.clips = {sounds::NitroJet()}, .volume = 0.7f, .loop = true, .shape = jet}},
               .parameters = {{names::kNitro, 0.0f, 8.0f}, {names::kNitroSwitch, 1.0f, 10.0f}},
               .fadeOut = 0.45f});
}

}  // namespace

void AddCarEvents() {
    AddEngines();
    AddRolling();
    AddNitro();
    AddPlaced(kBackfire, kCarRange,
              {.bus = buses::kCars,
               .layers = {{.clips = Takes(sounds::Backfire, names::kBackfireTakes),
                           .volume = 0.7f,
                           .pitchSpread = 0.06f,
                           .chosenBy = names::kBackfire}},
               .parameters = {{names::kBackfire}}});
    AddPlaced(kScrape, kCarRange,
              {.bus = buses::kCars, .layers = {{.clips = {sounds::Scrape()}, .volume = 0.6f, .loop = true}}});
    AddPlaced(kSiren, kSirenRange,
              {.bus = buses::kWorld,
               .layers = {{.clips = {sounds::Siren()}, .volume = 0.27f, .loop = true, .pitchSpread = 0.03f}},
               .fadeIn = 0.2f,
               .fadeOut = 0.5f});
}

}  // namespace bank
