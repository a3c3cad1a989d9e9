/*
 * Ties the settings and profile panels together through static events: when the profile panel has
 * closed it raises OnClose, which an enabled settings panel answers with Open.
 */
#include "game/ui/framework/panels/main_menu_panels.hpp"

SettingsMenuBottomPanel::SettingsMenuBottomPanel()
    : PanleBase({.openEntry = Entry::WithMainStep,
                 .closeEntry = Entry::WithMainStep,
                 .resetsWhenDisabled = false,
                 .closeLock = true}) {}

void SettingsMenuBottomPanel::OnEnable() {
    PanleBase::OnEnable();
    Listen(UserProfilePanel::OnClose, &PanleBase::Open);
}

void SettingsMenuBottomPanel::OpenFinished() {
    PanleBase::OpenFinished();
    OnSettingsOpen.Raise();
}

// Replaces the base version entirely, so no OnCloseFinished is hooked onto a pending opening
// sequence.
void SettingsMenuBottomPanel::CloseFinished() {
    panelState = PanelState::Close;
    OnCloseFinished.Raise();
    OnSettingsClose.Raise();
}

void UserProfilePanel::CloseFinished() {
    PanleBase::CloseFinished();
    OnClose.Raise();
}
