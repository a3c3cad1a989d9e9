/*
 * Shows the panel only while the menu toggle is on and the player has a vehicle, checking both on
 * every update.
 */
#include "game/devtools/telemetry/telemetry_switch.hpp"

#include "game/devtools/debug_menu/debug_manager.hpp"
#include "kits/car/vehicle_registry.hpp"

using io::Tarnwick::DebugManager::DebugManager;
using io::Tarnwick::DebugManager::UI::DebugToggle;

void TelemetryPanelSwitch::Start() {
    DebugToggle& toggle = DebugManager::CreateDebug<DebugToggle>("Telemetry", false);
    toggle.SetDontDestroyOnLoad(true);
    // The toggle outlives scenes; the switch may not.
    toggle.Subscribe([self = Ref<TelemetryPanelSwitch>(this)](bool on) {
        if (self) self->switchedOn = on;
    });
    switchedOn = DebugManager::GetDebug<bool>("Telemetry");
    // Applies the stored setting at once instead of waiting for the next update.
    Update();
}

void TelemetryPanelSwitch::Update() {
    if (!panel) return;
    const bool driving = static_cast<bool>(VehicleRegistry::Get().activePlayerVehicle);
    // SetActive is called only when the wanted state differs from the present one.
    if (panel->IsActiveSelf() != (switchedOn && driving)) panel->SetActive(switchedOn && driving);
}
