#pragma once

#include "art/sound/song.hpp"

/// The game's music. `synth::Perform` turns a song into a clip.
namespace music {

synth::Song HarbourLights();  ///< A night drive, in A minor.
synth::Song Forecourt();      ///< Disco, in D minor.
synth::Song CoastRoad();      ///< Bright and quick, in D major.
synth::Song LowTide();        ///< Slow and swung, in E flat major.
synth::Song Showroom();       ///< The menu's; it repeats.
synth::Song Redline();        ///< The encounters'; it repeats.

}  // namespace music
