/*
 * Checks how menus, panels and elements hand opening and closing on to one another: a call on the
 * menu goes down to the elements, and their reports come back up. The tests build small screens,
 * let Watch or Note write the reports into one story string, and compare it after a set stretch of
 * time. TakeStory empties the story, so a comparison covers only what happened since the last one.
 * A slide lasts 0.5 s, and the run times are to be read against that figure.
 */
#include "game/modes/game_play_menus.hpp"
#include "game/modes/modes.hpp"
#include "game/ui/framework/menus/main_menu_menus.hpp"
#include "game/ui/framework/menus/play_menus.hpp"
#include "game/ui/framework/panels/encounter_panels.hpp"
#include "game/ui/framework/panels/hud_panels.hpp"
#include "game/ui/framework/panels/main_menu_panels.hpp"
#include "game/ui/framework/panels/valet_panels.hpp"
#include "screen_test.hpp"

namespace {

/// Reports every step inside the call.
class InstantElement final : public UIElementBase {
public:
    void Open() override { OnOpenElement.Raise(); }
    // No frame passes between the start and the finish, so a caller that loops over its elements
    // can hear the end of one before the loop is over.
    void HandleOnOpen() override { OpenFinished(); }
    void Close() override { OnCloseElement.Raise(); }
    void HandleOnClose() override { CloseFinished(); }
};

class ProtocolTest : public ScreenTest {
protected:
    /// Panels are told by number: 1+ has opened, 1- has closed.
    void Watch(MenuBase& menu) {
        for (int i = 0; i < menu.openPanelsList.Count(); ++i) {
            Note(menu.openPanelsList[i]->OnOpenFinished, std::to_string(i + 1) + "+");
            Note(menu.openPanelsList[i]->OnCloseFinished, std::to_string(i + 1) + "-");
        }
        Note(menu.OnOpen, "open");
        Note(menu.OnClose, "closed");
        // So that the menu hears its panels after the story does.
        menu.SetEnabled(false);
        // Enabling puts the menu behind the story in the order of listeners. Otherwise it could
        // raise OnOpen from within the last panel's report, and "open" would land ahead of "3+".
        menu.SetEnabled(true);
    }

    // Some menus hide their owner on closing, so it is made active before Open. The story is
    // emptied at the end, which leaves the test with the reports of what it does next.
    void OpenFully(MenuBase& menu) {
        menu.Owner().SetActive(true);
        menu.Open();
        ASSERT_TRUE(RunUntil([&] { return menu.IsOpen(); }));
        TakeStory();
    }
};

TEST_F(ProtocolTest, PanelsOpenInTurnAndOnlyWhileTimeRuns) {
    MenuBase& menu = MakeMenu<EncounterRaceUIMenu, EncounterFinishedPanels>(3);
    Watch(menu);
    // The last element of panel 1 and the first of panel 2 stand on either side of the hand-over
    // between panels.
    const UIElementBase& first = *menu.openPanelsList[0]->openUIElementsList[1];
    const UIElementBase& second = *menu.openPanelsList[1]->openUIElementsList[0];

    Time::SetScale(0.0f);
    menu.Open();
    Run(1.0f);
    EXPECT_EQ(PlaceOf(first), kHidden);

    Time::SetScale(1.0f);
    // 0.4 s is less than one slide: panel 1 is on its way, its second element included, and panel
    // 2 has yet to start.
    Run(0.4f);
    EXPECT_NE(PlaceOf(first), kHidden);
    EXPECT_EQ(PlaceOf(second), kHidden);
    EXPECT_TRUE(menu.IsOpening());
    // 1.9 s in all covers three slides of 0.5 s, one after the other.
    Run(1.5f);
    EXPECT_EQ(TakeStory(), "1+ 2+ 3+ open");
    EXPECT_EQ(PlaceOf(second), kShown);
    EXPECT_EQ(second.elementState, UIElementState::Open);
}

TEST_F(ProtocolTest, ElementsThatReportInsideTheCallOpenAndCloseTheWholeTreeOnce) {
    MenuBase& menu = MakeMenu<EncounterRaceUIMenu, EncounterFinishedPanels, InstantElement>(3);
    Watch(menu);
    menu.Open();
    // Even instant elements open nothing within Open itself; that waits for the next frame.
    // Closing differs: it is through before Close returns.
    EXPECT_EQ(TakeStory(), "");
    Step();
    EXPECT_EQ(TakeStory(), "1+ 2+ 3+ open");
    menu.Close();
    EXPECT_EQ(TakeStory(), "1- 2- 3- closed");
    Step(2);
    EXPECT_EQ(TakeStory(), "");
}

TEST_F(ProtocolTest, TheTwoFormsOfClosing) {
    MenuBase& atOnce = MakeMenu<EndGameResultFreeRoamMenu, EncounterMiddleFinishedPanel>(3);
    MenuBase& staged = MakeMenu<PlayerDataUIGamePlayMenu, PoliceHeatPanel>(3);
    for (MenuBase* menu : {&atOnce, &staged}) {
        Watch(*menu);
        OpenFully(*menu);
        menu->Close();
        Run(0.4f);
        // After 0.4 s the first menu has closed all three panels together, the staged one just its
        // first.
        EXPECT_EQ(TakeStory(), menu == &atOnce ? "1- 2- 3- closed" : "1-");
        Run(2.0f);
        EXPECT_EQ(TakeStory(), menu == &atOnce ? "" : "2- 3- closed");
        EXPECT_TRUE(menu->IsClosed() && menu->onCloseComplete && menu->Owner().IsActive());
    }
}

TEST_F(ProtocolTest, AMenuHidesBeforeOrAfterItAnnouncesItsClosingAndCanBeShownAgain) {
    MenuBase& announcesFirst = MakeMenu<EncounterRaceUIMenu, EncounterFinishedPanels>(2);
    MenuBase& hidesFirst = MakeMenu<EncountersEndMenu, EncounterFinishedPanels>(2);
    for (MenuBase* menu : {&announcesFirst, &hidesFirst}) {
        std::vector<bool> activeAtClose;
        // Notes whether the owner is still active at the moment of the announcement: true if the
        // menu announces first, false if it hides first.
        Subscription watching = menu->OnClose.Subscribe([&] { activeAtClose.push_back(menu->Owner().IsActive()); });
        for (int showing = 0; showing < 2; ++showing) {
            OpenFully(*menu);
            menu->Close();
            Run(1.0f);
            EXPECT_FALSE(menu->Owner().IsActive());
        }
        // One entry per showing, so a second OnClose in the same showing would make the vector too
        // long.
        EXPECT_EQ(activeAtClose, std::vector<bool>(2, menu == &announcesFirst));
        // The callback refers to this pass's vector, while the menu lives on after it.
        watching.Cancel();
    }
}

TEST_F(ProtocolTest, AMenuHiddenHalfOpenStartsOverCleanly) {
    MenuBase& menu = MakeMenu<LevelMenuUIMenu, LevelsMenuBottomPanel>(2);
    menu.Open();
    // At 0.8 s the first slide is over and the second is 0.3 s into its 0.5 s.
    Run(0.8f);
    ASSERT_TRUE(menu.openPanelsList[0]->IsOpen());
    menu.Owner().SetActive(false);
    Run(1.0f);
    EXPECT_TRUE(menu.openPanelsList[0]->IsClosed());
    EXPECT_FALSE(menu.IsOpening());

    // Watched only from here on, so the "1+" below has to come from the second opening: panel 1
    // starts over too instead of still counting as open.
    Watch(menu);
    menu.Owner().SetActive(true);
    menu.Open();
    Run(1.5f);
    EXPECT_EQ(TakeStory(), "1+ 2+ open");
}

TEST_F(ProtocolTest, EachPanelIsResetByItsOwnReplays) {
    MenuBase& menu = Spawn<EncounterRaceUIMenu>([](MenuBase& made) {
        AddPanel<PoliceHeatPanel, InstantElement>(made);
        AddPanel<LevelUpUIPanel, InstantElement>(made);
    });
    OpenFully(menu);
    // Raised events close a panel on the spot, with no frame between. Index 1 answers to this one,
    // index 0 only to the parking reset below.
    FreeRoamingMode::OnModeReset.Raise();
    EXPECT_TRUE(menu.openPanelsList[0]->IsOpen());
    EXPECT_TRUE(menu.openPanelsList[1]->IsClosed());
    ParkingModeUI::OnModeReset.Raise();
    EXPECT_TRUE(menu.openPanelsList[0]->IsClosed());
}

TEST_F(ProtocolTest, TheSettingsMakeWayForTheProfileAndComeBack) {
    MenuBase& menu = MakeMenu<SettingsUIMenu, SettingsMenuBottomPanel>();
    PanleBase& profile = Spawn<UserProfilePanel>([](PanleBase& panel) { AddElement<UserProfileUIElement>(panel); });
    Note(SettingsMenuBottomPanel::OnSettingsOpen, "settings+");
    Note(SettingsMenuBottomPanel::OnSettingsClose, "settings-");
    Note(UserProfilePanel::OnClose, "profile-");

    menu.Open();
    Run(0.2f);
    menu.openPanelsList[0]->Close();  // Dropped by the close lock.
    Run(1.0f);
    menu.Close();
    Run(1.0f);
    EXPECT_FALSE(menu.Owner().IsActive());
    profile.Open();
    Run(1.0f);
    profile.Close();
    // Making the owner active is enough: the last "settings+" comes without a second call to Open.
    menu.Owner().SetActive(true);
    Run(1.0f);
    EXPECT_EQ(TakeStory(), "settings+ settings- profile- settings+");
}

TEST_F(ProtocolTest, PanelsThatHideThemselvesComeBackForTheNextOpening) {
    MenuBase& menu = MakeMenu<PlayerDataUIGamePlayMenu, PlayerDataUIGamePlayPanel>(2);
    for (int showing = 0; showing < 2; ++showing) {
        OpenFully(menu);
        // OpenFully makes only the menu's owner active, so the panel's own object has to be
        // brought back by the opening.
        EXPECT_TRUE(menu.openPanelsList[1]->Owner().IsActive());
        menu.Close();
        ASSERT_TRUE(RunUntil([&] { return menu.IsClosed(); }));
        EXPECT_FALSE(menu.openPanelsList[1]->Owner().IsActive());
    }
}

TEST_F(ProtocolTest, TheTopPanelMovesInAgainInsteadOfClosing) {
    MenuBase& menu = MakeMenu<MainTopUIMenu, MainMenuTopPanel>();
    OpenFully(menu);
    menu.Close();
    Run(2.0f);
    EXPECT_TRUE(menu.IsOpen() && menu.openPanelsList[0]->IsOpen());
    EXPECT_EQ(PlaceOf(*menu.openPanelsList[0]->openUIElementsList[0]), kShown);
}

TEST_F(ProtocolTest, ALevelResultOpensQuietlyWhileTimeStandsAndStaysUntilTheReplay) {
    MenuBase& menu = MakeMenu<ValetFailMenu, ValetWinPanel>();
    PanleBase& panel = *menu.openPanelsList[0];
    Watch(menu);
    Time::SetScale(0.0f);
    menu.Open();
    // The panel grows from nothing to full size although the scale is 0, where slides stand still.
    EXPECT_EQ(panel.GetTransform().LocalScale(), Vec3(0.0f));
    Run(1.5f);
    EXPECT_EQ(panel.GetTransform().LocalScale(), Vec3(1.0f));

    menu.Close();
    // The elements' closing steps are run by hand, and even they must not close the panel.
    for (const Ref<UIElementBase>& element : panel.closeUIElementsList) element->HandleOnClose();
    Run(1.0f);
    // There is no "open" although the menu counts as open, and no "1-" although Close was called.
    EXPECT_EQ(TakeStory(), "1+");
    EXPECT_TRUE(menu.IsOpen() && panel.IsOpen());
    ValetGamePlayUI::OnModeReset.Raise();
    EXPECT_TRUE(menu.IsClosed() && panel.IsClosed());
}

}  // namespace
