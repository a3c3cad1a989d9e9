#include "driver/pilot.hpp"

#include "kits/car/car_controller.hpp"
#include "kits/car/vehicle_registry.hpp"

namespace {

constexpr float kSpacing = 0.25f;     ///< Metres between stations.
constexpr float kSearchReach = 4.0f;  ///< Metres to either side of a guess.
constexpr float kArcStep = 3.0f;      ///< Degrees.
constexpr float kHeadway = 0.1f;      ///< Metres.

constexpr float kHandbraking = 4.0f;  ///< Metres a second squared.

// Metres a second.
constexpr float kCreepSpeed = 0.8f;
constexpr float kBrakeMargin = 0.4f;
constexpr float kHandbrakeSpeed = 1.5f;  ///< Below this it stops on the handbrake, which never changes gear.

constexpr float kCreepDistance = 0.7f;   ///< Metres before a stop.
constexpr float kReactionTime = 0.2f;    ///< Seconds.
constexpr float kLeastLookAhead = 2.0f;  ///< Metres.
constexpr float kLookAheadTime = 0.45f;

// Around other cars, in metres.
constexpr float kLaneHalfWidth = 2.2f;    ///< Off the route, within which a car is in the way.
constexpr float kGap = 9.0f;              ///< Between middles, that it keeps to one ahead.
constexpr float kPassingSide = 4.5f;      ///< Its swing out to pass.
constexpr float kSlowCar = 0.6f;          ///< Of its cruising speed, below which it passes a car rather than following.
constexpr float kSwingRate = 3.0f;        ///< Metres a second, of its swing out and back.
constexpr float kOncomingSight = 120.0f;  ///< Beyond what it needs to stop, how far it looks down the other lane.
constexpr float kOncomingMargin = 1.0f;   ///< Wider than a lane, that it wants clear of oncoming cars to pass.
constexpr float kPassingGain = 5.0f;      ///< Metres a second, the least that it counts on closing on a car to pass.
constexpr float kStraightEnough = 8.0f;   ///< Degrees that the road may turn within a pass.
/// Metres beyond the gap that it keeps, within which a car that it has stopped behind is still one to pass.
constexpr float kQueueSlack = 2.0f;

Vec3 RightOf(const Vec3& direction) { return {direction.z, 0.0f, -direction.x}; }

Ref<CarController> PlayersCar() { return VehicleRegistry::Get().activePlayerVehicle; }

float SpeedOf(const CarController& car) { return car.speed / kKmhPerMetreASecond; }

float WheelbaseOf(const CarController& car) {
    return 2.0f * car.FrontLeftWheelCollider->GetTransform().LocalPosition().z;
}

}  // namespace

bool Pilot::Drive(const Leg& next) {
    Begin(next);
    Status status = Steer();
    for (; status == Status::Driving; status = Steer()) game.Step();
    ReleaseKeys();
    return status == Status::Arrived;
}

bool Pilot::Stop() {
    const bool stands = game.RunUntil([this] {
        const Ref<CarController> car = PlayersCar();
        if (!car) return true;
        leg.reverse = car->direction < 0;
        SetKey("A", false);
        SetKey("D", false);
        WorkPedals(*car, 0.0f);
        for (Key& key : keys) key.downFor += game.FrameSeconds();
        return car->speed == 0.0f;
    });
    ReleaseKeys();
    return stands;
}

void Pilot::Begin(const Leg& next) {
    leg = next;
    progress = furthest = secondsStuck = aside = 0.0f;
    isStopping = false;
    route.Clear();
    if (const auto car = PlayersCar()) LayRoute(Flatten(car->GetTransform().Position()));
}

Pilot::Status Pilot::Steer() {
    for (Key& key : keys) key.downFor += game.FrameSeconds();
    const Ref<CarController> car = PlayersCar();
    if (!car || route.IsEmpty()) return Status::Stuck;
    if (route.Count() == 1) return Status::Arrived;

    progress = Locate(Flatten(car->GetTransform().Position()), progress);
    const float left = RouteLength() - progress;
    if (!leg.stops && left <= 0.0f) return Status::Arrived;
    if (isStopping && car->speed == 0.0f) return Status::Arrived;

    secondsStuck += game.FrameSeconds();
    if (progress > furthest + kHeadway) {
        furthest = progress;
        secondsStuck = 0.0f;
    }
    if (secondsStuck > leg.patience) return Status::Stuck;

    const float speed = SpeedOf(*car);
    if (leg.stops && speed < kHandbrakeSpeed && left <= Square(speed) / (2.0f * kHandbraking)) isStopping = true;
    const int ahead = Clamp(RoundToInt((progress + speed * kReactionTime) / kSpacing), 0, route.Count() - 1);
    const float traffic = leg.watchesTraffic ? LookOut(*car) : kInfinity;
    WorkPedals(*car, isStopping ? 0.0f : std::min(route[ahead].speedLimit, traffic));
    WorkWheel(*car);
    return Status::Driving;
}

void Pilot::ReleaseKeys() {
    LetGo();
    while (std::ranges::any_of(keys, [](const Key& key) { return key.isDown; })) {
        game.Step();
        for (Key& key : keys) key.downFor += game.FrameSeconds();
        LetGo();
    }
}

bool Pilot::IsDown(std::string_view name) const { return std::ranges::find(keys, name, &Key::name)->isDown; }

void Pilot::LetGo() {
    for (const Key& key : keys) SetKey(key.name, false);
}

void Pilot::SetKey(std::string_view name, bool down) {
    Key& key = *std::ranges::find(keys, name, &Key::name);
    if (down == key.isDown || (!down && key.downFor < kShortestPress)) return;
    key.isDown = down;
    key.downFor = 0.0f;
    game.SetKey(name, down);
}

void Pilot::LayRoute(const Vec3& start) {
    List<Vec3> corners{start};
    for (const Vec3& point : leg.points) {
        if (Distance(Flatten(point), corners.Last()) > kSpacing) corners.Add(Flatten(point));
    }

    // On a racing line each corner moves out, so that the line runs along the outer edge of both streets, and its arc
    // is the one that touches the inner edges at the apex: 2 w / (1 - cos(turn / 2)) for a road of w to each side.
    List<float> radii;
    const List<Vec3> centres = corners;
    for (int i = 1; i + 1 < corners.Count(); ++i) {
        const Vec3 in = Normalize(centres[i] - centres[i - 1]);
        const Vec3 out = Normalize(centres[i + 1] - centres[i]);
        const float turn = SignedAngle(in, out);
        radii.Add(leg.cornerRadius);
        if (leg.roadWidth <= 0.0f || std::abs(turn) < 1.0f) continue;
        const float half = std::cos(std::abs(turn) * kDegToRad / 2.0f);
        radii.Last() = 2.0f * leg.roadWidth / (1.0f - half);
        corners[i] -= FromYaw(90.0f * Sign(turn)) * Normalize(in + out) * (leg.roadWidth / half);
    }

    const float cruise = leg.speed / kKmhPerMetreASecond;
    route.Add({start, cruise});
    for (int i = 1; i + 1 < corners.Count(); ++i) {
        const Vec3 in = corners[i] - corners[i - 1];
        const Vec3 out = corners[i + 1] - corners[i];
        const float turn = SignedAngle(in, out);
        const float cutPerRadius = std::tan(std::abs(turn) * kDegToRad / 2.0f);
        // A stretch between two corners is shared by their arcs.
        const float room =
            std::min(Length(in) * (i == 1 ? 1.0f : 0.5f), Length(out) * (i + 2 == corners.Count() ? 1.0f : 0.5f));
        const float radius = std::min(radii[i - 1], room / cutPerRadius);
        const Vec3 entry = corners[i] - Normalize(in) * (radius * cutPerRadius);
        const Vec3 center = entry + FromYaw(90.0f * Sign(turn)) * Normalize(in) * radius;

        // A slight kink is cut by the look-ahead, whatever arc is drawn into it.
        const float drivenRadius = std::max(radius, kLeastLookAhead / cutPerRadius);
        const float bendSpeed = std::min(cruise, std::sqrt(leg.grip * drivenRadius));
        AddStationsTo(entry, cruise);
        const int steps = CeilToInt(std::abs(turn) / kArcStep);
        for (int step = 1; step <= steps; ++step) {
            const float angle = turn * static_cast<float>(step) / static_cast<float>(steps);
            AddStationsTo(center + FromYaw(angle) * (entry - center), cruise);
            for (Station& station : route.Span().last(std::min(route.Count(), 2))) station.speedLimit = bendSpeed;
        }
    }
    AddStationsTo(corners.Last(), cruise);
    if (Distance(route.Last().position, corners.Last()) > kSpacing / 10.0f) route.Add({corners.Last(), cruise});
    if (leg.roadWidth > 0.0f) {
        for (Station& station : route) {
            float nearest = kInfinity;
            for (int i = 1; i < centres.Count(); ++i) {
                const Vec3 along = centres[i] - centres[i - 1];
                const float t = Clamp01(Dot(station.position - centres[i - 1], along) / LengthSquared(along));
                const Vec3 offset = station.position - (centres[i - 1] + along * t);
                if (Length(offset) < std::abs(nearest)) {
                    nearest = Length(offset) * (Dot(offset, RightOf(along)) < 0.0f ? -1.0f : 1.0f);
                }
            }
            station.offLine = nearest;
        }
    }

    for (int i = route.Count() - 1; i >= 0; --i) {
        const bool creeps = leg.stops && RouteLength() - static_cast<float>(i) * kSpacing <= kCreepDistance;
        float& limit = route[i].speedLimit;
        if (creeps) limit = std::min(limit, kCreepSpeed);
        if (i + 1 < route.Count()) {
            limit = std::min(limit, std::sqrt(Square(route[i + 1].speedLimit) + 2.0f * leg.braking * kSpacing));
        }
    }
}

void Pilot::AddStationsTo(const Vec3& end, float speedLimit) {
    while (Distance(route.Last().position, end) >= kSpacing) {
        route.Add({MoveTowards(route.Last().position, end, kSpacing), speedLimit});
    }
}

float Pilot::Locate(const Vec3& position, float guess) const {
    float nearest = guess;
    for (float along = guess - kSearchReach; along <= guess + kSearchReach; along += kSpacing) {
        if (Distance(PointAt(along), position) < Distance(PointAt(nearest), position)) nearest = along;
    }
    const Vec3 tangent = Normalize(PointAt(nearest + kSpacing) - PointAt(nearest - kSpacing));
    return nearest + Dot(position - PointAt(nearest), tangent);
}

Vec3 Pilot::PointAt(float distance) const {
    const int index = Clamp(FloorToInt(distance / kSpacing), 0, route.Count() - 2);
    const Vec3 from = route[index].position;
    return from + Normalize(route[index + 1].position - from) * (distance - static_cast<float>(index) * kSpacing);
}

float Pilot::RouteLength() const {
    if (route.Count() < 2) return 0.0f;
    const int last = route.Count() - 1;
    return static_cast<float>(last - 1) * kSpacing + Distance(route[last - 1].position, route[last].position);
}

float Pilot::LookOut(const CarController& car) {
    const float speed = SpeedOf(car);
    const float reach = kGap + Square(speed) / (2.0f * leg.braking) + speed * kReactionTime;
    const float slow = kSlowCar * leg.speed / kKmhPerMetreASecond;
    // On a racing line it keeps to the road: it swings no further than the road goes, to the side with more room,
    // unless the car to pass stands out to that side.
    const float offLine =
        leg.roadWidth > 0.0f ? route[Clamp(RoundToInt(progress / kSpacing), 0, route.Count() - 1)].offLine : 0.0f;
    const auto swingTo = [&](float side) {
        return leg.roadWidth > 0.0f ? Clamp(kPassingSide * side, offLine - leg.roadWidth, offLine + leg.roadWidth)
                                    : kPassingSide * side;
    };
    struct Ahead {
        float gap;    ///< Metres along the route.
        float right;  ///< Metres to the right of it.
        float pace;   ///< Metres a second along it; less than nothing coming the other way.
    };
    List<Ahead> ahead;
    const float sight = reach + kOncomingSight;
    for (const Ref<CarController>& other : VehicleRegistry::Get().allVehicles) {
        if (!other || other.Get() == &car || !other->Owner().IsActive()) continue;
        const Vec3 at = Flatten(other->GetTransform().Position());
        const float along =
            Locate(at, progress + Clamp(Distance(at, Flatten(car.GetTransform().Position())), 0.0f, sight));
        const float gap = along - progress;
        if (gap <= 0.0f || gap > sight) continue;
        const Vec3 tangent = Normalize(PointAt(along + kSpacing) - PointAt(along - kSpacing));
        ahead.Add({gap, Dot(at - PointAt(along), RightOf(tangent)), Dot(other->rigid->Velocity(), tangent)});
    }

    float passed = -1.0f;       ///< Metres ahead of the furthest slow car in its lane that it would pass, if any.
    float nearest = kInfinity;  ///< Metres ahead of the nearest of them,
    float standsOut = 0.0f;     ///< how far it stands to the right of the route,
    float itsPace = 0.0f;       ///< and its pace.
    for (const Ahead& other : ahead) {
        if (other.gap > reach + kQueueSlack || std::abs(other.right) >= kLaneHalfWidth || other.pace < 0.0f ||
            other.pace >= slow) {
            continue;
        }
        passed = std::max(passed, other.gap);
        if (other.gap < nearest) {
            nearest = other.gap;
            standsOut = other.right;
            itsPace = other.pace;
        }
    }
    const float roomier = swingTo(offLine >= 0.0f ? 1.0f : -1.0f);
    const float opposite = swingTo(offLine >= 0.0f ? -1.0f : 1.0f);
    const float swing = std::abs(standsOut + roomier) >= std::abs(standsOut + opposite) ? roomier : opposite;

    float most = kInfinity;
    for (const Ahead& other : ahead) {
        if (std::abs(other.right + aside) > kLaneHalfWidth) continue;
        // One coming the other way closes the gap from its side too.
        const float closing = std::max(-other.pace, 0.0f) * (speed / leg.braking + kReactionTime);
        if (other.gap - closing > reach) continue;
        most = std::min(most, std::sqrt(Square(std::max(other.pace, 0.0f)) +
                                        2.0f * leg.braking * std::max(other.gap - closing - kGap, 0.0f)));
    }
    bool passes = passed >= 0.0f;
    const float passEnd = passed + kGap;
    // Only where the road runs straight on for as far as it looks: in a bend the line already uses the road's width.
    const Vec3 heading = Normalize(PointAt(progress + kSpacing) - PointAt(progress - kSpacing));
    for (float along = progress; passes && along <= progress + std::min(passEnd, reach); along += kSpacing) {
        const Vec3 tangent = Normalize(PointAt(along + kSpacing) - PointAt(along - kSpacing));
        passes = std::abs(SignedAngle(heading, tangent)) < kStraightEnough;
    }
    // And only while the side that it swings to is clear of the cars coming the other way for as long as the pass
    // takes: as a driver looks down the other lane before pulling out.
    const float passTime = passEnd / std::max(speed - itsPace, kPassingGain);
    for (const Ahead& other : ahead) {
        if (!passes) break;
        if (std::abs(other.right + swing) > kLaneHalfWidth + kOncomingMargin || other.pace >= 0.0f) continue;
        passes = other.gap + other.pace * passTime > passEnd + kGap;
    }
    aside = MoveTowards(aside, passes ? swing : 0.0f, kSwingRate * game.FrameSeconds());
    return most;
}

// Pure pursuit: the wheels are turned so that the rear axle's circle passes through a point further along the route.
void Pilot::WorkWheel(const CarController& car) {
    const Transform& body = car.GetTransform();
    const float wheelbase = WheelbaseOf(car);
    const Vec3 axle = Flatten(body.TransformPoint(-kForward * wheelbase / 2.0f));
    const float lookAhead = std::max(kLeastLookAhead, SpeedOf(car) * kLookAheadTime);
    const float along = Locate(axle, progress) + lookAhead;
    const Vec3 tangent = Normalize(PointAt(along + kSpacing) - PointAt(along - kSpacing));
    const Vec3 aim = body.InverseTransformDirection(PointAt(along) - RightOf(tangent) * aside - axle);

    const bool isBehind = leg.reverse ? aim.z > 0.0f : aim.z < 0.0f;
    const float wanted =
        isBehind ? 90.0f * Sign(aim.x) : std::atan(2.0f * wheelbase * aim.x / LengthSquared(aim)) * kRadToDeg;
    // The wheels come back much faster than they go, so a key is held for whichever of the next frame's angles,
    // with it down or up, comes nearer to the wanted one.
    const float pressed = IsDown("D") ? 1.0f : (IsDown("A") ? -1.0f : 0.0f);
    const float moved = (car.steerAngle - lastSteer) * (pressed != 0.0f ? pressed : Sign(lastSteer));
    if (pressed != 0.0f && moved > 0.0f) steerRise = moved;
    if (pressed == 0.0f && moved < 0.0f && std::abs(lastSteer) > steerFall) steerFall = -moved;
    lastSteer = car.steerAngle;
    const float side = Sign(wanted);
    const float turned = car.steerAngle * side;
    const bool holds = std::abs(turned + steerRise - std::abs(wanted)) <
                       std::abs(std::max(turned - steerFall, 0.0f) - std::abs(wanted));
    SetKey("D", holds && side > 0.0f);
    SetKey("A", holds && side < 0.0f);
}

void Pilot::WorkPedals(const CarController& car, float wanted) {
    const float speed = car.SpeedLocalVector.z / kKmhPerMetreASecond * (leg.reverse ? -1.0f : 1.0f);
    const bool holds = wanted == 0.0f && speed < kHandbrakeSpeed;
    SetKey(leg.reverse ? "S" : "W", !holds && speed < wanted);
    SetKey(leg.reverse ? "W" : "S", !holds && speed > wanted + kBrakeMargin);
    SetKey("Space", holds);
}
