#pragma once

#include "engine/assets/data_asset.hpp"
#include "engine/core/curve.hpp"
#include "engine/core/math.hpp"

namespace Tarnwick::ReusableAssets::OnFootCharacter {

/// How the walking driver moves.
class PlayerSharedSettings final : public DataAsset {
public:
    static constexpr std::string_view kAddress = "PlayerSharedSettings";
    float MaxStableMoveSpeed = 10.0f;       ///< Metres a second on the ground, at full input.
    float StableMovementSharpness = 15.0f;  ///< Per second: how fast that speed is reached.
    float OrientationSharpness = 10.0f;     ///< Per second: how fast it turns.
    float MaxAirMoveSpeed = 15.0f;          ///< Metres a second.
    float AirAccelerationSpeed = 15.0f;     ///< Metres a second squared.
    float Drag = 0.1f;                      ///< Per second, in the air, at rest and in a dash.
    float DashCooldown = 4.0f;              ///< Seconds from one dash's start to the next.
    float DashDuration = 0.8f;              ///< Seconds.
    /// Metres a second at full input, over the dash's progress.
    Curve DashCurve{{{0.0f, 1.0f}, {1.0f, 0.1f}}};
    /// How much say the following state has, over the dash's progress.
    Curve DashCurveInterpolationToNextState{{{0.0f, 0.0f}, {0.8f, 0.0f}, {1.0f, 1.0f}}};
    Vec3 Gravity{0.0f, -30.0f, 0.0f};

    FIELDS(AtLeast(MaxStableMoveSpeed, 0), AtLeast(StableMovementSharpness, 0), AtLeast(OrientationSharpness, 0),
           AtLeast(MaxAirMoveSpeed, 0), AtLeast(AirAccelerationSpeed, 0), AtLeast(Drag, 0), AtLeast(DashCooldown, 0),
           AtLeast(DashDuration, 0.02f), DashCurve, DashCurveInterpolationToNextState, Gravity)

    static Ref<PlayerSharedSettings> Instance() {
        static Ref<PlayerSharedSettings> instance;
        if (!instance) instance = assets::Load<PlayerSharedSettings>(kAddress);
        return instance;
    }
};

}  // namespace Tarnwick::ReusableAssets::OnFootCharacter
