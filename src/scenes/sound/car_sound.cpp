/*
 * Attaches sound components to a car that is already assembled and points them at events of the
 * bank. AddCarSound hands the driver a shared container of event sets, the car's wheels, exhaust
 * and nitro, and the emitters it works with. The CarController must be on the car beforehand,
 * because it is used at once. AddSiren is separate and adds one more emitter, with the component
 * that holds it.
 */
#include "game/traffic/police/police_sounds_maneger.hpp"
#include "game/vehicle/nitro/nitro.hpp"
#include "game/vehicle/sound/engine_sound_driver.hpp"
#include "game/vehicle/sound/scrape_sound.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/car/car_exhaust.hpp"
#include "kits/car/car_wheel.hpp"
#include "scenes/sound/scene_sound.hpp"
#include "scenes/sound/sound_bank.hpp"

namespace {

// The sets differ only in their engine event; passing wind, tyres and the starter are the same in
// each.
RES2SoundsScriptableObject& MakeSet(sound::EventReference engine) {
    auto& set = assets::Create<RES2SoundsScriptableObject>();
    set.EngineEmitter = engine;
    set.SpeedWindEmitter = bank::kPassingWind;
    set.wheelSlip = bank::kTyres;
    set.StartEngineReference = bank::kEngineStart;
    return set;
}

RES2SoundsContainerScriptableObject& SoundSets() {
    constexpr char kPath[] = "sound/engines";
    // Looking under the path first lets later cars reuse the container instead of building all the
    // sets again.
    if (const auto made = assets::Load<RES2SoundsContainerScriptableObject>(kPath)) return *made;

    auto& sets = assets::Create<RES2SoundsContainerScriptableObject>(kPath);
    sets.germanV6 = MakeSet(bank::kSaloonEngine);
    sets.germanV8 = MakeSet(bank::kSuvEngine);
    sets.germanV8Sport1 = MakeSet(bank::kCoupeEngine);
    sets.germanV8Sport2 = MakeSet(bank::kRoadsterEngine);
    sets.germanV8Sport3 = MakeSet(bank::kPoliceEngine);
    sets.japanV6 = MakeSet(bank::kHatchbackEngine);
    sets.americanClassic1 = MakeSet(bank::kMuscleEngine);
    sets.americanV8Modern = MakeSet(bank::kPickupEngine);
    sets.britishV12 = MakeSet(bank::kSupercarEngine);
    sets.teslaSound = MakeSet(bank::kElectricEngine);
    sets.trafficSound = MakeSet(bank::kTrafficEngine);
    return sets;
}

// Each call adds a further emitter, so one object can carry several: a car with a nitro tank gets
// four from AddCarSound.
sound::Emitter& AddEmitter(SceneObject& object, sound::EventReference event) {
    auto& emitter = object.Add<sound::Emitter>();
    emitter.event = event;
    return emitter;
}

/// Front to back: only the last is heard, and it is the rear that slides.
List<Ref<CarWheel>> WheelsOf(const SceneObject& car) {
    List<Ref<CarWheel>> wheels = car.GetAllInChildren<CarWheel>(Inactive::Include);
    // Measured in the car's own space, so the order doesn't change with the car's place or
    // heading. A wheel at z = 1.3 comes before one at z = -1.4.
    const auto ahead = [&car](const Ref<CarWheel>& wheel) {
        return car.GetTransform().InverseTransformPoint(wheel->GetTransform().Position()).z;
    };
    wheels.Sort([&](const auto& a, const auto& b) { return ahead(a) > ahead(b); });
    return wheels;
}

}  // namespace

void AddCarSound(SceneObject& car, RES2SoundVersion engine) {
    CarController& controller = *car.Get<CarController>();
    controller.crashSound = bank::kCrash;
    controller.bumpSound = bank::kBump;
    car.Add<ScrapeSound>().event = bank::kScrape;

    auto& driver = car.Add<SoundEngineConverterToFMod>();
    driver.RES2SoundVersion = engine;
    driver.soundsContainer = SoundSets();
    driver.wheelsSFX = car.Add<WheelsSFX>();
    driver.wheelsSFX->wheels = WheelsOf(car);
    driver.right = car.GetInChildren<CarExhaust>(Inactive::Include);
    driver.nitro = car.Get<Nitro>();
    driver.BackFireEffectEmitterRef = bank::kBackfire;
    driver.GroundSounds = {{SoundEngineConverterToFMod::GroundType::Asphalt, bank::kTyres}};

    // The driver gives these three their events at its start. The engine starts again whenever a pool hands the car
    // out.
    driver.EngineEmitter = AddEmitter(car, {});
    driver.EngineEmitter->playTrigger = sound::Emitter::Trigger::Enable;
    driver.SpeedWindEmitter = AddEmitter(car, {});
    driver.WheelsEffectEmitterRef = AddEmitter(car, {});
    // A car without a tank gets no nitro emitter, and the reference keeps its default.
    if (driver.nitro) driver.NitroEffectEmitterRef = AddEmitter(car, bank::kNitro);
}

void AddSiren(SceneObject& car) { car.Add<PoliceSoundsManeger>().siren = AddEmitter(car, bank::kSiren); }
