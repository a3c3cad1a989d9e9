/*
 * Triggers a panel button's animations while recording its state, and opens the privacy policy in
 * a browser, reporting the place and the outcome.
 */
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
    PolicyPage page;
    if (settings && !settings->privacyPolicyAddress.empty()) {
        page.place = settings->privacyPolicyAddress;
        page.opened = Application::OpenPage(page.place);
    } else {
        // A file address needs an absolute path. The place keeps the bare path, without the
        // scheme.
        page.place = (std::filesystem::absolute(Application::ContentFolder()) / "pages/privacy.html").string();
        page.opened = Application::OpenPage("file://" + page.place);
    }
    // Raised even when no browser started, with opened then false.
    MainMenu_PrivacyPoliceButton::OnPageOpened.Raise(page);
}
