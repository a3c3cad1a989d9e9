/*
 * Implements the steps of a mission. PreExecute subscribes to events and shows the text; a
 * handler, or a check that Execute makes in each frame, then sets HasFinish and calls
 * HandleCondition, which drops the subscriptions before it tells CommandManager that the step has
 * ended. The static spawnCar links one step to the next: walking back sets it, and getting in or
 * driving clears it.
 */
#include "game/modes/missions/commands.hpp"

#include "game/modes/entering/teleport_point.hpp"
#include "game/modes/missions/command_manager.hpp"
#include "game/modes/parking/car_id.hpp"
#include "game/modes/parking/park_spot.hpp"
#include "game/modes/spawning/car_spawner.hpp"
#include "game/services/ads/max_ads_manager.hpp"
#include "game/vehicle/sound/sounds_manager.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/car/enter_exit.hpp"

namespace {

constexpr char kGetIn[] = "Get In The Car";
constexpr char kDrive[] = "Drive The Car To The Parking";
constexpr char kPark[] = "Park The Car In Green Spot";
constexpr char kParkFacing[] = "Park The Car In Green Spot Depending On Arrows Direction";
constexpr char kExit[] = "Exit From The Car";
/// In a parking level the car is scored as it stands: stepping out would undo the parking.
constexpr char kHold[] = "Hold The Car In The Spot";
constexpr char kWalkBack[] = "Go To Back Of The Hotel";

// False as well when the scene has no ParkEntered.
bool AwaitedCarInside() {
    const Ref<ParkEntered> area = ParkEntered::Instance();
    return area && area->entered();
}

}  // namespace

// The base.

void CommandBase::HandleCondition() {
    // Subscriptions go first, so nothing that the manager does in reply can set off this run's
    // handlers.
    DropSubscriptions();
    CommandManager::Instance()->OnCommandFinished(*this);
}

void CommandBase::DropSubscriptions() {
    subscriptions.clear();
    // A handler remembers the count it was made under: one from run 0 finds 1 here and returns
    // without acting, even if its event is being delivered right now.
    ++runs;
}

// HasFinish is set first, since HandleCondition hands the step over with its outcome. That call is
// virtual, so a step's own ending runs for both outcomes; only the sound is kept for a step that
// is done.
void CommandBase::Finish(bool done) {
    HasFinish = done;
    if (done) SoundsManager::OnFinishTask.Raise();
    HandleCondition();
}

void CommandBase::SetText(const std::string& text) { CommandManager::ChangeText(text); }

bool CommandBase::PlayerInCar() { return DriverSeat::Get().activePlayerInCar; }

// Getting in.

void GetInTheCarCommand::PreExecute() {
    nameOfTheMission = kGetIn;
    // The subscriptions come before the raises below, because an answer given inside the raise
    // would otherwise be missed.
    Subscribe(EnterExitCharacter::OnVehicleEntered, [this](EnterExitCharacter&, EnterableVehicle& vehicle) {
        const Ref<CarId> id = vehicle.Get<CarId>();
        // A vehicle without a CarId counts as -1.
        carIDPlayerEntered = id ? id->carID : -1;
        if (carIDPlayerEntered == carIDToGetIN) Finish(true);
    });
    Subscribe(CarSpawner::NameOfTheCar, [this](const std::string& name, int id) {
        if (*spawnCar) TakeTarget(name, id);
    });
    // Only the first answer counts, as TakeTarget clears takeID. PreExecute does not set it again,
    // so a step that runs twice keeps its car unless spawnCar asks for a new one.
    Subscribe(CarSpawner::OldInfoOfTheCar, [this](const std::string& name, int id) {
        if (takeID) TakeTarget(name, id);
    });
    HasFinish = false;
    if (*spawnCar) {
        // The spawner names the new car inside this call, while the flag still says that it is new.
        SpawnCar.Raise(nullptr);
        *spawnCar = false;
    } else {
        GetOldName.Raise();
    }
    SetText(nameOfTheMission);
    // This comes last because Finish drops the subscriptions made above and passes control to the
    // manager.
    if (PlayerInCar()) Finish(false);
}

void GetInTheCarCommand::TakeTarget(const std::string& name, int id) {
    nameOfTheCarToGetIN = name;
    carIDToGetIN = id;
    takeID = false;
}

void GetInTheCarCommand::Execute() {
    // By the level's own list: the registry's also holds the traffic, whose cars come and go.
    const Ref<CarSpawner> spawner = CarSpawner::Instance();
    // The car's id is also its index in the spawner's list, so an id outside the list, or an empty
    // entry, unlocks nothing.
    if (spawner && spawner->allCarsInLevel.HasIndex(carIDToGetIN)) {
        if (const Ref<CarController> car = spawner->allCarsInLevel[carIDToGetIN]) car->canEnter = true;
    }
}

// Driving to the car park.

void DriveCarToParkPlaceCommand::PreExecute() {
    nameOfTheMission = kDrive;
    Subscribe(ParkEntered::Entered, [this](bool inside) {
        if (inside) Finish(true);
    });
    // Stepping out undoes the step. With spawnCar cleared, the next get-in step asks for the last
    // car again.
    Subscribe(EnterExitCharacter::OnVehicleExited, [this] {
        *GetInTheCarCommand::spawnCar = false;
        Finish(false);
    });
    *GetInTheCarCommand::spawnCar = false;
    HasFinish = false;
    SetText(nameOfTheMission);
    OnCarParkingCommandStart.Raise();
}

void DriveCarToParkPlaceCommand::Execute() {
    CameraBlendGettingInCar.Raise();
    // Catches a car that was inside before the step subscribed, for which Entered may not be
    // raised again.
    if (AwaitedCarInside()) {
        HasFinish = true;
        HandleCondition();
    }
}

// Raised whether the car arrived or the driver got out, so the route guide takes its arrows away
// in both cases.
void DriveCarToParkPlaceCommand::HandleCondition() {
    DropSubscriptions();
    OnCarParkedFinishCommand.Raise();
    CommandManager::Instance()->OnCommandFinished(*this);
}

// Parking.

std::string ParkTheCarCommand::ParkText() { return *ParkSpotsManager::isTheParkDependsOnDir ? kParkFacing : kPark; }

bool ParkTheCarCommand::CanEnter() { return PlayerInCar() && AwaitedCarInside(); }

void ParkTheCarCommand::PreExecute() {
    isItParked = false;
    HasFinish = false;
    nameOfTheMission = ParkText();
    SetText(nameOfTheMission);
    Subscribe(EnterExitCharacter::OnVehicleExited, [this] {
        if (!isItParked) Finish(false);
    });
    // Stepping out before the car is parked, or leaving the area, undoes the step.
    Subscribe(ParkEntered::Entered, [this](bool inside) {
        if (!inside) Finish(false);
    });
    // A report of false only clears the flag, and the step goes on.
    Subscribe(ParkSpot::onParkStateChange, [this](bool parked) {
        isItParked = parked;
        if (parked) Finish(true);
    });
    // Changes the text only; the step ends through onParkStateChange.
    Subscribe(ParkSpot::ChangeToParked, [] {
        const Ref<ParkSpotsManager> spots = ParkSpotsManager::Instance();
        CommandManager::ChangeText(spots && spots->withOutCharacter ? kHold : kExit);
    });
    Subscribe(ParkSpot::ChangeToNotParked, [] { CommandManager::ChangeText(ParkText()); });
}

// Walking back.

bool GoToBackOfTheHotelCommand::CanEnter() {
    const Ref<EnterExitCharacter> driver = DriverSeat::Get().activePlayer;
    // With no active player at all, the step may start too.
    return !driver || !driver->inVehicle;
}

void GoToBackOfTheHotelCommand::PreExecute() {
    nameOfTheMission = kWalkBack;
    HasFinish = false;
    SetText(nameOfTheMission);
    canEnter = true;
    enteredTeleport = false;
    Subscribe(EnterExitCharacter::OnVehicleEntered, [this] { Finish(false); });
    ActiveTeleport.Raise(true);
}

void GoToBackOfTheHotelCommand::Execute() {
    CameraBlendGoToBackOfHotel.Raise();
    const Ref<TeleportPoint> door = TeleportPoint::Instance();
    if (!door || !door->enteredTheTeleport) return;
    // All of this happens before HandleCondition passes control on, so whatever the manager runs
    // next finds spawnCar set and the area already reset.
    enteredTeleport = true;
    *GetInTheCarCommand::spawnCar = true;
    SoundsManager::OnFinishTask.Raise();
    if (const Ref<ParkEntered> area = ParkEntered::Instance()) area->OnReset();
    if (MaxAdsManager::instance) MaxAdsManager::instance->ShowIntrestitialAds();
    HasFinish = true;
    HandleCondition();
}

void GoToBackOfTheHotelCommand::HandleCondition() {
    DropSubscriptions();
    ActiveTeleport.Raise(false);
    // If the flag stayed set, the next run of this step would end in its first frame.
    if (const Ref<TeleportPoint> door = TeleportPoint::Instance()) door->enteredTheTeleport = false;
    CommandManager::Instance()->OnCommandFinished(*this);
}

// Clears the door's flag for the same reason as HandleCondition, but reports no end to the
// manager.
void GoToBackOfTheHotelCommand::RemoveListeners() {
    DropSubscriptions();
    if (const Ref<TeleportPoint> door = TeleportPoint::Instance()) door->enteredTheTeleport = false;
}
