/*
 * Gives the stunt detectors their common checks: who drives the car, which way it slides and for
 * how long, and what a box sweep hits.
 */
#include "game/progression/stunts/cars_collector_base.hpp"

#include "engine/physics/rigid_body.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/car/vehicle_registry.hpp"

// Reads `m_Car` without a null check, so ask IsDriven first.
bool CarsCollectorBase::IsDrifting() const { return m_Car->driftingNow; }
float CarsCollectorBase::DriftingAngle() const { return m_Car->driftAngle; }

void CarsCollectorBase::Start() { m_Car = Get<CarController>(); }

bool CarsCollectorBase::IsDriven() const { return m_Car && VehicleRegistry::Get().activePlayerVehicle == m_Car; }

// An angle of exactly 0 changes neither side.
void CarsCollectorBase::CountDriftSide(float deltaTime) {
    const float angle = DriftingAngle();
    if (angle > 0.0f) {
        timeStayedRight = 0.0f;
        timeStayedLeft += deltaTime;
    } else if (angle < 0.0f) {
        timeStayedLeft = 0.0f;
        timeStayedRight += deltaTime;
    }
}

// From 350 to 10 degrees the raw change is -340, which becomes +20.
float WrapYawChange(float change) {
    if (change < -270.0f) change += 360.0f;
    if (change > 270.0f) change -= 360.0f;
    return change;
}

int CarSweep::Cast(const Transform& from, const RigidBody* own, List<RaycastHit>& hits, int maxCount,
                   Triggers triggers) const {
    const physics::Box box{from.Position(), boxSize, from.Rotation()};
    return physics::BoxCast(box, from.Forward(), castDistance, hits, {cars, triggers, own}, maxCount);
}
