/*
 * Filters device and screen input by game state, shapes it into vectors and passes it to the
 * driver. The INPUT_ and UI_ methods convert and then call the FEED_ methods, which alone reach
 * the driver's Perform calls. Look and dash meet the cut-scene test in FEED_, movement only in
 * UI_MoveStick.
 */
#include "game/modes/onfoot/controls/player_input_controller.hpp"

#include "engine/input/actions.hpp"
#include "engine/render/screen.hpp"
#include "game/core/state/player_manager.hpp"
#include "game/modes/onfoot/cameras/camera_controller_base.hpp"
#include "game/modes/onfoot/player_controller.hpp"
#include "game/vehicle/camera/camera_blender.hpp"

namespace Tarnwick::ReusableAssets::OnFootCharacter {

namespace {

bool IsGameOver() {
    const Ref<PlayerManager> manager = PlayerManager::Instance();
    // Without a manager the game counts as not over.
    return manager && manager->GetGameState() == GameState::GameOver;
}

bool IsInCutScene() {
    const Ref<CameraBlender> blender = CameraBlender::Instance();
    return blender && blender->cameraSceneStarted;
}

Vec3 OnGround(Vec2 stick) { return {stick.x, 0.0f, stick.y}; }

}  // namespace

void PlayerInputController::SetCamera(CameraControllerBase& newCam) {
    PlayerCamera = newCam;
    // Player and its CameraFollowPoint must be set before this, as both are dereferenced.
    newCam.SetFollowTransform(*Player->CameraFollowPoint);
}

void PlayerInputController::INPUT_Move(Vec2 value) {
    if (!IsGameOver()) FEED_MoveVector(OnGround(value));
}

void PlayerInputController::INPUT_LookStick(Vec2 value) {
    if (!IsGameOver()) FEED_LookVector(Vec3(value, 0.0f));
}

void PlayerInputController::INPUT_Dash(const ButtonAction& action) {
    if (action.WasPressed()) FEED_Dash();
}

void PlayerInputController::UI_MoveStick(Vec2 input) {
    // Letting go always counts, or the driver would walk on alone after the cut-scene.
    if (IsInCutScene() && input != Vec2()) return;
    // Once the game is over a zero is sent rather than nothing, so a stick still held cannot keep
    // the driver walking.
    FEED_MoveVector(IsGameOver() ? Vec3() : OnGround(input));
}

void PlayerInputController::UI_LookStick(Vec2 input) {
    if (IsGameOver()) return;
    const Vec3 direction = ProcessVectorToCameraRotation(OnGround(input), Player->Motor->CharacterUp(),
                                                         PlayerCamera->GetTransform().Rotation());
    FEED_LookVector(ClampLength(direction, 1.0f));
}

// Both axes are divided by the width, so a diagonal drag keeps its angle: 54 pixels on a screen
// 1080 wide give 0.05.
void PlayerInputController::UI_LookArea(Vec2 pixels) { INPUT_LookStick(pixels / static_cast<float>(screen::Width())); }

void PlayerInputController::FEED_MoveVector(const Vec3& input) { Player->PerformMoveVector(input); }

void PlayerInputController::FEED_LookVector(const Vec3& input) {
    // The look input is a rate: if its end were ignored, the camera would spin on.
    if (!IsInCutScene() || input == Vec3()) Player->PerformLookVector(input);
}

void PlayerInputController::FEED_Dash() {
    if (!IsInCutScene()) Player->PerformDash();
}

Vec3 PlayerInputController::ProcessVectorToCameraRotation(const Vec3& input, const Vec3& up,
                                                          const Quat& cameraRotation) {
    Vec3 forward = Normalize(ProjectOnPlane(cameraRotation * kForward, up));
    // A camera that looks straight along up has no level forward, so its own up axis gives the
    // heading instead. Otherwise, a camera facing +x turns an input of (0, 0, 1) into (1, 0, 0).
    if (forward == Vec3()) forward = Normalize(ProjectOnPlane(cameraRotation * kUp, up));
    return LookRotation(forward, up) * input;
}

}  // namespace Tarnwick::ReusableAssets::OnFootCharacter
