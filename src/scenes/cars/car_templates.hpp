#pragma once

/// Registers three templates for each car of the catalogue: "Skerry" to drive, "Skerry Garage" for the showroom, and
/// "Skerry Reward" for a reveal.
void RegisterCarTemplates();
