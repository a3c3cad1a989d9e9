/*
 * Simulates particles and builds a quad for each visible one when drawn. Restart arms a run; each
 * Update first moves and removes the old particles, then adds the burst and the steady stream, so
 * that newcomers are not aged by a whole frame. Positions and velocities are kept in the space
 * that `space` names and are taken to the world only for the bounds and the quads. Random draws
 * come from one generator, seeded in OnCreate.
 */
#include "engine/render/particle_system.hpp"

#include "engine/render/mesh_builder.hpp"

namespace {

/// A step longer than this is a teleport, along which nothing is strewn. Metres.
constexpr float kLongestStride = 5.0f;

}  // namespace

ParticleSystem::ParticleSystem() {
    SetMaterial(Material::Sprite(SpriteShape::Dot));
    castShadows = false;
}

void ParticleSystem::Play() {
    for (const auto& system : Owner().GetAllInChildren<ParticleSystem>()) {
        // A system that is still emitting is left alone, so repeated calls do not restart its
        // loop.
        if (!system->emitting) system->Restart();
    }
}

// Living particles run out their time, whereas Clear takes them away at once.
void ParticleSystem::Stop() {
    for (const auto& system : Owner().GetAllInChildren<ParticleSystem>()) {
        system->emitting = false;
        system->stopped = true;
    }
}

void ParticleSystem::Clear() {
    for (const auto& system : Owner().GetAllInChildren<ParticleSystem>()) system->particles.clear();
}

void ParticleSystem::Emit(int count) {
    while (count > 0 && AddParticle()) --count;
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    return particle.startColor * colorOverLifetime.Evaluate(particle.AgeShare());
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.size * sizeOverLifetime.Evaluate(particle.AgeShare());
}

void ParticleSystem::OnCreate() { rng = Rng(BuildOrder()); }

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    emitting = false;
    particles.clear();
}

void ParticleSystem::Restart() {
    emitting = true;
    stopped = false;
    burstIsDue = true;
    loopTime = 0.0f;
    owed = 0.0f;
    // Without this, the first frame would strew particles from where the emitter stood in an
    // earlier run.
    lastPosition.reset();
}

void ParticleSystem::Update() {
    const float seconds = useRealTime ? Time::RealDelta() : Time::Delta();
    if (seconds <= 0.0f) return;
    for (Particle& particle : particles) Advance(particle, seconds);
    std::erase_if(particles, [](const Particle& particle) { return particle.remainingLifetime <= 0.0f; });
    if (!emitting) return;

    if (std::exchange(burstIsDue, false)) Emit(burst);
    // A single run emits only up to its end: with duration 1 and loopTime 0.9, a frame of 0.3
    // seconds counts as 0.1.
    EmitOver(looping ? seconds : Clamp(duration - loopTime, 0.0f, seconds));
    loopTime += seconds;
    if (loopTime < duration) return;
    loopTime = duration > 0.0f ? std::fmod(loopTime, duration) : 0.0f;
    burstIsDue = true;
    emitting = looping;
}

void ParticleSystem::Advance(Particle& particle, float seconds) const {
    const bool inWorld = space == Space::World;
    const Transform& frame = GetTransform();
    particle.velocity += (inWorld ? acceleration : frame.InverseTransformDirection(acceleration)) * seconds;
    // With drag at 0 or above, dividing cannot turn the velocity round, however long the frame:
    // drag 2 over 0.5 seconds halves it.
    particle.velocity /= 1.0f + drag * seconds;
    // Drift is given in the emitter's axes and acceleration in the world's, so each is turned when
    // the particles live in the other space. Drift is not stored in the velocity, so drag does not
    // touch it.
    const Vec3 drift = inWorld ? frame.TransformDirection(velocityOverLifetime) : velocityOverLifetime;
    particle.position += (particle.velocity + drift) * seconds;
    particle.rotation.z += particle.spin * seconds;
    particle.remainingLifetime -= seconds;
}

void ParticleSystem::EmitOver(float seconds) {
    const Vec3 position = GetTransform().Position();
    Vec3 stride = space == Space::World ? position - lastPosition.value_or(position) : Vec3();
    if (Length(stride) > kLongestStride) stride = {};
    // Noted even when nothing is emitted, or a later particle would be strewn over all the way
    // since.
    lastPosition = position;

    const float earned = emissionRate * seconds;
    if (!(earned > 0.0f)) return;
    // Each is born where and when it fell due, so that a fast emitter leaves an even track and not clumps.
    for (owed = std::min(owed + earned, static_cast<float>(maxParticles)); owed >= 1.0f; owed -= 1.0f) {
        Particle* particle = AddParticle();
        if (!particle) continue;
        // At 10 per second, a frame of 0.25 seconds earns 2.5. The first particle fell due (2.5 -
        // 1) / 2.5 = 0.6 of the frame ago, the second 0.2, and 0.5 stays owed.
        const float shareOfFrameAgo = (owed - 1.0f) / earned;
        particle->position -= stride * shareOfFrameAgo;
        Advance(*particle, seconds * shareOfFrameAgo);
    }
}

// Returns null when full. The pointer holds only until the next particle is added, which may move
// the vector.
Particle* ParticleSystem::AddParticle() {
    if (std::ssize(particles) >= maxParticles) return nullptr;
    const auto draw = [&](const Range& range) { return rng.Range(range.low, range.high); };

    const Vec2 spot = shape == Shape::Ring ? Normalize(rng.InsideUnitCircle()) : rng.InsideUnitCircle();
    // The lean grows from the axis outwards: with a coneAngle of 30, a particle halfway out tilts
    // by 15 degrees.
    const float tilt = Length(spot) * coneAngle * kDegToRad;
    Vec3 position(spot * radius, 0.0f);
    Vec3 direction(Normalize(spot) * std::sin(tilt), std::cos(tilt));
    if (shape == Shape::Sphere) {
        direction = rng.OnUnitSphere();
        // The cube root spreads them evenly through the ball: half the radius encloses an eighth
        // of the volume, and 0.125 gives 0.5.
        position = direction * (radius * std::cbrt(rng.Value()));
    } else if (shape == Shape::Box) {
        position = (Vec3{rng.Value(), rng.Value(), rng.Value()} - 0.5f) * boxSize;
    }

    const bool inWorld = space == Space::World;
    Particle& particle = particles.emplace_back();
    particle.position = inWorld ? GetTransform().TransformPoint(position) : position;
    particle.velocity = (inWorld ? GetTransform().TransformDirection(direction) : direction) * draw(startSpeed);
    particle.rotation = facing == Facing::Flat ? Vec3(0.0f, YawOf(particle.velocity), 0.0f) : Vec3();
    particle.rotation.z = draw(startRoll);
    particle.spin = draw(spin);
    particle.size = draw(startSize);
    particle.startColor = startColor;
    particle.startLifetime = particle.remainingLifetime = draw(startLifetime);
    particle.variation = rng.Value();
    return &particle;
}

Mat4 ParticleSystem::SimulationToWorld() const { return space == Space::Local ? GetTransform().Matrix() : Mat4(); }

Bounds ParticleSystem::WorldBounds() const {
    if (particles.empty()) return {};
    Bounds bounds;
    for (const Particle& particle : particles) {
        const float length = facing == Facing::Velocity ? Length(particle.velocity) * stretch : 0.0f;
        bounds.Include(Bounds::Around(particle.position, Vec3(SizeOf(particle) + length)));
    }
    return bounds.Transformed(SimulationToWorld());
}

Renderer::Geometry ParticleSystem::GeometryFrom(const Viewpoint& view, float /*distance*/) {
    // A sprite about to swallow the camera would cost a whole screen of pixels, so it fades first. In its own sizes.
    constexpr float kGoneWithin = 0.9f;
    constexpr float kWholeBeyond = 1.8f;

    const Mat4 toWorld = SimulationToWorld();
    const Quat turn = space == Space::Local ? GetTransform().Rotation() : Quat();
    MeshBuilder builder;
    for (const Particle& particle : particles) {
        const Vec3 center = toWorld * Vec4(particle.position, 1.0f);
        const float size = SizeOf(particle);
        builder.color = ColorOf(particle);
        builder.data = {0.0f, 0.0f, particle.variation, particle.AgeShare()};

        Vec3 right, up;
        if (facing == Facing::Flat) {
            const Quat lie = turn * FromEuler(particle.rotation);
            right = lie * kRight * size;
            up = lie * kForward * size;
        } else if (facing == Facing::Velocity) {
            const Vec3 velocity = turn * particle.velocity;
            // At right angles to both the flight and the line of sight, so the streak turns its
            // face to the eye.
            right = Normalize(Cross(velocity, center - view.eye)) * size;
            up = Normalize(velocity) * size + velocity * stretch;
        } else {
            const Quat rolled = view.rotation * AngleAxis(particle.rotation.z, kForward);
            right = rolled * kRight * size;
            up = rolled * kUp * size;
            // At size 1 it is gone at 0.9, half there at 1.35 and whole at 1.8.
            builder.color.a *= InverseLerp(kGoneWithin * size, kWholeBeyond * size, Distance(center, view.eye));
        }
        if (builder.color.a <= 0.0f) continue;
        const Vec3 corner = center - 0.5f * (right + up);
        builder.Quad(corner, corner + up, corner + up + right, corner + right, Vec2(0.0f), Vec2(1.0f));
    }
    mesh.Rebuild(builder);
    // The vertices are in world space already, so no matrix goes along. The pointer is to the one
    // mesh that the next call rebuilds.
    return {&mesh};
}
