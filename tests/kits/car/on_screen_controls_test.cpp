/*
 * Presses on-screen pedals, arrows and a steering wheel with injected fingers and checks that the
 * car reacts as it does to keys. The fixture builds the controls on a canvas at fixed places
 * before it takes a car; the tests aim at a control through MiddleOf, then move or lift fingers
 * between runs.
 */
#include "kits/car/on_screen_controls.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/graphic.hpp"
#include "engine/input/inject.hpp"
#include "kits/car/car_rig.hpp"
#include "kits/car/car_settings.hpp"

namespace {

class OnScreenControls : public CarRig {
protected:
    OnScreenControls() {
        Build([&] {
            canvas.Add<Canvas>();
            auto& view = canvas.Add<TouchSchemeView>();
            view.arrows = canvas.AddChild("Arrows");
            left = Area(*view.arrows, 200).Add<DrivingButton>(DrivingControl::SteerLeft);
            right = Area(*view.arrows, 520).Add<DrivingButton>(DrivingControl::SteerRight);
            // Spans x = 150 to 450 and so overlaps the arrows; the two belong to different touch
            // schemes.
            view.wheel = Area(canvas, 300);
            wheel = view.wheel->Add<OnScreenWheel>();
            brake = Area(canvas, 1300).Add<DrivingButton>(DrivingControl::Brake);
            throttle = Area(canvas, 1700).Add<DrivingButton>(DrivingControl::Throttle);
        });
        TakeCar();
    }

    static SceneObject& Area(SceneObject& parent, float x) {
        SceneObject& area = parent.AddChild("Control");
        area.Add<UiRect>().Pin({}, {x - 150.0f, 50.0f}, Vec2(300.0f));
        area.Add<Image>();
        return area;
    }
    static Vec2 MiddleOf(const Component& control) {
        return control.Get<UiRect>()->Placement().ScreenBounds().Center();
    }

    SceneObject& canvas = SceneObject::Create("Canvas");
    Ref<DrivingButton> left;
    Ref<DrivingButton> right;
    Ref<DrivingButton> brake;
    Ref<DrivingButton> throttle;
    Ref<OnScreenWheel> wheel;
};

TEST_F(OnScreenControls, TwoFingersOnTheArrowsDriveJustAsTheKeysDo) {
    Hold({"W", "D"}, 2.0f);
    // The button follows the key too, though no finger touches it.
    EXPECT_TRUE(throttle->IsDown());
    const Vec3 byKeys = Position();

    TakeCar();
    inject::FingerDown(0, MiddleOf(*throttle));
    inject::FingerDown(1, MiddleOf(*right));
    Run(2.0f);
    EXPECT_GT(Position().x, 1.0f);
    EXPECT_THAT(Position(), IsNear(byKeys, 0.2f));

    // Slid onto the other arrow, a finger switches sides. The one on the throttle ends 400 units
    // above the middle of a pedal 300 high and must still keep it down.
    inject::FingerMove(1, MiddleOf(*left));
    inject::FingerMove(0, MiddleOf(*throttle) + Vec2(0, 400));
    Run(0.6f);
    EXPECT_EQ(car->steerInput, -1.0f);
    EXPECT_EQ(car->throttleInput, 1.0f);

    inject::FingerUp(1, {});
    inject::FingerMove(0, MiddleOf(*brake));
    Run(2.5f);
    EXPECT_EQ(car->steerInput, 0.0f);
    EXPECT_LT(car->SpeedLocalVector.z, -3.0f);
}

TEST_F(OnScreenControls, TheWheelSteersByItsTurnWhileAnotherFingerAccelerates) {
    CarSettings::Get().touchScheme = TouchScheme::SteeringWheel;
    Step();
    EXPECT_FALSE(left->IsActiveAndEnabled());
    const auto onRim = [&](float degrees) {
        return MiddleOf(*wheel) + 80.0f * Vec2(std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad));
    };
    inject::FingerDown(0, MiddleOf(*throttle));
    inject::FingerDown(1, onRim(-20.0f));
    // The finger goes from -20 to 30 degrees; this turn of 50 degrees, not the final angle, gives
    // the steering input of 0.5.
    for (const float degrees : {-20.0f, 5.0f, 30.0f}) {
        inject::FingerMove(1, onRim(degrees));
        Step(2);
    }
    Run(1.5f);
    EXPECT_NEAR(car->steerInput, 0.5f, 0.01f);
    EXPECT_GT(YawRate(), 10.0f);

    inject::FingerUp(1, {});
    Run(0.3f);
    EXPECT_EQ(car->steerInput, 0.0f);
    EXPECT_EQ(car->throttleInput, 1.0f);
}

TEST_F(OnScreenControls, APedalThatIsHiddenUnderAFingerDoesNotStick) {
    inject::FingerDown(0, MiddleOf(*throttle));
    Run(0.5f);
    canvas.SetActive(false);
    Step();
    // The finger lifts while the pedal is hidden; shown again, the pedal must not still count as
    // pressed.
    inject::FingerUp(0, {});
    Step();
    canvas.SetActive(true);
    Run(0.3f);
    EXPECT_EQ(car->throttleInput, 0.0f);
}

}  // namespace
