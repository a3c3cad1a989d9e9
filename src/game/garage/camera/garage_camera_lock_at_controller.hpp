#pragma once

#include "engine/scene/component.hpp"
#include "kits/tween/tween.hpp"

class CarPartPivets;
class VirtualCamera;
enum class ShowBodyCategoryPart;

/// The garage's camera. For each body-kit category it turns the turntable, moves in and looks at the part; for the
/// other screens it goes back to its overall shot of the turntable.
class GarageCameraLockAtController final : public Component {
public:
    static constexpr float kRiseTime = 0.3f;   ///< Seconds of the move in height.
    static constexpr float kTrackTime = 0.2f;  ///< Seconds of the move along the room.

    struct Shot {
        float turntableAngle;  ///< Degrees.
        float height;          ///< World y, metres.
        float distance;        ///< World z, metres.
    };
    static constexpr Shot kOverall{30.0f, 1.341f, -4.4f};
    /// Metres to the right of a part at which the close shots aim, so that the part stands clear of the list beside it.
    static constexpr Vec3 kCloseFraming{0.9f, 0.0f, 0.0f};

    Ref<VirtualCamera> garageCamera;
    Ref<CarPartPivets> carPartPivets;

    void HandleBodyPartSelected(ShowBodyCategoryPart category);
    void ResetCamera();
    void HandleCameraLoockAt(const Ref<Transform>& target);
    /// The shot of a category.
    static Shot ShotOf(ShowBodyCategoryPart category);

private:
    void OnEnable() override;
    void Start() override;

    Tween m_tweenY;
    Tween m_tweenZ;
    Vec3 overallLookOffset;
};

// Trials of camera effects, kept for the next such experiment; the game uses none of them.

/// Whether a point is inside a camera's view; it measures and does nothing more.
class TestingFlare final : public Component {
public:
    float alpha = 0.0f;

    static bool IsVisible(const class Camera& camera, const Vec3& target);

private:
    void Start() override { alpha = 0.0f; }
};

/// The tuning of a camera that was to react to gear changes, slides and drifts. It reacts to nothing.
class RCCCameraTestScript final : public Component {
public:
    float resetTimer = 2.0f;          ///< Seconds.
    float effectHightAmmount = 0.5f;  ///< Metres.

    bool ChangeingGeare() const { return false; }
    bool Sliping() const { return false; }
    bool breaking() const { return false; }
    bool Drifting() const { return false; }
};
