#pragma once

#include "game/devtools/overlay/overlay_window.hpp"

namespace io::Tarnwick::DebugManager {

/// Opens the debug menu while four fingers touch the screen, or the left and the right mouse buttons are held.
class DebugManagerActivationListener final : public Component {
public:
    static void CreateListener();

private:
    void Update() override;
};

/// Opens the debug menu when it is tapped: a small window that can be dragged anywhere.
class DebugControllerButton final : public OverlayWindow {
public:
    std::string debugTexture = "bug_report";  ///< The icon drawn on it.

    void Open() const;
};

namespace Initialization {

/// Sets up what opens the menu, in a development build only; a release can fill the menu but never open it.
class DebugManagerInitializer final {
public:
    static void Initialize();
};

}  // namespace Initialization

}  // namespace io::Tarnwick::DebugManager
