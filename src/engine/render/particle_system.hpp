#pragma once

#include "engine/core/curve.hpp"
#include "engine/core/random.hpp"
#include "engine/render/color_gradient.hpp"
#include "engine/render/renderer.hpp"

struct Particle {
    Vec3 position;  ///< In the system's simulation space, as is the velocity.
    Vec3 velocity;
    Vec3 rotation;      ///< Degrees of pitch, yaw and roll. One that faces the camera uses only the roll.
    float spin = 0.0f;  ///< Degrees of roll a second.
    float size = 1.0f;  ///< Metres across, at birth.
    Color startColor;
    float startLifetime = 1.0f;  ///< Seconds.
    float remainingLifetime = 1.0f;
    float variation = 0.0f;  ///< Random, 0..1. Shaders get it as `data.z`, and the age's share as `data.w`.

    /// 0 at birth and 1 at death.
    float AgeShare() const { return InverseLerp(startLifetime, 0.0f, remainingLifetime); }
};

/// Emits, moves and draws small sprites. Every field is read live. It has its own random numbers and needs no GL
/// context, so it never changes the course of a game. Deactivating it clears it.
class ParticleSystem final : public Renderer {
public:
    /// A value drawn at random for each particle.
    struct Range {
        Range(float only) : low(only), high(only) {}
        Range(float low, float high) : low(low), high(high) {}
        float low;
        float high;
    };

    /// Where particles are born, in the object's space.
    enum class Shape {
        Cone,    ///< In a disc of `radius` square to z, flying along z within `coneAngle`.
        Sphere,  ///< Within `radius`, flying outwards.
        Ring,    ///< On a circle of `radius` square to z, flying along z and outwards by `coneAngle`.
        Box,     ///< Within `boxSize`, flying along z within `coneAngle`.
    };

    enum class Facing {
        Camera,
        Velocity,  ///< Drawn out along its motion, for sparks and speed lines.
        Flat,      ///< Lies in its own x-z plane with +v forward, turned by its `rotation`.
    };

    enum class Space { World, Local };

    ParticleSystem();

    bool playOnEnable = true;
    bool looping = true;
    float duration = 1.0f;       ///< Seconds of emitting in each loop.
    float emissionRate = 10.0f;  ///< Particles a second.
    int burst = 0;               ///< Particles at the start of each loop.
    int maxParticles = 200;
    bool useRealTime = false;  ///< Runs on while the game is paused.
    Space space = Space::World;

    Shape shape = Shape::Cone;
    float radius = 0.1f;      ///< Metres.
    float coneAngle = 20.0f;  ///< Degrees from the axis.
    Vec3 boxSize{1.0f};       ///< Metres.

    Range startLifetime = 1.0f;  ///< Seconds.
    Range startSpeed = 1.0f;     ///< Metres a second.
    Range startSize = 0.5f;      ///< Metres.
    Range startRoll = 0.0f;      ///< Degrees.
    Range spin = 0.0f;           ///< Degrees a second.
    Color startColor = kWhite;

    Vec3 acceleration;          ///< Metres a second squared, in the world: gravity, or the lift of hot smoke.
    float drag = 0.0f;          ///< The rate at which speed is lost, per second.
    Vec3 velocityOverLifetime;  ///< Metres a second in the object's axes, added to every particle's own.
    Curve sizeOverLifetime = Curve::Constant(1.0f);
    ColorGradient colorOverLifetime;  ///< Multiplies the start colour.

    Facing facing = Facing::Camera;
    float stretch = 0.05f;  ///< For `Facing::Velocity`: the seconds of travel added to a particle's length.

    /// The living ones, oldest first. They may be changed freely, best in a late step.
    std::vector<Particle> particles;

    /// Starts emitting from the beginning, unless it is emitting already. So do the systems below it.
    void Play();
    /// Stops emitting and lets the particles run out. So do the systems below it.
    void Stop();
    /// Removes the particles, its own and those of the systems below it.
    void Clear();
    /// Adds that many at once, playing or not.
    void Emit(int count);

    bool IsEmitting() const { return emitting; }
    /// Emitting, or run to its end by itself with particles still alive. False at once after `Stop`.
    bool IsPlaying() const { return emitting || (!stopped && !particles.empty()); }

    Color ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;

    Bounds WorldBounds() const override;
    Geometry GeometryFrom(const Viewpoint& view, float distance) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Restart();
    void Advance(Particle& particle, float seconds) const;
    void EmitOver(float seconds);
    /// Null when the system is full.
    Particle* AddParticle();
    Mat4 SimulationToWorld() const;

    Rng rng;
    Mesh mesh;
    bool emitting = false;
    bool stopped = true;
    bool burstIsDue = false;
    float loopTime = 0.0f;
    float owed = 0.0f;  ///< The fraction of a particle that the rate has earned so far.
    std::optional<Vec3> lastPosition;
};
