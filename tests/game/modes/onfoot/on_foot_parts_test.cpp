/*
 * Puts the real driver on flat ground, feeds its input controller and reads back the states,
 * animation clips, skins, cameras and stick vectors that result. The fixture builds the player but
 * leaves it inactive; Follow gives the input a camera and sends the player to Idle, after which
 * move input takes effect. Tests then alternate between setting input and running frames, and
 * input stays held until it is replaced. The last test needs no player and works on a model of its
 * own.
 */
#include "engine/animation/animator.hpp"
#include "engine/input/inject.hpp"
#include "engine/physics/physics_fixture.hpp"
#include "game/modes/onfoot/body/model_switches.hpp"
#include "game/modes/onfoot/body/player_skin_controller.hpp"
#include "game/modes/onfoot/cameras/follow_cameras.hpp"
#include "game/modes/onfoot/controls/player_input_controller.hpp"
#include "game/modes/onfoot/controls/ui_joystick.hpp"
#include "game/modes/onfoot/player_controller.hpp"
#include "scenes/catalogue.hpp"
#include "scenes/driver/driver_templates.hpp"
#include "scenes/driver/on_foot_controls.hpp"
#include "scenes/ui/place.hpp"

using namespace onfoot;
using testing::ElementsAre;

namespace {

/// The real driver, alone on a plain.
class OnFootParts : public PhysicsTest {
protected:
    OnFootParts() {
        RegisterGame();
        Ground();
        player = DriverTemplate().Instantiate().Get<PlayerController>();
        input = player->Get<PlayerInputController>();
    }

    // Each call makes a new camera object and hands it to the input, so a test can go through
    // several camera types with one player. Without the move to Idle the player ignores move
    // input.
    template <class T>
    T& Follow() {
        SceneObject& object = SceneObject::Create("Camera");
        object.Add<Camera>();
        T& camera = object.Add<T>();
        input->SetCamera(camera);
        player->TransitionToState(player->States.Idle());
        return camera;
    }
    // Looked up afresh on each call, because loading a skin replaces the animator and a kept
    // reference would outlive it.
    Animator& Body() const { return *player->Get<PlayerSkinController>()->CurrentSkin->Animator; }
    Vec3 Offset(const Component& camera) const {
        return camera.GetTransform().Position() - player->CameraFollowPoint->Position();
    }

    Ref<PlayerController> player;
    Ref<PlayerInputController> input;
};

TEST_F(OnFootParts, StatesFollowTheInputAndTheCooldown) {
    input->INPUT_Move({0, 1});
    Run(0.2f);
    EXPECT_THAT(player->GetTransform().Position(), IsNear(Vec3(), 0.001f)) << "inactive";
    // Released before the player becomes active, or the held push would set it moving at once.
    input->INPUT_Move({});

    Follow<CameraController>();
    PlayerStatesFactory& states = player->States;
    std::vector<const PlayerStateBase*> entered;
    // Subscribed after Follow, so the entry into Idle made there is not in the list.
    const Subscription hearingPlayerStateChanged =
        player->OnPlayerStateChanged.Subscribe([&](auto* /*from*/, auto* to) { entered.push_back(to); });
    input->UI_Dash();
    Run(2.0f);
    EXPECT_THAT(entered, ElementsAre()) << "the cooldown runs from the start of time";

    input->INPUT_Move({1, 0});
    input->UI_Dash();
    Run(0.2f);
    // This second press comes 0.2 s after the first and must be ignored: the expected list holds a
    // single Dash. The push is still held when the dash ends, so Moving follows it and Idle comes
    // only after the release.
    input->UI_Dash();
    Run(2.0f);
    input->INPUT_Move({});
    Run(1.0f);
    EXPECT_THAT(entered, ElementsAre(&states.Moving(), &states.Dash(), &states.Moving(), &states.Idle()));

    player->TransitionToState(states.Dead());
    input->INPUT_Move({1, 0});
    Run(1.0f);
    EXPECT_EQ(Body().CurrentClip(), "Fallen");
    EXPECT_FALSE(player->Motor->capsule->IsEnabled());
    // The push given while dead is still held, so the player goes on from Idle to running without
    // new input.
    player->TransitionToState(states.Idle());
    Run(1.0f);
    EXPECT_EQ(Body().CurrentClip(), "Run");
}

TEST_F(OnFootParts, APlantedFootDoesNotSlideAtAnyPace) {
    Follow<CameraController>();
    const Transform& foot = *player->GetTransform().FindDescendant("LeftFoot");
    // Small time steps give many samples for each footfall; the 480 frames measured below are two
    // seconds.
    frameRate = 240.0f;
    Run(2.0f);
    for (const auto& [push, clip] : {std::pair(0.15f, "Walk"), {0.45f, "Walk"}, {0.6f, "Run"}, {1.0f, "Run"}}) {
        input->INPUT_Move({0, push});
        Run(1.0f);
        EXPECT_EQ(Body().CurrentClip(), clip);

        // The toe, from when it is down until it leaves.
        std::optional<Vec3> print;
        float worstSlip = 0.0f;
        int framesDown = 0;
        for (int frame = 0; frame < 480; ++frame) {
            Step();
            const Vec3 toe = foot.TransformPoint({0, -0.08f, 0.17f});
            EXPECT_GT(toe.y, -0.02f);
            // The toe counts as down only within half a millimetre of the ground. Leaving it
            // clears the print, so each footfall is measured from its own landing point.
            if (std::abs(toe.y) > 0.0005f) {
                print.reset();
                continue;
            }
            // Keeps the first point of contact for as long as the toe stays down.
            print = print.value_or(toe);
            worstSlip = std::max(worstSlip, Distance(toe, *print));
            ++framesDown;
        }
        // Without enough frames on the ground the slip would stay 0 and the next check would prove
        // nothing.
        EXPECT_GT(framesDown, 60) << push;
        EXPECT_LT(worstSlip, 0.02f) << push;
    }
}

TEST_F(OnFootParts, TheAnimatorFollowsANewSkinAndABadIndexKeepsTheOld) {
    Follow<CameraController>();
    const Ref<Animator> first = Body();
    player->Get<PlayerSkinController>()->LoadSkin(7);
    Step(2);
    ASSERT_TRUE(first);

    player->Get<PlayerSkinController>()->LoadSkin(0);
    input->INPUT_Move({-1, 0});
    Step(2);
    // The reference empties once the old skin's animator is gone, which shows that a valid index
    // really replaced it.
    EXPECT_FALSE(first);
    EXPECT_EQ(Body().GetInteger("State"), 1);
    EXPECT_FLOAT_EQ(Body().GetFloat("Vertical"), 1.1f);
    EXPECT_FLOAT_EQ(Body().GetFloat("Horizontal"), -1.1f);
}

TEST_F(OnFootParts, EachCameraKeepsItsOwnPlace) {
    auto& orbit = Follow<CameraController>();
    input->INPUT_LookStick({0.9f, 0});
    Run(1.0f);
    EXPECT_THAT(Offset(orbit), IsNear(Vec3(-6, 1.5f, 0), 0.01f));
    // A push this large drives the orbit into its limit, which holds it at -40.
    input->INPUT_LookStick({0, 100});
    Run(1.0f);
    EXPECT_EQ(orbit.xOrbit, -40.0f);

    auto& trailing = Follow<ThirdPersonCamera>();
    Run(5.0f);
    EXPECT_THAT(Offset(trailing), IsNear(Vec3(0, 1.5f, -5.81f), 0.01f));

    auto& plain = Follow<CameraTestFollow>();
    Run(10.0f);
    EXPECT_THAT(Offset(plain), IsNear(Vec3(0, 2, -4), 0.01f));

    // Pitched by 90 the camera's forward has no part along the ground, so its up vector gives the
    // direction, and the yaw of 90 turns that to the right.
    plain.GetTransform().SetEulerAngles({90, 90, 0});
    input->UI_LookStick({0, 3});
    EXPECT_THAT(player->LookInputVector, IsNear(kRight, 0.001f)) << "straight down, its top is its forward";
}

TEST_F(OnFootParts, AStickStaysInItsCircleKeepsToItsAxisAndLetsGoWhenHidden) {
    Ref<UIMobileControlsManager> controls;
    Build([&] { controls = BuildOnFootControls(ui::NewCanvas("Hud")); });
    controls->SetPlayerInput(*input);
    const auto dragTo = [&](Vec2 offset) {
        inject::FingerMove(3, Vec2(200.0f) + offset);
        Step(2);
        return player->MoveInputVector;
    };
    inject::FingerDown(3, Vec2(200.0f));
    EXPECT_EQ(dragTo({}), Vec3());
    EXPECT_THAT(dragTo({300, 400}), IsNear(Vec3(0.6f, 0, 0.8f), 0.001f));
    controls->MoveStick->moveType = JoystickMoveType::X;
    // The drag is limited to the circle before the other axis is dropped: (-300, 400) has length
    // 500 and leaves -0.6, not -1.
    EXPECT_THAT(dragTo({-300, 400}), IsNear(Vec3(-0.6f, 0, 0), 0.001f));
    controls->Deactivate();
    // Read without running a frame and with the finger still down: hiding the controls clears the
    // push by itself.
    EXPECT_EQ(player->MoveInputVector, Vec3());
}

TEST_F(OnFootParts, AModelGoesLimpAndCyclesItsMeshes) {
    SceneObject& model = At("Model", {5, 0, 0});
    SceneObject& skeleton = model.AddChild("Skeleton", kUp * 3.0f);
    skeleton.Add<SphereCollider>();
    skeleton.Add<RigidBody>();
    const List<Ref<SceneObject>> meshes{model.AddChild("A"), model.AddChild("B")};
    auto& animator = model.Add<Animator>();
    auto& ragDoll = model.Add<RagDollController>();
    Run(0.5f);
    // The body hangs at its height despite having a rigid body, as the rag doll is not yet
    // enabled; afterwards it falls and rests with its centre 0.5 above the ground.
    EXPECT_EQ(skeleton.GetTransform().Position().y, 3.0f);
    ragDoll.EnableRagDoll();
    Run(2.0f);
    EXPECT_NEAR(skeleton.GetTransform().Position().y, 0.5f, 0.05f);
    EXPECT_FALSE(animator.IsEnabled());

    auto& wardrobe = model.Add<ChangingTheSkineddMesh>();
    // Starts from the first mesh, so the first call shows index 1 and the second wraps round to 0.
    // The skeleton is a child of the same model but must stay active throughout.
    for (const int shown : {1, 0, 1}) {
        wardrobe.NextSkin();
        EXPECT_TRUE(skeleton.IsActive() && meshes[shown]->IsActive() && !meshes[1 - shown]->IsActive());
    }
}

}  // namespace
