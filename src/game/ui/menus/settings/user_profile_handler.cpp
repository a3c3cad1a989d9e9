/*
 * Hands the screen from the settings to the profile panel and back, led by the panels' own events.
 * A press on the edit button only asks the settings to close; their close event then opens the
 * profile. Leaving the profile activates the settings again, and their open event starts the wait
 * before the edit button works once more.
 */
#include "game/ui/menus/settings/user_profile_handler.hpp"

#include "engine/canvas/controls/button.hpp"
#include "engine/canvas/controls/text_field.hpp"
#include "engine/core/text.hpp"
#include "engine/input/input.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/ui/framework/menus/main_menu_menus.hpp"
#include "game/ui/framework/panels/main_menu_panels.hpp"

void UserProfileHandler::OnEnable() {
    Listen(SettingsMenuBottomPanel::OnSettingsClose, &UserProfileHandler::OpenPanel);
    Listen(SettingsMenuBottomPanel::OnSettingsOpen, &UserProfileHandler::CanClick);
    if (userprofileMenu) Listen(userprofileMenu->OnOpenFinished, &UserProfileHandler::CloseIfAsked);
    if (newNameInputField) Listen(newNameInputField->OnEndEdit, &UserProfileHandler::ChangeNameOnReturn);
}

void UserProfileHandler::Start() {
    ShowEditButton(false);
    if (userprofileMenu) userprofileMenu->Owner().SetActive(false);
    placeHolder->text = SaveDataManager::SaveData().playerName;
}

void UserProfileHandler::Update() {
    // The wait runs only while the settings are open, so the button works one second after they
    // have opened.
    if (canClick && timer > 0.0f) timer -= Time::Delta();
    if (!userProfileEditButton) return;
    if (const Ref<Button> button = userProfileEditButton->Get<Button>()) button->interactable = TakesPress();
}

void UserProfileHandler::CanClick() {
    // After the profile the settings' panel opens by itself; a menu that read as closed could not be left.
    settingsMenu->menuState = MenuState::Open;
    ShowEditButton(true);
    canClick = true;
}

void UserProfileHandler::ShowProfileMenu() {
    if (!TakesPress()) return;
    // Set before the settings close, because their close event is what OpenPanel acts on.
    openThePanel = true;
    ShowEditButton(false);
    settingsMenu->Close();
}

void UserProfileHandler::OpenPanel() {
    // A close of the settings that ShowProfileMenu did not ask for ends here.
    if (!openThePanel || timer > 0.0f) return;
    openThePanel = false;
    // A close request left from an earlier showing must not shut this one.
    closeOnceOpen = false;
    OnReset(false);
    placeHolder->text = SaveDataManager::SaveData().playerName;
    userprofileMenu->Owner().SetActive(true);
    userprofileMenu->Open();
}

void UserProfileHandler::ChangeName() {
    const std::string newName(Trim(newNameInputField->Text()));
    // A blank entry keeps the present name but still leaves the panel.
    if (!newName.empty()) {
        SaveDataManager::SaveData().playerName = newName;
        placeHolder->text = newName;
        OnNameChanged.Raise(newName);
    }
    CloseProfileMenu();
}

void UserProfileHandler::CloseProfileMenu() {
    // A panel that is still opening would never report this closing, and the settings would not come back: it closes
    // as soon as it has opened.
    closeOnceOpen = !userprofileMenu->IsOpen();
    if (closeOnceOpen) return;
    newNameInputField->EndEditing();
    newNameInputField->SetText("");
    userprofileMenu->Close();
    settingsMenu->Owner().SetActive(true);
    OnReset(true);
}

void UserProfileHandler::ChangeNameOnReturn() {
    // Return leaves the field, which takes the key from the button that shows it.
    if (input::WasPressed(Key("Return")) || input::WasPressed(Key("Keypad Enter"))) ChangeName();
}

void UserProfileHandler::CloseIfAsked() {
    // By now the panel has opened, so the repeated call can go through and clears the request.
    if (closeOnceOpen) CloseProfileMenu();
}

void UserProfileHandler::ShowUserProfileEditButton() const { userProfileEditButton->Open(); }

void UserProfileHandler::OnReset(bool value) {
    ShowEditButton(value);
    // The full wait is set again here but does not run until CanClick, so a button shown by this
    // call stays greyed out at first.
    timer = kWait;
    canClick = false;
}

void UserProfileHandler::ShowEditButton(bool shown) const {
    if (userProfileEditButton) userProfileEditButton->Owner().SetActive(shown);
}
