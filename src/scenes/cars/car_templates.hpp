#pragma once

#include <string>

/// Registers four templates for each car written under the content folder's cars/: "Skerry" to drive, "Skerry Guest"
/// to park in a level, "Skerry Garage" for the showroom, and "Skerry Reward" for a reveal. Content names the templates,
/// so they are registered before it is loaded, and look their cars up when they are built.
void RegisterCarTemplates(const std::string& contentFolder);
