/*
 * Lays a trail from the player's car to the last corner when the drive step starts, and clears it
 * when that step ends or a level mode is reset.
 */
#include "game/modes/missions/parking_route_guide.hpp"

#include "engine/render/particle_system.hpp"
#include "game/modes/missions/commands.hpp"
#include "game/modes/modes.hpp"
#include "game/traffic/route/route_particles.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/car/vehicle_registry.hpp"
#include "kits/spline/spline.hpp"

void ParkingRouteGuide::OnEnable() {
    Listen(DriveCarToParkPlaceCommand::OnCarParkingCommandStart, &ParkingRouteGuide::Show);
    Listen(DriveCarToParkPlaceCommand::OnCarParkedFinishCommand, &ParkingRouteGuide::Hide);
    Listen(QuaystrideMode::OnModeReset, &ParkingRouteGuide::Hide);
    Listen(ParkingMode::OnModeReset, &ParkingRouteGuide::Hide);
}

void ParkingRouteGuide::Show() {
    const Ref<CarController> car = VehicleRegistry::Get().activePlayerVehicle;
    if (!car || corners.Count() == 0) return;
    const Vec3 from = car->GetTransform().Position();
    // The trail's first point takes its height from this corner, not from the car.
    const Vec3& end = corners[corners.Count() - 1];
    // Only the corners still ahead: a car that starts on the drive has passed the first.
    List<Vec3> way{Vec3(from.x, end.y, from.z)};
    // Ahead means nearer to the end than the car is: from 30 away, a corner at 40 is dropped and
    // one at 20 is kept.
    for (const Vec3& corner : corners) {
        if (Distance(corner, end) < Distance(from, end)) way.Add(corner);
    }
    route->SetRoute(way);
    route->spline->objectOnAPath = car->GetTransform();
    arrows->Play();
}

void ParkingRouteGuide::Hide() {
    if (arrows) arrows->Stop();
    if (route) route->Clear();
}
