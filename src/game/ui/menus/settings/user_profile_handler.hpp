#pragma once

#include "engine/scene/component.hpp"

class Label;
class SettingsUIMenu;
class TextField;
class UIElementBase;
class UserProfilePanel;

/// Swaps the settings for the panel where the player's name is changed, and back. It lies outside both.
class UserProfileHandler final : public Component {
public:
    static inline Event<const std::string&> OnNameChanged;

    Ref<SettingsUIMenu> settingsMenu;
    Ref<UserProfilePanel> userprofileMenu;
    Ref<UIElementBase> userProfileEditButton;  ///< A Button on its object is greyed out while it would do nothing.
    Ref<TextField> newNameInputField;
    Ref<Label> placeHolder;  ///< Shows the present name.

    void ShowProfileMenu();
    /// Takes the typed name, unless it is blank, and leaves. The name is stored by the next save.
    void ChangeName();
    void CloseProfileMenu();

    void ShowUserProfileEditButton() const;
    /// Shows or hides the edit button, which has to wait again.
    void OnReset(bool value);

private:
    static constexpr float kWait = 1.0f;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void CanClick();
    void OpenPanel();
    void CloseIfAsked();
    void ChangeNameOnReturn();
    void ShowEditButton(bool shown) const;
    bool TakesPress() const { return canClick && timer <= 0.0f; }

    bool openThePanel = false;   ///< Once the settings have closed.
    bool closeOnceOpen = false;  ///< It was asked to close while it was still opening.
    bool canClick = false;       ///< The settings have opened, so the timer runs.
    float timer = kWait;         ///< Seconds of game time until the edit button works.
};
