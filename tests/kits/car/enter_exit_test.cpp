/*
 * Checks how a character gets into and out of cars, by the seat's buttons or by direct calls. The
 * fixture parks a car with its engine off, sets a driver beside it and logs the entered and exited
 * events with the state that a listener sees at that moment. The tests compare this log with what
 * the character, the car and the registry then show.
 */
#include "kits/car/enter_exit.hpp"

#include "kits/car/car_rig.hpp"
#include "kits/car/vehicle_registry.hpp"

using testing::ElementsAre;

namespace {

class EnterExit : public CarRig {
protected:
    EnterExit() {
        const auto note = [this](const char* what) {
            return [this, what](EnterExitCharacter& who, EnterableVehicle& which) {
                // Read inside the event, so the log shows whether the seat, the character and the
                // registry are already up to date when listeners run.
                const bool isPlayers = VehicleRegistry::Get().activePlayerVehicle == which.Car();
                heard.push_back(fmt::format("{} {} {} {}", what, DriverSeat::Get().activePlayerInCar,
                                            static_cast<bool>(who.inVehicle), isPlayers));
            };
        };
        Keep(EnterExitCharacter::OnVehicleEntered.Subscribe(note("entered")));
        Keep(EnterExitCharacter::OnVehicleExited.Subscribe(note("exited")));

        car = Park({});
        car->StopEngine();
        vehicle = car->Owner().Add<EnterableVehicle>();
        driver = Spawn<EnterExitCharacter>([](EnterExitCharacter& character) {
            character.GetTransform().SetPosition({-2, 0, 0});
            character.Owner().Add<CapsuleCollider>(0.3f, 1.8f).center = kUp * 0.9f;
            character.Owner().Add<RigidBody>().isKinematic = true;
            character.hiddenWhileDriving = {character.Owner().AddChild("Model")};
        });
    }

    std::vector<std::string> heard;
    Ref<EnterableVehicle> vehicle;
    Ref<EnterExitCharacter> driver;
};

TEST_F(EnterExit, TheButtonsGetInAndOutOnlyWhenTheyMay) {
    std::optional<bool> mayExit;
    const Subscription hearingShowExitButton =
        EnterableVehicle::ShowExitButton.Subscribe([&](bool shown) { mayExit = shown; });
    // Getting out on foot, or entering before canEnter is set, must do nothing.
    driver->GetOut();
    driver->targetVehicle = vehicle;
    DriverSeat::Enter();
    Run(0.2f);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(mayExit.has_value());

    car->canEnter = true;
    DriverSeat::Enter();
    Hold({"W"}, 2.0f);
    // The car is still rolling, so this exit is refused and reported as false; after 3 s of
    // handbrake the same call works.
    DriverSeat::Exit();
    EXPECT_EQ(mayExit, false);
    EXPECT_FALSE(driver->hiddenWhileDriving[0]->IsActive());
    EXPECT_THAT(driver->GetTransform().Position(), IsNear(Position()));

    Hold({"Space"}, 3.0f);
    EXPECT_EQ(mayExit, true);
    DriverSeat::Exit();
    const Vec3 parkedAt = Position();
    Hold({"W"}, 1.0f);
    EXPECT_THAT(heard, ElementsAre("entered true true true", "exited false false false"));
    EXPECT_THAT(Position(), IsNear(parkedAt, 0.002f));
    EXPECT_THAT(driver->GetTransform().Position(), IsNear({parkedAt.x - 1.33f, 0, parkedAt.z}, 0.03f));
    EXPECT_TRUE(driver->hiddenWhileDriving[0]->IsActive());
}

TEST_F(EnterExit, ADriverWhoStartsSeatedIsAnnouncedOnceAndLeavesByTheFreeSide) {
    // The wall fills x = -1.5 to -1.3, across the usual exit 1.33 m to the left, so the driver
    // must come out on the right.
    Block({-1.4f, 1, 0}, {0.2f, 2, 8});
    driver->playerStartsAsInVehicle = true;
    driver->inVehicle = vehicle;
    Step();
    driver->GetIn(*vehicle);
    EXPECT_THAT(heard, ElementsAre("entered true true true"));
    driver->GetOut();
    EXPECT_GT(driver->GetTransform().Position().x, 1.0f);
}

TEST_F(EnterExit, ChangingCarsLeavesTheFirstAndALostCarFreesTheDriver) {
    int changes = 0;
    const Subscription hearingVehicleChanged = VehicleRegistry::OnVehicleChanged.Subscribe([&] { ++changes; });
    CarController& second = Park({}, {10, 0, 0});
    driver->GetIn(*vehicle);
    driver->GetIn(second.Owner().Add<EnterableVehicle>());
    // Entered, exited and entered again: changing cars first leaves the old one.
    EXPECT_EQ(heard.size(), 3U);
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(car->canControl);

    Destroy(second.Owner());
    Step();
    EXPECT_EQ(VehicleRegistry::Get().allVehicles.Count(), 1);
    // The car is gone by now, yet getting out must still clear the seat and leave the collider
    // enabled.
    driver->GetOut();
    EXPECT_FALSE(DriverSeat::Get().activePlayerInCar);
    EXPECT_TRUE(driver->Get<Collider>()->IsEnabled());
}

}  // namespace
