/*
 * Decides what may open the debug menu. In a development build the initializer creates one
 * listener object, which checks the input every frame; the tappable button does not depend on that
 * object and tests the build itself.
 */
#include "game/devtools/debug_menu/debug_activation.hpp"

#include "engine/input/input.hpp"
#include "engine/scene/application.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/devtools/debug_menu/debug_manager.hpp"

namespace io::Tarnwick::DebugManager {

void DebugManagerActivationListener::CreateListener() {
    SceneObject& listener = SceneObject::Create("Debug Activation Listener");
    listener.Add<DebugManagerActivationListener>();
    SceneManager::KeepAcrossScenes(listener);
}

void DebugManagerActivationListener::Update() {
    constexpr int kFingers = 4;
    // Held, not just pressed, so Show is called on every frame of the gesture, and a menu closed
    // meanwhile opens again on the next frame.
    const bool bothButtons = input::IsHeld(MouseButton::Left) && input::IsHeld(MouseButton::Right);
    if (input::TouchCount() >= kFingers || bothButtons) DebugManager::Show();
}

void DebugControllerButton::Open() const {
    if (Application::IsDevelopmentBuild()) DebugManager::Show();
}

namespace Initialization {

void DebugManagerInitializer::Initialize() {
    if (Application::IsDevelopmentBuild()) DebugManagerActivationListener::CreateListener();
}

}  // namespace Initialization

}  // namespace io::Tarnwick::DebugManager
