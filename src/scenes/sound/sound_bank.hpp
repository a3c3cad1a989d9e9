/*
 * Gives each sound a typed compile-time constant, so that other code picks a sound by identifier
 * and its path string is written in one place. A constant holds only the reference; the buses and
 * events behind it are added to the run by Register(). In the notes beside the constants, a quoted
 * name is a parameter that the event follows, and "Loops" marks a sound that does not end by
 * itself, so whatever starts it must also stop it. The songs are gathered once more in an array at
 * the end, for code that picks among them.
 */
#pragma once

#include "kits/sound/event_reference.hpp"

#include <array>

/// Every sound event of the game. Builders assign these to the components' fields.
namespace bank {

// Engines, which loop and follow "RPM" and "Load".
inline constexpr sound::EventReference kHatchbackEngine{"event:/engine/hatchback"};
// Every engine of this group answers to the same two parameters, so a car can be given another
// engine without a change to the code that drives it. A new engine has to follow both names as
// well.
inline constexpr sound::EventReference kSaloonEngine{"event:/engine/saloon"};
inline constexpr sound::EventReference kCoupeEngine{"event:/engine/coupe"};
inline constexpr sound::EventReference kMuscleEngine{"event:/engine/muscle"};
inline constexpr sound::EventReference kSuvEngine{"event:/engine/suv"};
inline constexpr sound::EventReference kPickupEngine{"event:/engine/pickup"};
inline constexpr sound::EventReference kRoadsterEngine{"event:/engine/roadster"};
inline constexpr sound::EventReference kSupercarEngine{"event:/engine/supercar"};
inline constexpr sound::EventReference kPoliceEngine{"event:/engine/police"};
inline constexpr sound::EventReference kElectricEngine{"event:/engine/electric"};
inline constexpr sound::EventReference kTrafficEngine{"event:/engine/traffic"};

// Cars.
inline constexpr sound::EventReference kEngineStart{"event:/car/engine-start"};
/// Loops; "Slip" and "Speed". It carries the wind too.
inline constexpr sound::EventReference kTyres{"event:/car/tyres"};
// kTyres carries wind too; this is a separate event, which takes "Speed" but no "Slip".
inline constexpr sound::EventReference kPassingWind{"event:/car/passing-wind"};  ///< Loops; "Speed".
/// Loops; "Nitro" and "Nitro switch".
inline constexpr sound::EventReference kNitro{"event:/car/nitro"};
// The parameter has the same word as the event but is a name of its own: renaming the path does
// not rename the parameter.
inline constexpr sound::EventReference kBackfire{"event:/car/backfire"};  ///< "Backfire".
inline constexpr sound::EventReference kScrape{"event:/car/scrape"};      ///< Loops.
inline constexpr sound::EventReference kSiren{"event:/car/siren"};        ///< Loops.
// From here to the end of the group no event is marked as looping or given a parameter: each is
// started once for a happening and runs out.
inline constexpr sound::EventReference kBump{"event:/car/bump"};
inline constexpr sound::EventReference kCrash{"event:/car/crash"};
inline constexpr sound::EventReference kDoorIn{"event:/car/door-in"};
inline constexpr sound::EventReference kDoorOut{"event:/car/door-out"};

// The world.
inline constexpr sound::EventReference kAmbience{"event:/world/ambience"};  ///< Loops.
inline constexpr sound::EventReference kFootstep{"event:/world/footstep"};
// Each material has an event of its own rather than one shared event with a parameter, so a new
// material needs a new constant here and a builder that assigns it.
inline constexpr sound::EventReference kLampHit{"event:/world/lamp-hit"};
inline constexpr sound::EventReference kSignHit{"event:/world/sign-hit"};
inline constexpr sound::EventReference kPlasticHit{"event:/world/plastic-hit"};
inline constexpr sound::EventReference kWoodHit{"event:/world/wood-hit"};

// Play.
inline constexpr sound::EventReference kPassThrough{"event:/play/pass-through"};
inline constexpr sound::EventReference kHealthDrop{"event:/play/health-drop"};
inline constexpr sound::EventReference kScoreTick{"event:/play/score-tick"};
inline constexpr sound::EventReference kStuntPopUp{"event:/play/stunt-pop-up"};
inline constexpr sound::EventReference kStuntBanked{"event:/play/stunt-banked"};
// The two multiplier events take different parameter names, this one with ".1" at its end. Code
// that sets the value must pair each name with its own event.
inline constexpr sound::EventReference kMultiplierTenth{"event:/play/multiplier-tenth"};  ///< "MULTI_X.1".
inline constexpr sound::EventReference kMultiplierWhole{"event:/play/multiplier-whole"};  ///< "MULTI_X".
inline constexpr sound::EventReference kCountdownBeep{"event:/play/countdown-beep"};
inline constexpr sound::EventReference kCountdownGo{"event:/play/countdown-go"};
inline constexpr sound::EventReference kCheckpoint{"event:/play/checkpoint"};
inline constexpr sound::EventReference kEncounterOffer{"event:/play/encounter-offer"};
inline constexpr sound::EventReference kSpeedCamera{"event:/play/speed-camera"};
inline constexpr sound::EventReference kTaskDone{"event:/play/task-done"};
inline constexpr sound::EventReference kHotelBell{"event:/play/hotel-bell"};
inline constexpr sound::EventReference kWin{"event:/play/win"};
inline constexpr sound::EventReference kLose{"event:/play/lose"};

// Screens.
inline constexpr sound::EventReference kLogo{"event:/ui/logo"};
// The folder in the path is "ui" for this whole group. The compiler checks the identifier but not
// the string, so a misspelt path still builds.
inline constexpr sound::EventReference kClick{"event:/ui/click"};
inline constexpr sound::EventReference kMapTap{"event:/ui/map-tap"};
inline constexpr sound::EventReference kRefusal{"event:/ui/refusal"};
inline constexpr sound::EventReference kCoins{"event:/ui/coins"};
// The one sound of the screens that is marked as looping: it has to be stopped when the counting
// ends or its screen closes.
inline constexpr sound::EventReference kCounter{"event:/ui/counter"};  ///< Loops.
inline constexpr sound::EventReference kSwoosh{"event:/ui/swoosh"};
inline constexpr sound::EventReference kImpact{"event:/ui/impact"};
inline constexpr sound::EventReference kPlayerInfo{"event:/ui/player-info"};
inline constexpr sound::EventReference kStarFilled{"event:/ui/star-filled"};
inline constexpr sound::EventReference kStarEmpty{"event:/ui/star-empty"};
inline constexpr sound::EventReference kLevelUp{"event:/ui/level-up"};
inline constexpr sound::EventReference kCarUnlock{"event:/ui/car-unlock"};
inline constexpr sound::EventReference kAirWrench{"event:/ui/air-wrench"};
inline constexpr sound::EventReference kCarLift{"event:/ui/car-lift"};
inline constexpr sound::EventReference kRevealRumble{"event:/ui/reveal-rumble"};
inline constexpr sound::EventReference kRevealRiser{"event:/ui/reveal-riser"};
inline constexpr sound::EventReference kRevealBurst{"event:/ui/reveal-burst"};

// Music.
inline constexpr sound::EventReference kMenuMusic{"event:/music/menu"};            ///< Loops.
inline constexpr sound::EventReference kEncounterMusic{"event:/music/encounter"};  ///< Loops.
// This and the next three are songs, which carry no loop mark, unlike the two pieces above.
// Whatever plays them has to choose what follows when one ends.
inline constexpr sound::EventReference kHarbourLights{"event:/music/harbour-lights"};
inline constexpr sound::EventReference kForecourt{"event:/music/forecourt"};
inline constexpr sound::EventReference kCoastRoad{"event:/music/coast-road"};
inline constexpr sound::EventReference kLowTide{"event:/music/low-tide"};
// The element type and the length, here 4, are deduced from the list, so all entries must be of
// one type. A song declared above is not part of the array until it is added here too, and it must
// be declared before this line. Indices follow the written order, 0 for kHarbourLights to 3 for
// kLowTide; take the bound from size() so that it follows the list.
inline constexpr std::array kSongs = {kHarbourLights, kForecourt, kCoastRoad, kLowTide};

/// Adds the buses and the events to the run. No sound is made until it is heard.
void Register();

}  // namespace bank
