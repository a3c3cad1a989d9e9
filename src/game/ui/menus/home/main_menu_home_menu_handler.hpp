#pragma once

#include "game/ui/framework/navigation/main_menu_buttons.hpp"

class MainMenu_PanelBase;

/// Opens and closes the daily and weekly panels of the home screen.
class MainMenu_HomeMenuHandler final : public Component {
public:
    static inline Event<> OnDailyReward;
    static inline Event<> OnWeeklyReward;
    static inline Event<> onFirstDay;  ///< The daily panel is opened for the first time in this save.
    static inline Event<> onFirstWeek;
    static inline Event<> OnClose;

    List<Ref<MainMenu_PanelBase>> listOfPanels;

    void HandlePanel(MainMenuPanels panelName) const;

private:
    void OnEnable() override;
};
