#include "kits/car/drivetrain_internal.hpp"

namespace {

constexpr float kRadiansASecondPerRpm = 2.0f * kPi / 60.0f;

constexpr float kRevsAtTopSpeed = 0.94f;  ///< Share of the red line.
constexpr float kGearSpread = 0.82f;      ///< Below 1, the upper gears lie closer together.
constexpr float kLazyUpshift = 0.5f;      ///< Shares of the red line, without load and with full load.
constexpr float kEagerUpshift = 0.95f;
constexpr float kDownshiftMargin = 0.16f;
constexpr float kLeastTimeInGear = 0.5f;  ///< Seconds.
constexpr float kLoadMemoryRate = 2.5f;

constexpr float kTorqueLostAtIdle = 0.35f;
constexpr float kTorqueLostAtRedLine = 0.2f;
constexpr float kLaunchRevs = 0.35f;  ///< Share of the range that a slipping clutch allows at full throttle.
constexpr float kFreeRevs = 0.85f;    ///< The same while the brakes hold the car.
constexpr float kRevRate = 14.0f;
constexpr float kFreeRevRate = 5.0f;

constexpr float kReverseAcceleration = 3.5f;  ///< m/s².
constexpr float kLimiterRate = 3.0f;          ///< m/s² allowed for each m/s below the limit.
constexpr float kDragFactor = 0.4f;           ///< Newtons per (m/s)².
/// Of the push at top speed. The air takes no more, so that any engine reaches any limit.
constexpr float kMostDragShare = 0.35f;

}  // namespace

void Drivetrain::InitGears() {
    gearedFor = std::max(car.maxspeed, 1.0f);
    const int count = std::max(car.totalGears, 1);
    const float topSpeed = gearedFor / kKmhPerMetreASecond / kRevsAtTopSpeed;
    gearSpeeds.clear();
    for (int gear = 1; gear <= count; ++gear) {
        gearSpeeds.push_back(topSpeed * std::pow(static_cast<float>(gear) / static_cast<float>(count), kGearSpread));
    }
    car.currentGear = std::min(car.currentGear, count - 1);
}

void Drivetrain::ChangeGear(int gear) {
    if (gearSpeeds.empty()) InitGears();
    const int direction = gear < 0 ? -1 : 1;
    const int wanted = Clamp(gear, 0, static_cast<int>(gearSpeeds.size()) - 1);
    if (direction == car.direction && wanted == car.currentGear) return;
    // Only an upshift breaks the drive: a bot lets go of its brake while the gear changes.
    car.changingGear = wanted > car.currentGear;
    car.direction = direction;
    car.currentGear = wanted;
    timeInGear = 0.0f;
}

void Drivetrain::Reset() {
    ChangeGear(0);
    car.changingGear = false;
    car.cutGas = false;
    recentLoad = 0.0f;
}

float Drivetrain::Step(float throttle, float roadSpeed, float rimSpeed, float speedLimit, float seconds) {
    if (car.maxspeed > gearedFor) InitGears();
    Shift(roadSpeed, seconds);
    Rev(throttle, rimSpeed, seconds);

    const float mass = car.rigid->mass;
    float available = std::min(FullPush(car.currentGear, car.engineRPM),
                               mass * (car.direction > 0 ? car.handling.maxAcceleration : kReverseAcceleration));
    if (car.IsBoosting()) available *= Lerp(1.0f, car.handling.boostGain, car.boostInput);
    const float allowed = std::max(AirDrag(roadSpeed) + mass * kLimiterRate * (speedLimit - roadSpeed), 0.0f);
    const float push = car.engineRunning && !car.cutGas ? std::min(available * throttle, allowed) : 0.0f;

    const float load = available > 0.0f ? push / available : 0.0f;
    recentLoad = Lerp(recentLoad, load, DampFactor(kLoadMemoryRate, seconds));
    car.engineLoad = car.changingGear ? 0.0f : load;
    return car.changingGear ? 0.0f : push;
}

float Drivetrain::AirDrag(float speed) const {
    const int topGear = static_cast<int>(gearSpeeds.size()) - 1;
    const float mostDrag = kMostDragShare * FullPush(topGear, car.maxEngineRPM * kRevsAtTopSpeed);
    return std::min(kDragFactor, mostDrag / Square(gearedFor / kKmhPerMetreASecond)) * Square(speed);
}

float Drivetrain::TopSpeedIn(int gear) const {
    return car.direction > 0 ? gearSpeeds[gear] : car.handling.reverseSpeed / kKmhPerMetreASecond / kEagerUpshift;
}

float Drivetrain::TorqueAt(float rpm) const {
    const float peak = Clamp(car.maxEngineTorqueAtRPM, car.minEngineRPM, car.maxEngineRPM);
    const float lost = kTorqueLostAtIdle * Square(InverseLerp(peak, car.minEngineRPM, rpm)) +
                       kTorqueLostAtRedLine * Square(InverseLerp(peak, car.maxEngineRPM, rpm));
    return std::max(car.maxEngineTorque, 0.0f) * (1.0f - lost);
}

float Drivetrain::FullPush(int gear, float rpm) const {
    const float radiansAMetre = car.maxEngineRPM * kRadiansASecondPerRpm / TopSpeedIn(gear);
    return TorqueAt(rpm) * radiansAMetre * car.handling.drivelineGain;
}

void Drivetrain::Shift(float roadSpeed, float seconds) {
    timeInGear += seconds;
    if (timeInGear >= car.handling.shiftTime) car.changingGear = false;
    if (car.semiAutomaticGear || car.direction < 0 || car.changingGear) return;

    const int gear = car.currentGear;
    const float upshift = Lerp(kLazyUpshift, kEagerUpshift, recentLoad);
    const bool isSettled = timeInGear >= kLeastTimeInGear;
    if (roadSpeed > TopSpeedIn(gear) * (isSettled ? upshift : kEagerUpshift)) {
        ChangeGear(gear + 1);
    } else if (gear > 0 &&
               roadSpeed < TopSpeedIn(gear - 1) * ((isSettled ? upshift : kLazyUpshift) - kDownshiftMargin)) {
        ChangeGear(gear - 1);
    }
}

void Drivetrain::Rev(float throttle, float rimSpeed, float seconds) {
    const float geared = car.maxEngineRPM * std::max(rimSpeed, 0.0f) / TopSpeedIn(car.currentGear);
    // The brakes take the throttle away from the wheels, but the driver still hears it.
    const bool isRevvingFree = throttle < Clamp01(car.throttleInput) && !car.externalController;
    const float slipping = Lerp(car.minEngineRPM, car.maxEngineRPM,
                                isRevvingFree ? kFreeRevs * car.throttleInput : kLaunchRevs * throttle);
    const float wanted = car.engineRunning ? std::min(std::max(geared, slipping), car.maxEngineRPM) : 0.0f;
    car.engineRPM = Lerp(car.engineRPM, wanted, DampFactor(geared > slipping ? kRevRate : kFreeRevRate, seconds));
    car.cutGas = car.semiAutomaticGear && geared > car.maxEngineRPM;
}
