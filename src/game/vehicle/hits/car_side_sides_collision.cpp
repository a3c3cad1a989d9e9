/*
 * Sweeps a thin box out of each flank in every frame to find a neighbouring vehicle, and drives
 * that side's sparks from the result. No contact fades them, a contact with at least one fast car
 * feeds them, moves their holder and raises the scrape event.
 */
#include "game/vehicle/hits/car_side_sides_collision.hpp"

#include "engine/render/particle_system.hpp"

namespace {

constexpr float kLeastSpeed = 7.0f;      ///< Metres a second, of either car.
constexpr float kFullSparkRate = 50.0f;  ///< Particles a second.
constexpr float kFadeRate = 10.0f;       ///< Against 1 for swelling.

bool IsFast(const Ref<RigidBody>& body) { return body && Length(body->Velocity()) > kLeastSpeed; }

}  // namespace

void CarSideSidesCollision::Start() {
    m_rigidBody = Owner().GetInParents<RigidBody>();
    for (const Side* side : {&rightSide, &leftSide}) {
        for (const SparkPair& pair : side->sparks) {
            pair.spark->Stop();
            pair.light->Stop();
        }
    }
}

void CarSideSidesCollision::Update() {
    Sweep(rightSide, rightSide.origin->Right());
    Sweep(leftSide, -leftSide.origin->Right());
}

void CarSideSidesCollision::Sweep(const Side& side, const Vec3& outwards) {
    // The car's own body is excluded, or the sweep could report the car itself.
    const physics::Box box{side.origin->Position(), boxSize, side.origin->Rotation()};
    // Only bodies count: a car's triggers reach far beyond its paint.
    if (physics::BoxCast(box, outwards, castDistance, hits, {cars, Triggers::Ignore, m_rigidBody.Get()}, 1) == 0) {
        for (const SparkPair& pair : side.sparks) DisableSPark(pair);
        return;
    }
    const RaycastHit& hit = hits.First();
    // One fast car is enough, so a parked car scraped by a moving one counts. A slow contact
    // returns before either spark routine, leaving rates and glow as they were.
    if (!IsFast(m_rigidBody) && !IsFast(hit.body)) return;

    for (const SparkPair& pair : side.sparks) EnableSpark(pair);
    side.particleHolder->SetPosition(effectCollider->ClosestPoint(hit.object->GetTransform().Position()));
    OnSideCollisionHapend.Raise();
}

void CarSideSidesCollision::EnableSpark(const SparkPair& pair) {
    // At 60 frames a second a rate of 0 climbs to about 0.8 in the first frame, while fading takes
    // 50 down to about 41.7.
    pair.spark->emissionRate = Lerp(pair.spark->emissionRate, kFullSparkRate, Time::Delta());
    pair.spark->Play();
    pair.light->Play();
}

void CarSideSidesCollision::DisableSPark(const SparkPair& pair) {
    pair.spark->emissionRate = Lerp(pair.spark->emissionRate, 0.0f, Time::Delta() * kFadeRate);
    pair.light->Stop();
}
