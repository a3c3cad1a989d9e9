#include "game/devtools/telemetry/telemetry_switch.hpp"

#include "game/devtools/debug_menu/debug_manager.hpp"

using io::Tarnwick::DebugManager::DebugManager;
using io::Tarnwick::DebugManager::UI::DebugToggle;

void TelemetryPanelSwitch::Start() {
    DebugToggle& toggle = DebugManager::CreateDebug<DebugToggle>("Telemetry", false);
    toggle.SetDontDestroyOnLoad(true);
    toggle.Subscribe([panel = panel](bool on) {
        if (panel) panel->SetActive(on);
    });
    panel->SetActive(DebugManager::GetDebug<bool>("Telemetry"));
}
