#pragma once

#include "engine/render/listed.hpp"

class Spline;

/// What a camera is to show.
struct CameraShot {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 60.0f;

    /// Eases in and out as `progress` goes from 0 to 1.
    static CameraShot Blend(const CameraShot& from, const CameraShot& to, float progress);
};

/// A place to film from. It draws nothing itself: a CameraDirector shows the enabled one of highest priority.
class VirtualCamera : public Listed<VirtualCamera> {
public:
    int priority = 10;          ///< Among equals, the one enabled last wins.
    float fieldOfView = 40.0f;  ///< Degrees, from bottom to top.

    Ref<Transform> lookAt;  ///< When set, the camera turns itself towards it.
    Vec3 lookOffset;        ///< Metres, in world space.
    float aimTime = 0.25f;  ///< Game seconds in which it makes about two thirds of a turn; 0 for at once.

    /// A tracked dolly: when set, the camera rides on it.
    Ref<Spline> path;
    float pathPosition = 0.0f;  ///< In points of the path: 1.5 is half-way between the second and the third.

protected:
    void OnEnable() override;
    /// Moves the camera on by that much game time.
    virtual CameraShot Film(float seconds);

private:
    friend class BlendListCamera;
    friend class CameraDirector;

    bool hasAimed = false;
    bool isListChild = false;  ///< Its list speaks for it.
};

/// Plays other virtual cameras one after another, from the first whenever it is enabled, and stays on the last.
class BlendListCamera final : public VirtualCamera {
public:
    /// `blendTime` is the way there from the camera before, and `holdTime` the stay after it, both in game seconds.
    void AddChild(VirtualCamera& camera, float blendTime, float holdTime);

    /// The one that it shows or is on the way to. Empty with no children.
    Ref<VirtualCamera> LiveChild() const;
    Ref<VirtualCamera> LastChild() const;

private:
    struct Step {
        Ref<VirtualCamera> camera;
        float blendTime;
        float holdTime;
    };

    void OnEnable() override;
    CameraShot Film(float seconds) override;

    List<Step> steps;
    int live = 0;
    float elapsed = 0.0f;  ///< In the live step.
};
