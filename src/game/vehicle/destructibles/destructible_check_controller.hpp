#pragma once

#include "engine/physics/rigid_body.hpp"
#include "engine/scene/component.hpp"

class DestructibleEntityController;
class EnterExitCharacter;
class EnterableVehicle;

/// Follows the player, in the car or on foot, and makes the props around them solid: every fifth frame, at most ten of
/// those within `EnableRigidbodyDistance` get a frozen body, and those that have left that range lose it again.
class DestructibleCheckController final : public Component {
public:
    static constexpr int kScanInterval = 5;  ///< Frames.
    static constexpr int kMostPerScan = 10;

    Ref<Transform> Player;
    Ref<RigidBody> PlayerRB;                ///< Without one, as for a driver on foot who has none, the scan waits.
    float EnableRigidbodyDistance = 25.0f;  ///< Metres.

    /// Follows that object and the body on it.
    void Setup(Transform& player);

private:
    void OnEnable() override;
    void Update() override;
    void OnPlayerEnterVehicle(EnterExitCharacter& driver, EnterableVehicle& vehicle);
    void OnPlayerExitVehicle(EnterExitCharacter& driver, EnterableVehicle& vehicle);
    void Scan();

    LayerMask destructibleMask;
    List<Ref<DestructibleEntityController>> m_CurrentCastedDestructibles;
    List<Ref<DestructibleEntityController>> m_PreviousCastedDestructibles;
};

/// Marks where the player may meet props; it does nothing itself.
class PlayerNearDestructibleCheckController final : public Component {};
