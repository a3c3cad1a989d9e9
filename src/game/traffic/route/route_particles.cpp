/*
 * Spreads a system's particles along a spline and colours them by the car's progress on it. Run
 * copies the live particles into world space, makes a record for each newborn, places the
 * following kinds afresh and writes them back. HandleParticle asks the colour components for a
 * tint by the particle's share of the way. Those components read the car's projection from the
 * route or the course, and their LateUpdate moves the fade in the system's lifetime gradient to
 * the same share.
 */
#include "game/traffic/route/route_particles.hpp"

#include "engine/core/random.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/time/time.hpp"
#include "game/core/state/player_manager.hpp"
#include "game/encounters/controllers/checkpoint_encounter_controller.hpp"
#include "game/encounters/courses/check_point_encounter_pointers_controller.hpp"
#include "game/modes/modes.hpp"
#include "game/traffic/route/bezier_path_from_grid_path.hpp"
#include "kits/spline/spline.hpp"

namespace {

constexpr double kFullAhead = 8.0;  ///< The share of the way, inverted, over which the colour comes up ahead.
constexpr float kFadeRise = 0.15f;  ///< Of the car's progress: how soon after it the particles are opaque again.

// Projection returns a reference, so its empty answer needs an object that outlives the call.
const std::optional<SplineSample> kNowhere;

float Mean(const ParticleSystem::Range& range) { return (range.low + range.high) / 2.0f; }

Vec2 OnRim(Vec2 point) {
    const float length = Length(point);
    // A point at the very centre has no direction, so it goes to the right instead of being
    // divided by zero.
    return length > 0.0f ? point / length : Vec2(1.0f, 0.0f);
}

}  // namespace

// The colours.

std::optional<double> ParticleColorOverPath::Progress() const {
    const std::optional<SplineSample>& projection = Projection();
    return projection ? std::optional(projection->percent) : std::nullopt;
}

const std::optional<SplineSample>& ParticleColorOverPath::Projection() const {
    const Ref<BezierPathFromGridPath> route = BezierPathFromGridPath::Instance();
    return route ? route->playerProjectionSample : kNowhere;
}

const std::optional<SplineSample>& NewParticleColorOverPath::Projection() const {
    return splineComputer ? splineComputer->playerProjectionSample : kNowhere;
}

Color ParticleColorOverPath::GetColorOnPath(int, double percent) const {
    const double progress = Progress().value_or(0.0);
    if (percent < progress) return endColor;
    // With the car at 0.5, a particle at 0.4 gets endColor, one at 0.55 is 0.4 of the way to
    // startColor, and from 0.625 on it is startColor. Without a projection the car counts as at
    // the beginning.
    const auto share = static_cast<float>(std::clamp((percent - progress) * kFullAhead, 0.0, 1.0));
    return Lerp(endColor, startColor, share);
}

void ParticleColorOverPath::HandleBezierPathCreated(int routeTiles) const {
    // A route of 10 tiles gives 60 particles a second, and an empty one still gives 20.
    if (particle) particle->emissionRate = 4.0f * static_cast<float>(routeTiles) + 20.0f;
}

void ParticleColorOverPath::LateUpdate() {
    const std::optional<double> progress = Progress();
    if (!progress || !particle) return;
    // Clear where the car's share of the way is, opaque a little after.
    const auto at = static_cast<float>(*progress);
    ParticleGradient = particle->colorOverLifetime;
    tempArray = ParticleGradient.alphaKeys;
    // Keys 1 and 2 are rewritten, so a gradient with fewer than three is left as it is. With the
    // car at 0.4 they land at 0.4 and 0.46.
    if (tempArray.size() < 3) return;
    tempArray[1] = {0.0f, at};
    tempArray[2] = {1.0f, at + kFadeRise * at};
    ParticleGradient.alphaKeys = tempArray;
    particle->colorOverLifetime = ParticleGradient;
}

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
    // The player's car: in the city the registry's first car may well be a passing one.
    const Ref<PlayerManager> players = PlayerManager::Instance();
    // With no car entered, the spline keeps the object it had.
    if (players && players->curruntEnterdCar) splineComputer->objectOnAPath = players->curruntEnterdCar;
    if (particle) particle->Play();
}

void NewParticleColorOverPath::EncounterEnds() {
    // Only the particles stop here; OnReset is what lets go of the car.
    if (particle) particle->Stop();
}

void NewParticleColorOverPath::OnReset() {
    if (splineComputer) splineComputer->objectOnAPath = nullptr;
    if (particle) particle->Stop();
}

// The particles.

void BezierParticleController::Reset() {
    pass = Pass::Late;
    if (!particleSystem) particleSystem = Owner().Get<ParticleSystem>();
}

void BezierParticleController::OnCreate() {
    SplineUser::OnCreate();
    if (!particleSystem) particleSystem = Owner().GetInChildren<ParticleSystem>();
}

void BezierParticleController::Run() {
    if (!particleSystem || spline->PointCount() < 2) return;
    if (pauseWhenNotVisible && !particleSystem->IsVisible()) return;
    // One record for each slot the system may fill. The resize has to come before the loop below,
    // which holds a reference into this vector across OnParticleBorn.
    controllers.resize(static_cast<size_t>(std::max(particleSystem->maxParticles, 0)));
    const auto count = static_cast<int>(std::min(particleSystem->particles.size(), controllers.size()));
    *particleCount = count;
    // The way is in the world; a system that moves its particles with itself keeps them in its own space.
    const bool local = particleSystem->space == ParticleSystem::Space::Local;
    const Transform& frame = particleSystem->GetTransform();
    particles.assign(particleSystem->particles.begin(), particleSystem->particles.begin() + count);
    if (local) {
        for (::Particle& particle : particles) {
            particle.position = frame.TransformPoint(particle.position);
            particle.velocity = frame.TransformDirection(particle.velocity);
        }
    }
    const bool follows = motionType == MotionType::None || motionType == MotionType::FollowForward ||
                         motionType == MotionType::FollowBackward;
    for (int index = count - 1; index >= 0; --index) {
        const ::Particle& particle = particles[static_cast<size_t>(index)];
        std::optional<Particle>& record = controllers[static_cast<size_t>(index)];
        const float age = particle.startLifetime - particle.remainingLifetime;
        // A slot whose particle is younger than a frame, and younger than it was, holds a new one.
        if (!record || (age <= Time::Delta() && age < record->lifeTime)) OnParticleBorn(index);
        // For these kinds the place chosen at birth is replaced in the same pass, so emitPoint
        // shows only in the others. The record must exist by now, since HandleParticle reads it
        // when volumetric.
        if (follows) HandleParticle(index, count);
        record->remainingLifetime = particle.remainingLifetime;
        // Stored after the birth test, which compares the next run's age with this one: a slot
        // seen at 1.2 s and then at 0.01 s, in a frame of 0.016 s, holds a new particle.
        record->lifeTime = age;
    }
    for (int index = 0; index < count; ++index) {
        ::Particle& particle = particles[static_cast<size_t>(index)];
        if (local) {
            particle.position = frame.InverseTransformPoint(particle.position);
            particle.velocity = frame.InverseTransformDirection(particle.velocity);
        }
        particleSystem->particles[static_cast<size_t>(index)] = particle;
    }
}

void BezierParticleController::OnParticleBorn(int index) {
    ::Particle& particle = particles[static_cast<size_t>(index)];
    // About how many particles live at once. At 20 a second, each living 2 s, it is 40: birthIndex
    // runs up to 40 and then wraps to 0, and the tenth birth in Ordered lies at 10 / 40 = 0.25.
    const float perCycle = particleSystem->emissionRate * Mean(particleSystem->startLifetime);
    if (++birthIndex > perCycle) birthIndex = 0;
    double percent = 0.0;
    switch (emitPoint) {
        case EmitPoint::Beginning: percent = 0.0; break;
        case EmitPoint::Ending: percent = 1.0; break;
        case EmitPoint::Random: percent = Random().Value(); break;
        case EmitPoint::Ordered: percent = perCycle > 0.0f ? birthIndex / static_cast<double>(perCycle) : 0.0; break;
    }
    const SplineSample sample = Evaluate(percent);

    // A fresh record replaces the slot's former one, so startOffset is zero unless volumetric sets
    // it below.
    Particle& record = controllers[static_cast<size_t>(index)].emplace();
    record.startColor = particle.startColor;
    record.startPercent = percent;
    record.startLifetime = particle.startLifetime;
    record.remainingLifetime = particle.remainingLifetime;
    record.cycleSpeed = Random().Range(minCycles, maxCycles);
    if (volumetric) {
        const Vec2 point = Random().InsideUnitCircle();
        // Halved, so that at scale 1 a particle is born at most half its own size off the line.
        record.startOffset = (emitFromShell ? OnRim(point) : point) * 0.5f;
    }
    record.endOffset = Random().InsideUnitCircle() * 0.5f;
    particle.position = sample.position + sample.Right() * (record.startOffset.x * particle.size * scale.x) +
                        sample.Up() * (record.startOffset.y * particle.size * scale.y);
    if (motionType == MotionType::ByNormal || motionType == MotionType::ByNormalRandomized) {
        // Thrown off the way square to it, up or anywhere round it, as far as it has flown since it was born.
        Vec3 normal = sample.Up();
        if (motionType == MotionType::ByNormalRandomized) {
            normal = AngleAxis(Random().Range(0.0f, 360.0f), sample.forward) * normal;
        }
        const ParticleSystem::Range& speeds = particleSystem->startSpeed;
        // A newborn may already have lived part of a frame. With a push of 2 and an age of 0.01 s
        // it starts 0.02 off its birth point, before acceleration adds its part.
        const float age = particle.startLifetime - particle.remainingLifetime;
        const Vec3 push = normal * Random().Range(speeds.low, speeds.high);
        particle.position += push * age + particleSystem->acceleration * (0.5f * age * age);
        particle.velocity = push + particleSystem->acceleration * age;
    }
}

void BezierParticleController::HandleParticle(int index, int count) {
    ::Particle& particle = particles[static_cast<size_t>(index)];
    // Evenly along the whole way, whatever a particle's age.
    const double percent = static_cast<double>(index) / static_cast<double>(count);
    const SplineSample sample = Evaluate(percent);
    Vec2 across = offset;
    if (volumetric) {
        const Particle& record = *controllers[static_cast<size_t>(index)];
        // None keeps the offset from birth, unscaled. The other following kinds slide from
        // startOffset to endOffset over the particle's life, and there scale stretches the fixed
        // offset too.
        across = motionType == MotionType::None
                     ? offset + record.startOffset
                     : (Lerp(record.startOffset, record.endOffset, Clamp01(particle.AgeShare())) + offset) * scale;
    }
    particle.position = sample.position + sample.Right() * across.x + sample.Up() * across.y;
    particle.velocity = sample.forward;  // For every following kind, backward ones included.
    particle.rotation = apply3DRotation ? ToEuler(sample.Rotation()) : rotationOffset;
    if (particleColorOverPath) particle.startColor = particleColorOverPath->GetColorOnPath(index, percent);
    // Comes last, so its colour wins when both components are set.
    if (newParticleColorOverPath) particle.startColor = newParticleColorOverPath->GetColorOnPath(index, percent);
}
