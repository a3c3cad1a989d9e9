#pragma once

/// The walking driver's classes, and a short name for their namespace.
namespace Tarnwick::ReusableAssets::OnFootCharacter {

class CameraControllerBase;
class PlayerController;
class PlayerInputController;
class PlayerSkinAttributes;
class PlayerSkinController;
class PlayerStateBase;
class UIMobileControlsManager;

}  // namespace Tarnwick::ReusableAssets::OnFootCharacter

namespace onfoot = Tarnwick::ReusableAssets::OnFootCharacter;
