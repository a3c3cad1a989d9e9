/*
 * Turns box casts around the player's car, and reported side collisions, into scored stunts. Three
 * detectors cast in Update and compare the hits with cars remembered from earlier frames, so a
 * stunt pays on a change and not for as long as it lasts. The fourth waits for a collision event
 * instead. Each raises its own static event with the points, and does nothing unless IsDriven()
 * holds.
 */
#include "game/progression/stunts/traffic_collectors.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/vehicle/hits/car_side_sides_collision.hpp"

namespace {

constexpr float kTrafficStuntScore = 100.0f;
constexpr float kNearHitCoolDown = 2.0f;  ///< Seconds.
constexpr float kSameWay = 0.7f;          ///< Least dot product of the two cars' forward directions.
constexpr float kBehind = -0.5f;          ///< Most dot product of the way to the other car and its forward direction.
constexpr int kKissHits = 1;
constexpr int kNearHitHits = 5;
constexpr int kOvertakeHits = 2;

const RigidBody* OwnBody(const Component& detector) { return detector.Get<RigidBody>().Get(); }

}  // namespace

void KissCarCollector::Start() {
    CarsCollectorBase::Start();
    // Update dereferences this, so an unassigned nose falls back to the detector's own transform.
    if (!frontOftheCar) frontOftheCar = GetTransform();
}

void KissCarCollector::Update() {
    if (!IsDriven()) return;
    if (sweep.Cast(*frontOftheCar, OwnBody(*this), raycastHits, kKissHits, Triggers::Ignore) == 0) {
        // Losing contact forgets the car, so touching the same one again pays again.
        lastKiss = nullptr;
        return;
    }
    const Ref<Transform> touched = raycastHits[0].object->GetTransform();
    if (touched == lastKiss) return;
    lastKiss = touched;
    OnKiss.Raise(kTrafficStuntScore);
}

void NearHitCarCollector::Start() {
    CarsCollectorBase::Start();
    timer = 0.0f;
}

void NearHitCarCollector::Update() {
    if (!IsDriven()) return;
    const int found = sweep.Cast(GetTransform(), OwnBody(*this), hits, kNearHitHits, Triggers::Hit);
    for (int i = 0; i < found; ++i) {
        const RaycastHit& hit = hits[i];
        const Ref<Transform> car = hit.object->GetTransform();
        // Our point nearest the other car's position comes first, then its collider's point
        // nearest to ours. The result can be a little more than the shortest distance between the
        // bodies.
        const Vec3 ours = m_collider->ClosestPoint(car->Position());
        DistanceFromPointToCar = Distance(ours, hit.collider->ClosestPoint(ours));
        const float gap = DistanceFromPointToCar;

        // With the default bounds, a gap of 0.8 m lists the car as close, 0.1 m lists it as
        // touched, and 2 m settles it. A gap equal to a bound changes nothing.
        if (gap > minDistanceBetweenCars && gap < maxDistanceBetweenCars) {
            if (!closeCars.Contains(car)) closeCars.Add(car);
        } else if (gap < minDistanceBetweenCars) {
            closeCars.Remove(car);
            if (!collideCars.Contains(car)) collideCars.Add(car);
        } else if (gap > maxDistanceBetweenCars) {
            // The cool-down must fall below zero before a far car is settled. Until then the car
            // stays in its lists.
            if (timer >= 0.0f) {
                timer -= Time::Delta();
            } else if (collideCars.Contains(car)) {
                // It came too close to count.
                collideCars.Remove(car);
                // A car that went from 0.1 m back to 0.8 m is in both lists. Left in this one, it
                // would be paid for on a later frame.
                closeCars.Remove(car);
            } else if (closeCars.Remove(car)) {
                OnNearHitCar.Raise(kTrafficStuntScore);
                timer = kNearHitCoolDown;
            }
        }
    }
}

void OvertakeCarCollector::Start() { CarsCollectorBase::Start(); }

void OvertakeCarCollector::Update() {
    if (!IsDriven()) return;
    const Transform& own = GetTransform();
    const int found = sweep.Cast(own, OwnBody(*this), hits, kOvertakeHits, Triggers::Hit);
    bool paidCarInReach = false;
    for (int i = 0; i < found; ++i) {
        const Ref<Transform> car = hits[i].object->GetTransform();
        const Vec3 toCar = car->Position() - own.Position();
        const bool inReach = Length(toCar) <= maxDistanceBetweenCars;
        if (car == overtakenCar && inReach) paidCarInReach = true;

        if (inReach && Dot(own.Forward(), car->Forward()) >= kSameWay) {
            // For cars heading the same way, one 3 m to the side and 1 m back gives about -0.32
            // and is not yet behind; at 3 m back it gives about -0.71 and is.
            const bool behind = Dot(Normalize(toCar), car->Forward()) <= kBehind;
            // A car pays once it has been seen ahead and is now behind, and only once while it stays in reach.
            if (!behind) {
                // The car just paid for cannot become the candidate again, so trading places with
                // it does not pay twice.
                if (car != overtakenCar) carToOverTake = car;
            } else if (car == carToOverTake) {
                carToOverTake = nullptr;
                overtakenCar = car;
                // The test at the top of the loop ran before this car was stored, so without this
                // the last line would forget it at once.
                paidCarInReach = true;
                OnPlayerTakeOver.Raise(kTrafficStuntScore);
                break;
            }
        } else if (carToOverTake == car) {
            carToOverTake = nullptr;
        }
    }
    if (!paidCarInReach) overtakenCar = nullptr;
}

void PaintExchangeCarCollector::OnEnable() {
    Listen(CarSideSidesCollision::OnSideCollisionHapend, &PaintExchangeCarCollector::HandlePaintExchange);
}

void PaintExchangeCarCollector::HandlePaintExchange() {
    if (!IsDriven()) return;
    // Time passes only when a collision is reported. With 0.5 s left and frames of 0.02 s, about
    // 25 reports use it up and the next one pays.
    if (timer > 0.0f) {
        timer -= Time::Delta();
        return;
    }
    OnPaintExchange.Raise(scorePerDrift);
    timer = m_Timer;
}
