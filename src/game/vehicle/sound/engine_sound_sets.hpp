#pragma once

#include "engine/assets/data_asset.hpp"
#include "kits/sound/event_reference.hpp"

/// Which engine a car sounds like. The notes say who has it.
enum class RES2SoundVersion {
    GermanV6,          ///< The saloon.
    GermanV8,          ///< The SUV.
    GermanV8Sport1,    ///< The coupe.
    GermanV8Sport2,    ///< The roadster.
    GermanV8Sport3,    ///< The police.
    JapanV6,           ///< The hatchback.
    AmericanClassic1,  ///< The muscle car.
    AmericanV8Modern,  ///< The pickup.
    BritshV12,         ///< The supercar.
    Telsa,             ///< Electric traffic.
    TrafficBots,
};

/// The sounds of one kind of car.
class RES2SoundsScriptableObject final : public DataAsset {
public:
    sound::EventReference EngineEmitter;
    sound::EventReference SpeedWindEmitter;
    sound::EventReference wheelSlip;
    sound::EventReference StartEngineReference;
};

class RES2SoundsContainerScriptableObject final : public DataAsset {
public:
    using Set = Ref<RES2SoundsScriptableObject>;

    Set germanV6;
    Set germanV8;
    Set germanV8Sport1;
    Set germanV8Sport2;
    Set germanV8Sport3;
    Set japanV6;
    Set americanClassic1;
    Set americanV8Modern;
    Set britishV12;
    Set teslaSound;
    Set trafficSound;

    /// Empty for a value outside the enumeration.
    Set Find(RES2SoundVersion version) const {
        const List<Set> sets = {germanV6,       germanV8,   germanV8Sport1,   germanV8Sport2,
                                germanV8Sport3, japanV6,    americanClassic1, americanV8Modern,
                                britishV12,     teslaSound, trafficSound};
        const int index = static_cast<int>(version);
        return sets.HasIndex(index) ? sets[index] : nullptr;
    }
};
