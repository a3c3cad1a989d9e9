#include "game/ui/framework/navigation/main_menu_buttons.hpp"

#include "engine/animation/animator.hpp"
#include "engine/scene/application.hpp"
#include "game/services/config/game_statestics_manager.hpp"

#include <filesystem>

void MainMenu_UIButtonPanel::OnOpen() {
    if (animator) animator->SetTrigger("Open");
    stateOpen = true;
}

void MainMenu_UIButtonPanel::OnClose() {
    if (animator) animator->SetTrigger("Close");
    stateOpen = false;
}

void OpenPrivacyPolicy() {
    const Ref<GameStatesticsManager> settings = GameStatesticsManager::Instance();
    if (settings && !settings->privacyPolicyAddress.empty()) {
        Application::OpenPage(settings->privacyPolicyAddress);
        return;
    }
    const std::filesystem::path content = std::filesystem::absolute(Application::ContentFolder());
    Application::OpenPage("file://" + (content / "pages/privacy.html").string());
}
