/*
 * Claims the shared Instance for whichever camera last got a target, and switches only the drawing
 * off between entering a vehicle and leaving it.
 */
#include "game/modes/onfoot/cameras/camera_controller_base.hpp"

#include "kits/car/enter_exit.hpp"

namespace Tarnwick::ReusableAssets::OnFootCharacter {

void CameraControllerBase::SetFollowTransform(Transform& target) {
    Instance = this;
    _followTransform = target;
}

void CameraControllerBase::OnEnable() {
    Listen(EnterExitCharacter::OnVehicleEntered, [this] { Camera->SetEnabled(false); });
    Listen(EnterExitCharacter::OnVehicleExited, [this] { Camera->SetEnabled(true); });
}

}  // namespace Tarnwick::ReusableAssets::OnFootCharacter
