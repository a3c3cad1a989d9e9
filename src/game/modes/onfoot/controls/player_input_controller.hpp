#pragma once

#include "game/modes/onfoot/orderable_behaviour.hpp"

class ButtonAction;

namespace Tarnwick::ReusableAssets::OnFootCharacter {

/// The one way by which keys, mouse and on-screen controls reach the walking driver. Most of it is ignored once the
/// game is over and while a cut-scene runs.
class PlayerInputController final : public OrderableBehaviour {
public:
    Ref<PlayerController> Player;
    Ref<CameraControllerBase> PlayerCamera;

    /// Also makes it the follow camera.
    void SetCamera(CameraControllerBase& newCam);

    // From devices. The keys still move the driver during a cut-scene.
    void INPUT_Move(Vec2 value);
    void INPUT_LookMouse(Vec2 pixels) { UI_LookArea(pixels); }
    void INPUT_LookStick(Vec2 value);
    void INPUT_Dash(const ButtonAction& action);

    // From the screen.
    void UI_MoveStick(Vec2 input);
    void UI_LookStick(Vec2 input);
    void UI_LookArea(Vec2 pixels);
    void UI_Dash() { FEED_Dash(); }

    void FEED_MoveVector(const Vec3& input);
    void FEED_LookVector(const Vec3& input);
    void FEED_Dash();

    /// Takes x to the camera's right and z to its forward, both laid flat.
    static Vec3 ProcessVectorToCameraRotation(const Vec3& input, const Vec3& up, const Quat& cameraRotation);
};

}  // namespace Tarnwick::ReusableAssets::OnFootCharacter
