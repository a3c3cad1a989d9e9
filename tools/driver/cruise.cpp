#include "driver/cruise.hpp"

#include "art/city/plan/city_layout.hpp"
#include "driver/driver.hpp"
#include "engine/physics/rigid_body.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/car/chassis.hpp"

namespace {

constexpr float kAcceleration = 3.0f;  ///< Metres a second squared.
constexpr float kBraking = 4.0f;
constexpr float kTurning = 4.0f;  ///< Metres over which it turns at a corner.

}  // namespace

List<Vec3> Cruise::BenchmarkLoop(const CityLayout& layout) {
    using city::RightOf;
    List<Vec3> corners = layout.benchmarkRoute;
    corners.Add(corners.First());
    List<Vec3> lane;
    for (int i = 0; i + 1 < corners.Count(); ++i) {
        const Vec3 in = Normalize(corners[i] - corners[i == 0 ? corners.Count() - 2 : i - 1]);
        const Vec3 out = Normalize(corners[i + 1] - corners[i]);
        // Where the two lanes meet: a mitre of the two offsets.
        const float mitre = city::kLaneOffset / (1.0f + Dot(RightOf(in), RightOf(out)));
        lane.Add(corners[i] + (RightOf(in) + RightOf(out)) * mitre);
    }
    lane.Add(lane.First());
    return lane;
}

Cruise::Cruise(Driver& driver, CarController& car, List<Vec3> points)
    : game(driver), car(car), loop(std::move(points)) {
    for (int i = 1; i < loop.Count(); ++i) length += Distance(loop[i - 1], loop[i]);
}

void Cruise::Run(float seconds, const std::function<float()>& freeRoad, const std::function<void()>& afterFrame) {
    const float delta = game.FrameSeconds();
    for (float elapsed = 0.0f; elapsed < seconds; elapsed += delta) {
        if (Time::Scale() == 0.0f && game.ReadScreen().HasButton("CloseAd")) game.Tap("CloseAd");
        // The speed from which it stops in the free road, braking gently.
        const float limit = std::sqrt(2.0f * kBraking * freeRoad());
        speed = std::min({speed + kAcceleration * delta, kSpeed, limit});
        along = std::fmod(along + speed * delta, length);
        // While it waits the car is left to the physics, so that whatever backs into it can push it.
        if (speed > 0.0f) {
            const Vec3 heading = Normalize(PointAt(along + kTurning) - PointAt(along - kTurning));
            car.GetTransform().SetPose(PointAt(along) + kUp * Chassis::kRootHeight, LookRotation(heading));
            car.rigid->SetVelocity(heading * speed);
        }
        game.Step();
        afterFrame();
    }
}

Vec3 Cruise::PointAt(float distance) const {
    distance = std::fmod(distance + length, length);
    for (int i = 1; i < loop.Count(); ++i) {
        const float leg = Distance(loop[i - 1], loop[i]);
        if (distance <= leg) return Lerp(loop[i - 1], loop[i], distance / leg);
        distance -= leg;
    }
    return loop.Last();
}
