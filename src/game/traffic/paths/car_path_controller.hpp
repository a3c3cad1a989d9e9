#pragma once

#include "engine/scene/component.hpp"

/// A place that a bot driver steers to.
struct PointOnPathData {
    Vec3 postion;
    Vec3 up;  ///< The three axes are zero where a path has no frame.
    Vec3 right;
    Vec3 forward;
    double t = 0.0;  ///< How far along its spline it lies, from 0 to 1.

    static PointOnPathData At(const Vec3& position, const Quat& rotation, double percent = 0.0) {
        return {position, rotation * kUp, rotation * kRight, rotation * kForward, percent};
    }
};

/// Knows where an AI car should go; its driver knows how to get there. It is also the pools' handle of the car.
class ICarPathController {
public:
    /// The car's root.
    virtual SceneObject& GetSceneObject() const = 0;
    /// Begins the path anew from where the car has just been placed.
    virtual void CallculatePath() = 0;
    /// What to steer to; empty while there is no path.
    virtual std::optional<PointOnPathData> GetPoint() = 0;
    /// A point ahead of that one and a point behind it, from which a racer reads the bend.
    virtual std::optional<PointOnPathData> GetPointSetOne() = 0;
    virtual std::optional<PointOnPathData> GetPointSetSecond() = 0;
    /// Brings the path's state to where the car is.
    virtual void ProjectPath() = 0;

protected:
    virtual ~ICarPathController() = default;
};

class CarPathControllerBase : public Component, public ICarPathController {
public:
    SceneObject& GetSceneObject() const override { return Owner(); }
    void CallculatePath() override {}
    std::optional<PointOnPathData> GetPoint() override { return pointOnPath; }
    std::optional<PointOnPathData> GetPointSetOne() override { return pointOnPath; }
    std::optional<PointOnPathData> GetPointSetSecond() override { return pointOnPath; }
    void ProjectPath() override {}

protected:
    /// Turns the car that way, keeping it level.
    void Face(const Vec3& point) const {
        Transform& transform = GetTransform();
        transform.LookAt(Flatten(point) + kUp * transform.Position().y);
    }

    std::optional<PointOnPathData> pointOnPath;
};
