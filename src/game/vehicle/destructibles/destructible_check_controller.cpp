/*
 * Gives props near the player a body and takes it away again by comparing two scans. The enter and
 * exit events choose whom to follow through Setup, Update sets the pace, and Scan keeps its last
 * result to learn which props have dropped out.
 */
#include "game/vehicle/destructibles/destructible_check_controller.hpp"

#include "engine/physics/physics.hpp"
#include "game/core/layers.hpp"
#include "game/vehicle/destructibles/destructible_entity_controller.hpp"
#include "kits/car/enter_exit.hpp"

void DestructibleCheckController::Setup(Transform& player) {
    Player = player;
    PlayerRB = player.Owner().Get<RigidBody>();
}

void DestructibleCheckController::OnEnable() {
    destructibleMask = LayerMask{layers::kDestructible};
    Listen(EnterExitCharacter::OnVehicleEntered, &DestructibleCheckController::OnPlayerEnterVehicle);
    Listen(EnterExitCharacter::OnVehicleExited, &DestructibleCheckController::OnPlayerExitVehicle);
}

void DestructibleCheckController::OnPlayerEnterVehicle(EnterExitCharacter&, EnterableVehicle& vehicle) {
    Setup(vehicle.GetTransform());
}

void DestructibleCheckController::OnPlayerExitVehicle(EnterExitCharacter& driver, EnterableVehicle&) {
    Setup(driver.GetTransform());
}

void DestructibleCheckController::Update() {
    // While this waits, the props of the last scan keep their bodies, since only Scan takes them
    // away.
    if (!Player || !PlayerRB || Time::FrameCount() % kScanInterval != 0) return;
    Scan();
}

void DestructibleCheckController::Scan() {
    List<Ref<Collider>> found;
    // The limit counts colliders, so a prop with several can use up more than one place.
    physics::OverlapSphere({Player->Position(), EnableRigidbodyDistance}, found, {.layers = destructibleMask},
                           kMostPerScan);
    m_CurrentCastedDestructibles.Clear();
    for (const Ref<Collider>& collider : found) {
        const Ref<DestructibleEntityController> prop = collider->Owner().GetInParents<DestructibleEntityController>();
        if (!prop) continue;
        m_CurrentCastedDestructibles.Add(prop);
        // A prop found twice is harmless here, as a call that changes nothing returns at once.
        prop->SetRigidBodyActive(true);
    }
    // Needs the finished current list. With A and B before and B and C now, A loses its body, B
    // keeps its own and C has just gained one.
    for (const Ref<DestructibleEntityController>& prop : m_PreviousCastedDestructibles) {
        if (prop && !m_CurrentCastedDestructibles.Contains(prop)) prop->SetRigidBodyActive(false);
    }
    m_PreviousCastedDestructibles = m_CurrentCastedDestructibles;
}
