/*
 * Answers the home screen's panel buttons. A close request closes all listed panels, while a daily
 * or weekly request brings the matching panel to the front, opens it and raises its event.
 */
#include "game/ui/menus/home/main_menu_home_menu_handler.hpp"

#include "game/core/save/save_data_manager.hpp"
#include "game/ui/framework/panels/main_menu_panel_base.hpp"

namespace {

void OpenOnTop(MainMenu_PanelBase& panel, Event<>& opened, bool& isFirstTime, Event<>& firstOpened) {
    panel.GetTransform().SetAsLastSibling();
    panel.HandleOnOpen();
    opened.Raise();
    if (!isFirstTime) return;
    firstOpened.Raise();
    // The flag is a reference into the save data, so clearing it here keeps later openings from
    // raising the first-time event again.
    isFirstTime = false;
}

}  // namespace

void MainMenu_HomeMenuHandler::OnEnable() {
    Listen(MainMenu_HomePanelUIButton::OnButtonClicked, &MainMenu_HomeMenuHandler::HandlePanel);
}

void MainMenu_HomeMenuHandler::HandlePanel(MainMenuPanels panelName) const {
    if (panelName == MainMenuPanels::ClosePanel) {
        for (const Ref<MainMenu_PanelBase>& panel : listOfPanels) panel->HandleOnClose();
        OnClose.Raise();
        return;
    }

    const int index =
        listOfPanels.FindIndex([panelName](Ref<MainMenu_PanelBase> panel) { return panel->namePanel == panelName; });
    // A name that no listed panel carries is ignored.
    if (index < 0) return;
    SaveData& save = SaveDataManager::SaveData();
    if (panelName == MainMenuPanels::DailyPanel) {
        OpenOnTop(*listOfPanels[index], OnDailyReward, save.m_dailyRewarddata.fisrtTime, onFirstDay);
    } else if (panelName == MainMenuPanels::WeeklyPanel) {
        OpenOnTop(*listOfPanels[index], OnWeeklyReward, save.weeklySaveData.firstTime, onFirstWeek);
    }
}
