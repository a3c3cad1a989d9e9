#pragma once

#include "engine/scene/template.hpp"

/// Registers the walking driver, its skin and its follow camera. Content names the skin, so this comes first.
void RegisterDriverTemplates();

/// The walking driver, with its origin at its feet. The root holds the PlayerController, the PlayerInputController,
/// the CharacterMotor and the EnterExitCharacter.
Template DriverTemplate();
/// The camera that follows it; the root holds a CameraControllerBase.
Template DriverCameraTemplate();
