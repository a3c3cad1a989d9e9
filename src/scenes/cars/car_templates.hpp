#pragma once

/// Registers four templates for each car of the catalogue: "Skerry" to drive, "Skerry Guest" to park in a level,
/// "Skerry Garage" for the showroom, and "Skerry Reward" for a reveal.
void RegisterCarTemplates();
