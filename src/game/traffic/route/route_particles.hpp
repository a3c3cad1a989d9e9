#pragma once

#include "engine/render/color_gradient.hpp"
#include "game/core/singletons/component_singleton.hpp"

class ParticleSystem;
class Spline;

/// The way the player is shown, as a spline through its corners. A spline whose `objectOnAPath` is set knows how far
/// along it the car is.
class BezierPathFromGridPath final : public ComponentSingleton<BezierPathFromGridPath> {
public:
    static inline Event<Spline&> OnBezierPathCreated;

    Ref<Spline> spline;

    /// Through those corners; nothing for fewer than two.
    void SetRoute(const List<Vec3>& corners);
    void Clear();
    bool HasRoute() const;
};

/// Colours a route's particles by the car's progress: faded behind the car, full an eighth of the way ahead.
class ParticleColorOverPath : public Component {
public:
    Ref<ParticleSystem> particle;
    Color startColor = kWhite;  ///< Ahead.
    Color endColor = kClear;    ///< Behind.

    Color GetColorOnPath(int index, double percent) const;
    /// More particles for a longer way.
    void HandleBezierPathCreated(int routeTiles) const;

protected:
    void LateUpdate() override;
    virtual Ref<Spline> Path() const;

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
    Ref<Spline> Path() const override { return splineComputer; }
};

/// Spreads the particles of its system evenly along a spline, and keeps them there.
class BezierParticleController final : public Component {
public:
    enum class EmitPoint { Beginning, Ending, Random, Ordered };
    enum class MotionType { None, UseParticleSystem, FollowForward, FollowBackward, ByNormal, ByNormalRandomized };

    static inline int particleCount = 0;  ///< Of the latest update.

    Ref<ParticleSystem> particleSystem;
    Ref<Spline> spline;
    Vec2 offset{0.0f};  ///< Metres to the right and up.
    EmitPoint emitPoint = EmitPoint::Ordered;
    MotionType motionType = MotionType::FollowForward;
    Ref<ParticleColorOverPath> particleColorOverPath;
    Ref<NewParticleColorOverPath> newParticleColorOverPath;

private:
    void LateUpdate() override;
    void HandleParticle(int index, int count);
};
