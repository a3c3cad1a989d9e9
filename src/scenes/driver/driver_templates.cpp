/*
 * Builds the man who walks the city as three templates: the valet's skin, the body with its
 * controls, and the camera that follows. Registration pairs each builder with a name, and the two
 * accessors look theirs up under the same constants, so RegisterDriverTemplates has to run before
 * them. The body's components share the root object and are wired to each other here, from the
 * input through the PlayerController to the motor. The skin is not attached by the body's builder,
 * which leaves MeshRoot empty.
 */
#include "scenes/driver/driver_templates.hpp"

#include "art/driver/figure_animation.hpp"
#include "engine/animation/animator.hpp"
#include "game/core/layers.hpp"
#include "game/core/tags.hpp"
#include "game/modes/onfoot/body/player_animator_controller.hpp"
#include "game/modes/onfoot/body/player_skin_controller.hpp"
#include "game/modes/onfoot/cameras/follow_cameras.hpp"
#include "game/modes/onfoot/controls/on_foot_bindings.hpp"
#include "game/modes/onfoot/controls/player_input_controller.hpp"
#include "game/modes/onfoot/player_controller.hpp"
#include "game/vehicle/checkers/checker_for_cars.hpp"
#include "kits/car/enter_exit.hpp"
#include "scenes/sound/scene_sound.hpp"

namespace {

constexpr char kDriverName[] = "Driver";
constexpr char kCameraName[] = "DriverCamera";

constexpr float kRadius = 0.3f;
constexpr float kHeight = 1.8f;
constexpr float kShoulderHeight = 1.5f;

void BuildValetSkin(SceneObject& root) {
    root.SetLayer(layers::kCharacter);
    const art::Figure figure = art::BuildValet(root);
    auto& animator = root.Add<Animator>();
    art::Animate(figure, animator);
    root.Add<onfoot::PlayerSkinAttributes>().Animator = animator;
    for (const art::Figure::Side& side : figure.sides) {
        // The step distance scales with the figure's ankle height, so it keeps its proportion when
        // the model is resized.
        AddFootSteps(side.foot->Owner()).setpDistance = art::Figure::kAnkleHeight * 2.2f;
    }
}

void BuildDriver(SceneObject& root) {
    root.tag = tags::kCharacter;
    root.SetLayer(layers::kCharacter);

    auto& motor = CharacterMotor::AddTo(root, kRadius, kHeight);
    // Loose props are left out, so that he kicks them aside.
    motor.solidLayers = layers::kScenery | LayerMask{layers::kVehicle, layers::kDestructible};

    auto& player = root.Add<onfoot::PlayerController>();
    player.Motor = motor;
    player.MeshRoot = root.AddChild("MeshRoot").GetTransform();
    // A child of the root, 1.5 above the feet of a body 1.8 tall, so the point moves with him and
    // lies just below the head.
    player.CameraFollowPoint = root.AddChild("CameraFollowPoint", kUp * kShoulderHeight).GetTransform();
    player.SharedSettings = onfoot::PlayerSharedSettings::Instance();

    auto& input = root.Add<onfoot::PlayerInputController>();
    input.Player = player;
    auto& animation = root.Add<onfoot::PlayerAnimatorController>();
    auto& skin = root.Add<onfoot::PlayerSkinController>();
    animation.Player = skin.Player = player;
    animation.PlayerSkin = skin;
    // Called once the four on-foot behaviours above are on the root. The bindings, the seat and
    // the car checker are added later and are not there yet at this call.
    root.Add<onfoot::BehaviourExecutionManager>().FindOrderableBehaviours();

    auto& bindings = root.Add<OnFootBindings>();
    bindings.target = input;

    auto& seat = root.Add<EnterExitCharacter>();
    // Only the mesh child is hidden, and only the motor and the bindings are disabled. The root,
    // the seat and the CheckerForCars are in neither list, so these lists leave them running while
    // he drives.
    seat.hiddenWhileDriving = {player.MeshRoot->Owner()};
    seat.disabledWhileDriving = {motor, bindings};
    root.Add<CheckerForCars>().enterExitPlayer = seat;
}

void BuildDriverCamera(SceneObject& root) {
    root.tag = tags::kMainCamera;
    auto& camera = root.Add<Camera>();
    camera.fieldOfView = 55.0f;
    camera.nearClip = 0.15f;
    camera.cullingMask = ~LayerMask{layers::kUI};

    auto& follow = root.Add<CameraController>();
    follow.Distance = 4.2f;
    follow.Height = 1.25f;
    follow.CollisionLayers = layers::kScenery | LayerMask{layers::kVehicle};
    follow.clearance = 0.25f;
    // A drag across the whole screen adds up to a look input of 1 for one frame in sixty, and turns half a circle.
    follow.orbitSmoothness = 180.0f * 60.0f;
}

}  // namespace

void RegisterDriverTemplates() {
    Template::Register("ValetSkin", BuildValetSkin);
    Template::Register(kDriverName, BuildDriver);
    Template::Register(kCameraName, BuildDriverCamera);
}

Template DriverTemplate() { return Template::Named(kDriverName); }

Template DriverCameraTemplate() { return Template::Named(kCameraName); }
