#pragma once

#include "game/ui/framework/elements/slide_element.hpp"

class Image;
class Label;

/// The way to the next reputation level, as the save has it. At the top level it also settles the save there.
class MenuReputationBar : public MainMenu_ElementBase {
public:
    Ref<Image> reputationFillBar;
    Ref<Label> repValueText;

protected:
    enum class Count { WhenChanged, Always };

    void ShowReputation(Count count);

private:
    float valueTween = 0.0f;  ///< What the count last wrote.
};

class MainMenu_ReputationBarElement final : public MenuReputationBar {
public:
    void Open() override;
};

/// Slides in on real time, counts at every opening, and never leaves.
class MainMenuRepUIElement final : public MenuReputationBar {
public:
    MainMenuRepUIElement();

    void Open() override;
    void Close() override {}
    void HandleOnClose() override {}
};

class MainMenu_LevelRepElement final : public MainMenu_ElementBase {
public:
    Ref<Label> repLevelTextValue;

    void Open() override;
};

class MainMenu_PlayerNameElement final : public MainMenu_ElementBase {
public:
    Ref<Label> playerName;

    void Open() override;

private:
    void OnEnable() override;
    void ShowName() const;
};

// The player's picture and the bar's caption, which only slide.
class MainMenu_PlayerImageElement final : public MainMenu_ElementBase {};
class MainMenu_RepNameElement final : public MainMenu_ElementBase {};
