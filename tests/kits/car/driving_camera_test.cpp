/*
 * Drives a car by keys and checks where the camera rig stands, what it shows and when it is
 * switched off. Follow positions are compared in the car's own space, while Sees asks whether a
 * point falls inside the picture.
 */
#include "kits/car/driving_camera.hpp"

#include "engine/render/camera.hpp"
#include "kits/car/car_rig.hpp"
#include "kits/car/vehicle_registry.hpp"

namespace {

class DrivingCameraTest : public CarRig {
protected:
    Vec3 Eye() const { return rig.GetTransform().Position(); }
    Vec3 EyeFromCar() const { return car->GetTransform().InverseTransformPoint(Eye()); }
    bool Sees(const Vec3& point) const {
        const Vec3 seen = rig.camera->WorldToViewport(point);
        // In front of the camera and at least 5 % of the picture away from its edges.
        return seen.z > 0.0f && Rect{Vec2(0.05f), Vec2(0.95f)}.Contains(Vec2(seen));
    }

    DrivingCamera& rig = DrivingCamera::AddTo(SceneObject::Create("DrivingCamera"));
};

TEST_F(DrivingCameraTest, FollowsAlikeAtAnyFrameRateAndStaysCalmWithNegativeDamping) {
    rig.TPSRotationDamping = -3.0f;
    std::vector<Vec3> places;
    for (const float rate : {30.0f, 120.0f}) {
        frameRate = rate;
        TakeCar({.maxspeed = 60.0f});
        Hold({"W"}, 6.0f);
        Hold({"W", "D"});
        Watch(3.0f, [&] { ASSERT_TRUE(Sees(Position())); });
        places.push_back(EyeFromCar());
        Hold({"W"}, 3.0f);
        EXPECT_THAT(EyeFromCar(), IsNear({0, rig.TPSHeight, -rig.TPSDistance}, 0.25f));
    }
    // Both rounds run the same manoeuvre, at 30 and at 120 frames a second, and must leave the eye
    // in nearly the same place.
    EXPECT_THAT(places[0], IsNear(places[1], 0.1f));
}

TEST_F(DrivingCameraTest, ReadsItsFieldsLiveLeavesItsChildAloneAndIsOffWithoutACar) {
    TakeCar();
    EXPECT_EQ(VehicleRegistry::Get().activeMainCamera, rig.camera);
    rig.camera->GetTransform().SetLocalPosition(kUp * 0.1f);
    const Vec3 before = EyeFromCar();
    rig.TPSDistance += 2.0f;
    rig.TPSHeight += 1.0f;
    rig.TPSMinimumFOV = 75.0f;
    Step();
    // One frame is enough: 2 m more distance and 1 m more height must show up undamped.
    EXPECT_THAT(EyeFromCar() - before, IsNear({0, 1, -2}, 0.01f));
    EXPECT_NEAR(rig.camera->fieldOfView, 75.0f, 0.01f);
    EXPECT_THAT(rig.camera->GetTransform().LocalPosition(), IsNear(kUp * 0.1f));

    VehicleRegistry::Get().activePlayerVehicle = nullptr;
    Step();
    EXPECT_FALSE(rig.camera->IsEnabled());
}

TEST_F(DrivingCameraTest, ShowsTheWayBackAndNeverEntersAWall) {
    TakeCar({.handling = {.reverseSpeed = 6.0f}});
    Hold({"S"}, 2.5f);
    EXPECT_TRUE(Sees(Flatten(Position()) - kForward * 4.0f));
    EXPECT_TRUE(Sees(Position()));

    car->handling.reverseSpeed = 35.0f;
    Run(4.5f);
    EXPECT_TRUE(Sees(Position() - kForward * 50.0f));

    TakeCar({.handling = {.reverseSpeed = 8.0f}});
    Block({0, 10, -11}, {50, 20, 2});
    Hold({"S"});
    // The wall is 2 m thick around z = -11, so its face is at -10 and the eye must keep 0.25 m
    // clear of it.
    Watch(6.0f, [&] { ASSERT_GT(Eye().z, -9.75f); });
    EXPECT_LT(Position().z, -7.9f);
    EXPECT_GT(Eye().y, 2.0f);
}

}  // namespace
