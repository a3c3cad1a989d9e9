#pragma once

// The builders of the scenes in content/scenes/table.json. Within each, the order of building is the order of every
// callback, and so decides who hears whom.

/// The logo, the online services and the loading screen.
void BuildBootScene();
/// Whatever binds to the save record; it loads after the cloud's copy has been merged.
void BuildCoreScene();
void BuildMainMenuScene();
/// Gameplay scene 0, where a new player begins.
void BuildNightCityScene();
/// Gameplay scene 1: the day city or the highway, by the recorded mode.
void BuildDayCityScene();
/// Gameplay scene 2: the valet and parking levels.
void BuildHotelScene();

/// Gives each scene of the table its builder. Throws a DataError for one that has none.
void RegisterScenes();
