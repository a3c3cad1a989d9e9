/*
 * Checks how the main menu moves between screens, opens panels and hears about clicks. Buttons are
 * not pressed by finger here: the tests raise the static click events that the handlers listen to,
 * let time run, and look at which menus and panels are open and which events were noted.
 * NavigationTest covers the manager of whole screens, which drops requests while a menu is moving.
 * SwitcherTest covers the handler of named menus, where the last choice wins, and the panel
 * handler, which refuses a switch until the previous one has finished.
 */
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/controls/button.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/application.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/garage/carousel/car_spawner_garage_selection.hpp"
#include "game/ui/framework/effects/button_feed_back.hpp"
#include "game/ui/framework/menus/main_menu_menus.hpp"
#include "game/ui/framework/navigation/main_menu_menu_handler.hpp"
#include "game/ui/framework/navigation/main_menu_panel_handler.hpp"
#include "game/ui/framework/navigation/ui_menus_manager.hpp"
#include "game/ui/framework/panels/main_menu_panel_base.hpp"
#include "game/ui/framework/panels/main_menu_panels.hpp"
#include "game/ui/menus/home/main_menu_home_menu_handler.hpp"
#include "screen_test.hpp"

#include <filesystem>

namespace {

using Action = MainMenuUIAction;

// Builds a manager with six menus of one panel each, and the objects it switches or lights up
// besides them. The menus are also kept in a list, so that Settle can name the open ones.
class NavigationTest : public ScreenTest {
protected:
    NavigationTest() {
        Spawn<CarSpawnerGarageSelection>();
        Build([this] {
            manager = SceneObject::Create("Manager").Add<UIMenusManager>();
            // The order of these calls is the order of names in Settle's result, so the garage
            // screen, which opens two menus, reads "Cars Garage" and not the reverse.
            manager->modeUIMenu = AddMenu<ModeUIMenu, MainMenuSelectPanel>("Home");
            manager->levelMenuUIMenu = AddMenu<LevelMenuUIMenu, LevelsMenuBottomPanel>("Levels");
            manager->settingsUIMenu = AddMenu<SettingsUIMenu, SettingsMenuBottomPanel>("Settings");
            manager->garageCarSelectMenu = AddMenu<GarageCarSelectMenu, GarageCarStatsPanel>("Cars");
            manager->garageMenuUIMenu = AddMenu<GarageMenuUIMenu, GarageMenuBottomPanel>("Garage");
            manager->upgradeUiMenu = AddMenu<UpgradeUiMenu, UpgradeMenuBottomPanel>("Upgrades");
            manager->garageCarSelectMenu->touchPanel = SceneObject::Create("Touch");
            manager->blurCanvas = SceneObject::Create("Blur").Add<Canvas>();
            manager->openWorldButton = SceneObject::Create("FreeRoam").Add<ButtonFeedBack>();
            manager->garageButton = SceneObject::Create("GarageButton").Add<ButtonFeedBack>();
        });
        Step();
    }

    template <class Menu, class Panel>
    Menu& AddMenu(const std::string& name) {
        Menu& menu = SceneObject::Create(name).Add<Menu>();
        AddPanel<Panel>(menu);
        menus.Add(menu);
        return menu;
    }

    static void Press(Action action) { MainMenuButton::OnButtonClicked.Raise(action); }

    /// The open menus, once everything has come to rest.
    std::string Settle() {
        // The pause outlasts the menus' movements, so what is read is a state of rest and the next
        // request is not dropped for coming too early.
        Run(2.5f);
        std::string open;
        for (const Ref<MenuBase>& menu : menus) {
            if (menu->IsOpen()) open += (open.empty() ? "" : " ") + menu->Owner().name;
        }
        return open;
    }

    Ref<UIMenusManager> manager;
    List<Ref<MenuBase>> menus;
};

TEST_F(NavigationTest, ATourOfEveryScreen) {
    manager->ShowHomeFirstTime();
    EXPECT_EQ(Settle(), "Home");
    // Each row starts from the screen the previous one ended on. Back is pressed on the upgrades,
    // and has to return to the garage.
    const std::pair<Action, std::string> tour[] = {
        {Action::ShowSettings, "Settings"},     {Action::ShowHome, "Home"},    {Action::ShowGarage, "Cars Garage"},
        {Action::ShowUpgrade, "Cars Upgrades"}, {Action::Back, "Cars Garage"}, {Action::ShowHome, "Home"}};
    for (const auto& [action, expected] : tour) {
        Press(action);
        // Sent in the same frame as the press before it, so it must be ignored; otherwise each row
        // would end at the upgrades.
        Press(Action::ShowUpgrade);  // Too soon.
        EXPECT_EQ(Settle(), expected);
        EXPECT_EQ(manager->blurCanvas->Owner().IsActive(), expected == "Settings");
    }
    manager->ShowValetLevels();
    EXPECT_EQ(Settle(), "Levels");
}

TEST_F(NavigationTest, ARequestIsDroppedWhileAMenuMovesAndCountedAtOnceWhenNoneIsOpen) {
    // No menu is open yet, and the request still has to work without ShowHomeFirstTime having been
    // called.
    Press(Action::ShowHome);
    EXPECT_EQ(Settle(), "Home");
    Press(Action::ShowHome);
    // Home is already open, so there is nothing to move, and the request must not leave the guard
    // up to block later ones.
    EXPECT_FALSE(manager->IsGuarded());

    manager->ShowValetLevels();
    // Waits for the very moment the levels begin to open, so the next press surely falls into the
    // movement. It is dropped and not kept for later: the levels stay until home is asked for
    // again.
    ASSERT_TRUE(RunUntil([&] { return manager->levelMenuUIMenu->IsOpening(); }));
    Press(Action::ShowHome);
    EXPECT_EQ(Settle(), "Levels");
    Press(Action::ShowHome);
    EXPECT_EQ(Settle(), "Home");
}

TEST_F(NavigationTest, HomeCanAlwaysBeReachedAfterRandomPresses) {
    const Action actions[] = {Action::ShowSettings, Action::ShowHome, Action::ShowGarage, Action::ShowUpgrade,
                              Action::Back};
    // A fixed seed repeats the same presses on each run, so the burst number in a failure message
    // leads back to the same case.
    Rng random(7);
    manager->ShowHomeFirstTime();
    for (int burst = 0; burst < 1000; ++burst) {
        for (int press = 0; press < 40; ++press) {
            // The upper bound is exclusive. With five actions the choice runs from 0 to 5, where 0
            // to 4 index the array and 5 stands for the levels, which are opened by a call on the
            // manager and not by an action.
            const int choice = random.Range(0, std::size(actions) + 1);
            if (choice == std::size(actions)) {
                manager->ShowValetLevels();
            } else {
                Press(actions[choice]);
            }
            // Four times in five the next press follows after 0 to 2 steps, in the middle of a
            // movement; otherwise up to 59 steps pass, so some presses also meet menus at rest.
            Step(random.Chance(0.8f) ? random.Range(0, 3) : random.Range(0, 60));
        }
        // Only the waiting matters here. A press on home while something still moves would be
        // dropped and the check would fail for the wrong reason.
        Settle();
        Press(Action::ShowHome);
        // Stops at the first failure, because the next burst starts from the state this one
        // leaves.
        ASSERT_EQ(Settle(), "Home") << "after burst " << burst;
        ASSERT_FALSE(manager->IsGuarded()) << "after burst " << burst;
    }
}

TEST_F(NavigationTest, TheFirstVisitsHintAtTheCityAndTheGarage) {
    struct Visit {
        int visitsBefore;
        float level;
        bool city;
        bool garage;
        int visitsAfter;
    };
    // Read the rows as visits and level before, then city hint, garage hint and visits after. With
    // no visits, level 1 hints at the city and counts nothing, while level 2 hints at the garage
    // and counts the first. With one visit, level 2 does nothing and level 3 hints at the city and
    // counts the second. After two there are no more hints, even at level 9.
    for (const Visit& visit : {Visit{0, 1, true, false, 0}, Visit{0, 2, false, true, 1}, Visit{1, 2, false, false, 1},
                               Visit{1, 3, true, false, 2}, Visit{2, 9, false, false, 2}}) {
        // A reference to the stored data itself, so the manager reads what is set here and the new
        // count can be read back through it.
        SaveData& save = SaveDataManager::SaveData();
        save.timesEnteredMainMenu = visit.visitsBefore;
        save.reputationLevel = visit.level;
        manager->ShowHomeFirstTime();
        EXPECT_EQ(manager->openWorldButton->IsGlowing(), visit.city);
        EXPECT_EQ(manager->garageButton->IsGlowing(), visit.garage);
        EXPECT_EQ(save.timesEnteredMainMenu, visit.visitsAfter);
        // A click ends the glow, so one row's hint does not carry over into the next.
        manager->openWorldButton->OnPointerClick({});
        manager->garageButton->OnPointerClick({});
    }
}

TEST_F(NavigationTest, ThePrivacyPageComesWithTheGameAndTheScreenHearsWhetherABrowserShowedIt) {
    std::vector<PolicyPage> heard;
    // The handler writes to heard by reference, so heard is declared first and outlives the
    // subscription.
    const Subscription hearingPageOpened =
        MainMenu_PrivacyPoliceButton::OnPageOpened.Subscribe([&](const PolicyPage& page) { heard.push_back(page); });
    // Shared with the opener, which holds its own copy of the pointer; the string lives as long as
    // either of them needs it.
    const auto address = std::make_shared<std::string>();
    *Application::pageOpener = [address](const std::string& page) {
        *address = page;
        return true;
    };
    Press(Action::PrivacyPolicy);
    ASSERT_THAT(*address, testing::StartsWith("file:///"));
    const std::string path = address->substr(std::string("file://").size());
    EXPECT_TRUE(std::filesystem::exists(path));

    // Without a browser, as without a window.
    *Application::pageOpener = nullptr;
    Press(Action::PrivacyPolicy);
    // Both presses must report, also the one that opened nothing. The check stops the test here if
    // one is absent, before the entries are indexed.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_TRUE(heard[0].opened);
    EXPECT_FALSE(heard[1].opened);
    EXPECT_EQ(heard[1].place, path) << "where to find it, as a path a player can type";
}

TEST_F(ScreenTest, TheHomeRewardPanelsOpenOnTopAndTellTheirFirstOpeningOnce) {
    auto& home = Spawn<MainMenu_HomeMenuHandler>();
    Build([&] {
        SceneObject& screen = SceneObject::Create("Home screen");
        for (const MainMenuPanels name :
             {MainMenuPanels::DailyPanel, MainMenuPanels::WeeklyPanel, MainMenuPanels::SettingsPanel}) {
            // The list fixes the indexes used below: 0 is the daily panel, 1 the weekly and 2 the
            // settings.
            auto& panel = screen.AddChild("Panel").Add<MainMenu_PanelBase>();
            panel.namePanel = name;
            AddElement<HomeMenuUIELement>(panel);
            home.listOfPanels.Add(panel);
        }
    });
    using Home = MainMenu_HomeMenuHandler;
    const std::pair<Event<>*, const char*> told[] = {{&Home::OnDailyReward, "daily"},
                                                     {&Home::onFirstDay, "first-day"},
                                                     {&Home::OnWeeklyReward, "weekly"},
                                                     {&Home::onFirstWeek, "first-week"},
                                                     {&Home::OnClose, "closed"}};
    for (const auto& [event, word] : told) Note(*event, word);
    const auto press = [](MainMenuPanels name) { MainMenu_HomePanelUIButton::OnButtonClicked.Raise(name); };
    Step();

    press(MainMenuPanels::DailyPanel);
    // The second press reports "daily" again but not "first-day", which is told once.
    press(MainMenuPanels::DailyPanel);
    // Last of the three siblings, although it was added first: opening moved it behind the others
    // in order, and so on top when drawn.
    EXPECT_EQ(home.listOfPanels[0]->GetTransform().SiblingIndex(), 2);
    press(MainMenuPanels::WeeklyPanel);
    // This panel is in the list and the next one asked for is not. Neither opens here, and neither
    // adds a word to the story.
    press(MainMenuPanels::SettingsPanel);
    press(MainMenuPanels::PaintPartsPanel);
    Run(kSlideTime + 0.1f);
    EXPECT_TRUE(home.listOfPanels[0]->IsOpen() && home.listOfPanels[1]->IsOpen());
    EXPECT_FALSE(home.listOfPanels[2]->IsOpen());
    press(MainMenuPanels::ClosePanel);
    EXPECT_EQ(TakeStory(), "daily first-day daily weekly first-week closed");
    // The saved flags are cleared as well, so the first opening stays told beyond this screen.
    EXPECT_FALSE(SaveDataManager::SaveData().m_dailyRewarddata.fisrtTime);
    EXPECT_FALSE(SaveDataManager::SaveData().weeklySaveData.firstTime);
}

// Sets up two named menus under one handler. The index in menus is what the tests choose by: 0 is
// home and 1 is the garage.
class SwitcherTest : public ScreenTest {
protected:
    SwitcherTest() {
        for (const MainMenuMenus name : {MainMenuMenus::Home_Menu, MainMenuMenus::Garage_Menu}) {
            auto& menu = MakeMenu<MainMenu_MenuBase, MainMenu_PanelBase>(3);
            menu.MenuName = name;
            menus.Add(menu);
        }
        Spawn<MainMenu_MenuHandler>().listOfMenus = menus;
    }

    void Choose(int menu) { MainMenu_UIButtonMenu::OnButtonClicked.Raise({menus[menu]->MenuName}); }

    // Looks at where the elements really are as well as at the open flags, because a menu could
    // count as open with its elements left halfway. For the menus not chosen only the hidden place
    // is checked.
    void ExpectOnlyShown(int chosen) {
        EXPECT_TRUE(menus[chosen]->IsOpen());
        for (int i = 0; i < menus.Count(); ++i) {
            for (const Ref<PanleBase>& panel : menus[i]->openPanelsList) {
                EXPECT_EQ(PlaceOf(*panel->openUIElementsList[1]), i == chosen ? kShown : kHidden);
                EXPECT_TRUE(i != chosen || panel->IsOpen());
            }
        }
    }

    List<Ref<MainMenu_MenuBase>> menus;
};

TEST_F(SwitcherTest, NamedMenusOpenAndTheOthersClose) {
    EXPECT_FALSE(menus[0]->Owner().IsActive());
    Note(MainMenu_MenuHandler::OnCameraZoomIn, "in");
    Note(MainMenu_MenuHandler::OnCameraZoomOut, "out");
    // Coming back to 0 shows that a menu can be opened again after it has been closed.
    for (const int chosen : {0, 1, 0}) {
        Choose(chosen);
        // Names the garage menu together with Nothing, and must not change which menu is shown.
        // Two events are raised in each round, so two zooms are heard, both in the direction of
        // the chosen menu.
        MainMenu_UIButtonMenu::OnButtonClicked.Raise({MainMenuMenus::Garage_Menu, MainMenuMenus::Nothing});
        Run(2.0f);
        EXPECT_EQ(TakeStory(), chosen == 0 ? "out out" : "in in");
        ExpectOnlyShown(chosen);
    }
}

TEST_F(SwitcherTest, TheLastOfManyHastyChoicesHolds) {
    Rng random(3);
    // ExpectOnlyShown does not end the test when it fails, so the loop asks for failures itself
    // and stops after the first bad burst.
    for (int burst = 0; burst < 500 && !HasFailure(); ++burst) {
        int chosen = 0;
        for (int press = 0; press < 5; ++press) {
            chosen = random.Range(0, 2);
            Choose(chosen);
            // Half of the waits are 0 to 2 steps and the rest up to 69, so choices arrive both
            // during a movement and after it. The last one has to hold even if it names a menu
            // that is just closing.
            Step(random.Range(0, random.Chance(0.5f) ? 3 : 70));
        }
        Run(3.0f);
        ExpectOnlyShown(chosen);
    }
}

TEST_F(SwitcherTest, APanelSwitchLocksButtonsAndFurtherSwitchesUntilItHasOpened) {
    auto& handler = Spawn<MainMenu_PanelHandler>();
    handler.canClick = true;
    List<Ref<Button>> buttons;
    for (const MainMenuPanels name : {MainMenuPanels::GarageCarSelectionPanel, MainMenuPanels::PaintPartsPanel}) {
        // The panel and its button are added in the same round, so buttons[i] belongs to
        // listOfPanel[i].
        handler.listOfPanel.Add(Spawn<MainMenu_PanelBase>([&](MainMenu_PanelBase& panel) {
            panel.namePanel = name;
            buttons.Add(AddElement<MainMenu_ElementBase>(panel).Owner().Add<Button>());
        }));
    }
    Note(MainMenu_PanelHandler::OnBackToSelection, "back");
    Note(MainMenu_PanelHandler::OnResetCarSelected, "reset");
    Note(MainMenu_PanelHandler::ResetCameraCar, "camera");

    MainMenu_UIButtonPanel::OnButtonClicked.Raise({MainMenuPanels::GarageCarSelectionPanel});
    Run(0.4f);
    // Comes 0.4 s into the first switch, while the buttons are locked, and must not take effect:
    // 0.2 s later the selection panel's button is the one that works.
    MainMenu_UIButtonPanel::OnButtonClicked.Raise({MainMenuPanels::PaintPartsPanel});
    EXPECT_EQ(TakeStory(), "back reset camera back reset camera reset");
    EXPECT_FALSE(buttons[0]->interactable);
    Run(0.2f);
    EXPECT_TRUE(buttons[0]->interactable);

    // The same request as before, now accepted because the first switch is over. At its end the
    // old panel is closed with its button locked, and canClick is back to true for the next
    // switch.
    MainMenu_UIButtonPanel::OnButtonClicked.Raise({MainMenuPanels::PaintPartsPanel});
    Run(1.0f);
    EXPECT_TRUE(handler.listOfPanel[0]->IsClosed() && handler.listOfPanel[1]->IsOpen() && handler.canClick);
    EXPECT_FALSE(buttons[0]->interactable);
    EXPECT_TRUE(buttons[1]->interactable);
}

}  // namespace
