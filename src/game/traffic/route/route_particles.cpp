#include "game/traffic/route/route_particles.hpp"

#include "engine/render/particle_system.hpp"
#include "game/encounters/controllers/checkpoint_encounter_controller.hpp"
#include "game/encounters/courses/check_point_encounter_pointers_controller.hpp"
#include "game/modes/modes.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/car/vehicle_registry.hpp"
#include "kits/spline/spline.hpp"

namespace {

constexpr double kFullAhead = 8.0;  ///< The share of the way, inverted, over which the colour comes up ahead.

}  // namespace

// The way.

void BezierPathFromGridPath::SetRoute(const List<Vec3>& corners) {
    if (corners.Count() < 2) {
        Clear();
        return;
    }
    spline->SetPoints(corners);
    spline->Owner().SetActive(true);
    OnBezierPathCreated.Raise(*spline);
}

void BezierPathFromGridPath::Clear() {
    spline->SetPoints({});
    spline->objectOnAPath = nullptr;
    spline->playerProjectionSample.reset();
}

bool BezierPathFromGridPath::HasRoute() const { return spline && spline->PointCount() >= 2; }

// The colours.

std::optional<double> ParticleColorOverPath::Progress() const {
    const Ref<Spline> path = Path();
    if (!path || !path->playerProjectionSample) return std::nullopt;
    return path->playerProjectionSample->percent;
}

Ref<Spline> ParticleColorOverPath::Path() const {
    const Ref<BezierPathFromGridPath> route = BezierPathFromGridPath::Instance();
    return route ? route->spline : nullptr;
}

Color ParticleColorOverPath::GetColorOnPath(int, double percent) const {
    const double progress = Progress().value_or(0.0);
    if (percent < progress) return endColor;
    const auto share = static_cast<float>(std::clamp((percent - progress) * kFullAhead, 0.0, 1.0));
    return Lerp(endColor, startColor, share);
}

void ParticleColorOverPath::HandleBezierPathCreated(int routeTiles) const {
    if (particle) particle->emissionRate = 4.0f * static_cast<float>(routeTiles) + 20.0f;
}

void ParticleColorOverPath::LateUpdate() {}

void NewParticleColorOverPath::OnEnable() {
    Listen(CheckpointEncounterController::OnCheckPointEncounterStart, &NewParticleColorOverPath::SetObject);
    Listen(CheckPointEncounterPointersController::OnEncounterStart, &NewParticleColorOverPath::SetObject);
    Listen(CheckpointEncounterController::OnCheckPointEncounterEnd, &NewParticleColorOverPath::EncounterEnds);
    for (Event<>* reset : {&FreeRoamingMode::OnModeReset, &QuaystrideMode::OnModeReset, &ParkingMode::OnModeReset}) {
        Listen(*reset, &NewParticleColorOverPath::OnReset);
    }
}

void NewParticleColorOverPath::SetObject() {
    if (!splineComputer) return;
    splineComputer->Owner().SetActive(true);
    const List<Ref<CarController>>& cars = VehicleRegistry::Get().allVehicles;
    if (cars.Count() > 0 && cars[0]) splineComputer->objectOnAPath = cars[0]->GetTransform();
    if (particle) particle->Play();
}

void NewParticleColorOverPath::EncounterEnds() {
    if (particle) particle->Stop();
}

void NewParticleColorOverPath::OnReset() {
    if (splineComputer) splineComputer->objectOnAPath = nullptr;
    if (particle) particle->Stop();
}

// The particles.

void BezierParticleController::LateUpdate() {
    if (!particleSystem || !spline || spline->PointCount() < 2) return;
    const auto count = static_cast<int>(particleSystem->particles.size());
    particleCount = count;
    if (motionType != MotionType::None && motionType != MotionType::FollowForward &&
        motionType != MotionType::FollowBackward) {
        return;
    }
    for (int index = count - 1; index >= 0; --index) HandleParticle(index, count);
}

void BezierParticleController::HandleParticle(int index, int count) {
    Particle& particle = particleSystem->particles[static_cast<size_t>(index)];
    // Evenly along the whole way, whatever a particle's age.
    const double percent = static_cast<double>(index) / static_cast<double>(count);
    const SplineSample sample = spline->Evaluate(percent);
    particle.position = sample.position + sample.Right() * offset.x + sample.Up() * offset.y;
    particle.velocity = motionType == MotionType::FollowBackward ? -sample.forward : sample.forward;
    const float yaw = std::atan2(sample.forward.x, sample.forward.z) * kRadToDeg;
    particle.rotation = {0.0f, yaw, 0.0f};
    if (particleColorOverPath) particle.startColor = particleColorOverPath->GetColorOnPath(index, percent);
    if (newParticleColorOverPath) particle.startColor = newParticleColorOverPath->GetColorOnPath(index, percent);
}
