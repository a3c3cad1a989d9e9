#pragma once

#include "engine/audio/audio_clip.hpp"

/// The sounds of the screens and of scoring. They are one family: mallets, bells and brass in C major.
namespace sounds {

ClipPtr ButtonClick();
ClipPtr MapTap();
ClipPtr Refusal();
ClipPtr Coins();
ClipPtr Swoosh();
ClipPtr Impact();
ClipPtr InfoChime();
ClipPtr CounterLoop();  ///< Ticks while a result counts up.

ClipPtr ScoreTick();
ClipPtr StuntPopUp();
ClipPtr StuntBanked();
ClipPtr MultiplierTenth(int step);   ///< Climbs the scale with `step`, from 0.
ClipPtr MultiplierWhole(int whole);  ///< Climbs with the multiplier, from 2.
ClipPtr HealthDrop();

ClipPtr CountdownBeep();
ClipPtr CountdownGo();
ClipPtr Checkpoint();
ClipPtr EncounterOffer();
ClipPtr TaskDone();
ClipPtr DeskBell();
ClipPtr StarFilled();
ClipPtr StarEmpty();

ClipPtr WinFanfare();
ClipPtr LoseTune();
ClipPtr LevelUpFanfare();
ClipPtr UnlockFanfare();
ClipPtr RevealRumble();
ClipPtr RevealRiser();
ClipPtr RevealBurst();
ClipPtr LogoSting();

}  // namespace sounds
