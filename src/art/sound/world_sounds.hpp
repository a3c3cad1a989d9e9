#pragma once

#include "engine/audio/audio_clip.hpp"

/// What cars, the driver and the city sound like. A `variant` is any small number; each gives a different take.
namespace sounds {

// Loops.
ClipPtr TyreSqueal();
ClipPtr TyreScrub();  ///< The gritty part of a slide.
ClipPtr RoadRoar();
ClipPtr Wind();
ClipPtr NitroJet();
ClipPtr Scrape();
ClipPtr Siren();

ClipPtr NitroIgnition();
ClipPtr Backfire(int variant);
ClipPtr Bump(int variant);
ClipPtr Crash(int variant);
ClipPtr PassBy();
ClipPtr DoorIn(int variant);   ///< The door is pulled shut from inside.
ClipPtr DoorOut(int variant);  ///< The latch opens, and the door swings to.
ClipPtr Footstep(int variant);
ClipPtr PoleHit();
ClipPtr SignHit();
ClipPtr PlasticHit(int variant);
ClipPtr WoodHit(int variant);
ClipPtr AirWrench();
ClipPtr HydraulicLift();
ClipPtr CameraShutter();

/// The harbour: far traffic and surf, with gulls and a ship's horn now and then. Streamed, and made to be looped.
ClipPtr HarbourAmbience();

}  // namespace sounds
