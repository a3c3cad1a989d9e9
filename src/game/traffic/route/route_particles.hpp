#pragma once

#include "engine/core/per_run.hpp"
#include "engine/render/particle_system.hpp"
#include "game/core/singletons/component_singleton.hpp"
#include "kits/spline/spline_user.hpp"

/// Colours a route's particles by the car's progress: faded behind the car, full an eighth of the way ahead.
class ParticleColorOverPath : public Component {
public:
    Ref<ParticleSystem> particle;
    Color startColor = kWhite;  ///< Ahead.
    Color endColor = kClear;    ///< Behind.
    /// The system's colour over lifetime as last written: it fades out what the car has passed.
    ColorGradient ParticleGradient;
    std::vector<ColorGradient::AlphaKey> tempArray;

    Color GetColorOnPath(int index, double percent) const;
    /// More particles for a longer way.
    void HandleBezierPathCreated(int routeTiles) const;

protected:
    void LateUpdate() override;
    /// Where the car is on the way it watches, once it is known.
    virtual const std::optional<SplineSample>& Projection() const;

private:
    std::optional<double> Progress() const;
};

/// The same for a checkpoint encounter's course, whose spline it watches itself.
class NewParticleColorOverPath final : public ParticleColorOverPath {
public:
    Ref<Spline> splineComputer;

    void SetObject();
    void EncounterEnds();
    void OnReset();

private:
    void OnEnable() override;
    const std::optional<SplineSample>& Projection() const override;
};

/// Spreads the particles of its system evenly along a spline, and keeps them there.
class BezierParticleController final : public SplineUser {
public:
    enum class EmitPoint { Beginning, Ending, Random, Ordered };
    enum class MotionType { None, UseParticleSystem, FollowForward, FollowBackward, ByNormal, ByNormalRandomized };

    static inline PerRun<int> particleCount{0};  ///< Of the latest update.

    /// What it knows of each particle slot since that particle was born.
    struct Particle {
        Vec2 startOffset{0.0f};
        Vec2 endOffset{0.0f};
        float cycleSpeed = 0.0f;
        float startLifetime = 0.0f;
        Color startColor = kWhite;
        float remainingLifetime = 0.0f;
        float lifeTime = 0.0f;  ///< Its age when last seen.
        double startPercent = 0.0;
    };

    /// When unset, the first on this object or below it is taken at creation. It is its own renderer.
    Ref<ParticleSystem> particleSystem;
    bool pauseWhenNotVisible = false;  ///< Leaves the particles be while no camera sees them.
    Vec2 offset{0.0f};                 ///< Metres to the right and up.
    Vec2 scale{1.0f};
    bool volumetric = false;  ///< Spread over the width of the way, not on its line.
    bool emitFromShell = false;
    bool apply3DRotation = false;  ///< Turns each particle as the way turns, instead of by `rotationOffset`.
    Vec3 rotationOffset;           ///< Degrees of pitch, yaw and roll.
    EmitPoint emitPoint = EmitPoint::Ordered;
    MotionType motionType = MotionType::FollowForward;
    float minCycles = 1.0f;
    float maxCycles = 1.0f;
    Ref<ParticleColorOverPath> particleColorOverPath;
    Ref<NewParticleColorOverPath> newParticleColorOverPath;

    /// The live particles while they are handled, in the world's space.
    std::vector<::Particle> particles;
    std::vector<std::optional<Particle>> controllers;
    int birthIndex = 0;

    /// Sets a spreader up afresh: it runs in the late pass, and takes the system on its own object if it has none.
    void Reset();

private:
    void OnCreate() override;
    void Run() override;
    void OnParticleBorn(int index);
    void HandleParticle(int index, int count);
};
