#pragma once

#include "engine/render/color_gradient.hpp"
#include "game/core/singletons/component_singleton.hpp"

class ParticleSystem;
class Spline;
struct SplineSample;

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
class BezierParticleController final : public Component {
public:
    enum class EmitPoint { Beginning, Ending, Random, Ordered };
    enum class MotionType { None, UseParticleSystem, FollowForward, FollowBackward, ByNormal, ByNormalRandomized };

    static inline int particleCount = 0;  ///< Of the latest update.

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

    Ref<ParticleSystem> particleSystem;
    Ref<Spline> spline;
    Vec2 offset{0.0f};  ///< Metres to the right and up.
    Vec2 scale{1.0f};
    bool volumetric = false;  ///< Spread over the width of the way, not on its line.
    bool emitFromShell = false;
    EmitPoint emitPoint = EmitPoint::Ordered;
    MotionType motionType = MotionType::FollowForward;
    float minCycles = 1.0f;
    float maxCycles = 1.0f;
    Ref<ParticleColorOverPath> particleColorOverPath;
    Ref<NewParticleColorOverPath> newParticleColorOverPath;

    std::vector<std::optional<Particle>> controllers;
    int birthIndex = 0;

private:
    void LateUpdate() override;
    void OnParticleBorn(int index);
    void HandleParticle(int index, int count);
};
