/*
 * Switches between two virtual cameras by priority: zooming out gives the home camera 10 and the
 * garage camera 1, and zooming in swaps them.
 */
#include "game/ui/menus/home/main_menu_camera_handler.hpp"

#include "game/ui/framework/navigation/main_menu_menu_handler.hpp"
#include "kits/camera_rig/virtual_camera.hpp"

namespace {

// Both priorities are written each time, so the result does not depend on the earlier choice.
void Prefer(VirtualCamera& live, VirtualCamera& idle) {
    constexpr int kLivePriority = 10;
    constexpr int kIdlePriority = 1;
    live.priority = kLivePriority;
    idle.priority = kIdlePriority;
}

}  // namespace

void MainMenuCameraHandler::OnEnable() {
    Listen(MainMenu_MenuHandler::OnCameraZoomOut, &MainMenuCameraHandler::SwitchToHomeCamera);
    Listen(MainMenu_MenuHandler::OnCameraZoomIn, &MainMenuCameraHandler::SwitchToGarageCamera);
}

void MainMenuCameraHandler::SwitchToHomeCamera() const { Prefer(*homeCamera, *garageCamera); }

void MainMenuCameraHandler::SwitchToGarageCamera() const { Prefer(*garageCamera, *homeCamera); }
