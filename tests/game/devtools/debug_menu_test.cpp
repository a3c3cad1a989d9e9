/*
 * Drives the developer menu and its companions in a launched game, and reads the results off the
 * live controls. The fixture resets the static DebugManager on both sides of a test, because its
 * controls and stored values are shared state that would otherwise reach the next test. A test
 * creates controls by key, usually shows the menu, steps a frame so that the rows and texts are
 * brought up to date, then acts on a widget and compares its text with the value read back by key.
 * The last two tests cover the telemetry switch and the frame rate overlay, which react to the
 * same frame steps.
 */
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/controls/button.hpp"
#include "engine/canvas/controls/slider.hpp"
#include "engine/canvas/controls/toggle.hpp"
#include "engine/canvas/graphic.hpp"
#include "engine/canvas/label.hpp"
#include "engine/scene/application.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/time/time.hpp"
#include "game/devtools/debug_menu/achievements_debug.hpp"
#include "game/devtools/debug_menu/debug_activation.hpp"
#include "game/devtools/debug_menu/debug_manager.hpp"
#include "game/devtools/overlay/hud_fps.hpp"
#include "game/devtools/telemetry/telemetry_switch.hpp"
#include "game/player_data_test.hpp"
#include "game/progression/achievements/achievements_manager.hpp"
#include "kits/car/chassis.hpp"
#include "kits/car/vehicle_registry.hpp"
#include "scenes/devtools/devtools.hpp"
#include "scenes/progression/progression_core.hpp"

namespace {

using namespace io::Tarnwick::DebugManager;
using namespace io::Tarnwick::DebugManager::UI;

// Starts from an empty menu in a launched game, which gives the achievement test a player record
// to read.
class DebugMenuTest : public PlayerDataTest {
protected:
    DebugMenuTest() {
        // The reset comes before the launch, so that nothing the launch adds to the menu is thrown
        // away by it.
        DebugManager::Reset();
        Launch();
    }
    ~DebugMenuTest() override { DebugManager::Reset(); }

    // Reads the titles from the transform children, so it reports the order on screen rather than
    // that of creation. Each child must carry a DebugBase, since the result of Get is used
    // unchecked. Call it after a Step, when new and destroyed rows have been dealt with.
    static List<std::string> ShownOrder() {
        List<std::string> titles;
        for (const Transform* row : DebugManager::Controller().ControlsParent->Children()) {
            titles.Add(row->Owner().Get<DebugBase>()->TitleString);
        }
        return titles;
    }
};

TEST_F(DebugMenuTest, AKeyHasOneControlWhoseValueTheStoreKeeps) {
    DebugSlider& speed = DebugManager::CreateDebug<DebugSlider>("Speed", 0.25f);
    DebugManager::Show();
    Step();
    EXPECT_EQ(speed.ValueText->text, "0.25") << "a control shows its stored value once the menu is shown";
    speed.Slider->SetValue(0.5f);
    EXPECT_EQ(speed.ValueText->text, "0.50");
    EXPECT_EQ(DebugManager::GetDebug<float>("Speed"), 0.5f);
    // The range is widened before the large values are set, so that 1234.5 and -1234.5 both lie
    // inside it. Their texts show a comma between thousands, two decimals and a leading minus.
    speed.SetMinMaxValues(-5000.0f, 5000.0f);
    for (const auto& [value, shown] : {std::pair{1234.5f, "1,234.50"}, std::pair{-1234.5f, "-1,234.50"}}) {
        speed.Slider->SetValue(value);
        EXPECT_EQ(speed.ValueText->text, shown);
    }
    // Puts back a value that differs from the 0.9 passed next, so the 0.5 read afterwards can only
    // be the stored one.
    speed.Slider->SetValue(0.5f);

    EXPECT_EQ(&DebugManager::CreateDebug<DebugSlider>("Speed", 0.9f), &speed) << "the same key gives the same control";
    EXPECT_EQ(DebugManager::GetDebug<float>("Speed"), 0.5f) << "and keeps its value";
    // A key is bound to the class of its first control. Asking for it as another class throws and
    // leaves the slider in place, which is why it can still be destroyed below.
    EXPECT_THROW(DebugManager::CreateDebug<DebugToggle>("Speed"), std::logic_error);
    EXPECT_EQ(DebugManager::GetDebug<bool>("Speed"), false) << "a value of another type reads as the default";
    EXPECT_EQ(DebugManager::GetDebug<int>("Missing"), 0);

    // The first call removes the control together with its value, so the second finds nothing and
    // the key reads as zero again.
    EXPECT_TRUE(DebugManager::DestroyDebug("Speed"));
    EXPECT_FALSE(DebugManager::DestroyDebug("Speed"));
    EXPECT_EQ(DebugManager::GetDebug<float>("Speed"), 0.0f);
}

TEST_F(DebugMenuTest, ControlsAreSortedByClassAndOnlyThoseFlaggedOutliveTheirScene) {
    DebugManager::CreateDebug<DebugToggle>("Fog", true);
    DebugManager::CreateDebug<DebugButton>("Second button");
    DebugManager::CreateDebug<DebugLabel>("Build").SetLabel("1.0").SetDontDestroyOnLoad(true);
    DebugManager::CreateDebug<DebugButton>("First button");
    DebugManager::CreateDebug<DebugSlider>("Zoom", 1.0f);
    DebugManager::CreateDebug<DebugDropDown>("Weather", 2).SetValues({"Clear", "Rain", "Snow"});
    Step();
    // Rows go by class first: buttons, drop-down, label, slider, toggle. Within a class the order
    // of creation stays, so "Second button" precedes "First button" although neither the titles
    // nor the names would suggest it.
    EXPECT_EQ(ShownOrder(), (List<std::string>{"Second button", "First button", "Weather", "Build", "Zoom", "Fog"}));

    DebugManager::DestroyDebugsOnSceneLoad();
    Step();
    EXPECT_EQ(ShownOrder(), (List<std::string>{"Build"}));
    EXPECT_EQ(DebugManager::GetDebug<std::string>("Build"), "1.0");
    // Fog was created as true, so reading false shows that its value went with its control, while
    // the flagged label keeps both.
    EXPECT_FALSE(DebugManager::GetDebug<bool>("Fog"));
}

TEST_F(DebugMenuTest, TheMenuStopsHearingSceneUnloadsWhenItIsDestroyed) {
    // The event is static and may already have listeners, so the test compares with this count
    // instead of with zero.
    const int before = SceneManager::OnSceneUnloaded.ListenerCount();
    DebugManager::Show();
    Step();
    EXPECT_EQ(SceneManager::OnSceneUnloaded.ListenerCount(), before + 1);
    // The menu's object is destroyed directly, not through the manager, so the listener has to be
    // removed by the object's own teardown.
    Destroy(DebugManager::Controller().Owner());
    Step();
    EXPECT_EQ(SceneManager::OnSceneUnloaded.ListenerCount(), before);
    DebugManager::Reset();
}

TEST_F(DebugMenuTest, AReleaseHasNothingThatOpensTheMenu) {
    // The test says something only about a release build, so it stops here if the build is a
    // development one.
    ASSERT_FALSE(Application::IsDevelopmentBuild());
    Build([] { devtools::BuildDeveloperTools(); });
    Step();
    // Inactive objects are searched too, as a hidden listener or button could still be switched on
    // later.
    EXPECT_TRUE(FindAll<DebugManagerActivationListener>(Inactive::Include).IsEmpty());
    EXPECT_TRUE(FindAll<DebugControllerButton>(Inactive::Include).IsEmpty());
    EXPECT_TRUE(FindAll<AchievementsDebug>(Inactive::Include).IsEmpty());
}

TEST_F(DebugMenuTest, EachDriftButtonCompletesItsAchievementAsADriftWould) {
    using Tarnwick::Systems::Achievements::Core::AchievementsManager;
    Build([] {
        BuildProgressionCore();
        devtools::AddAchievementsDebug();
    });
    Step();
    DebugManager::Show();
    Step();
    List<std::string> completed;
    // The listener writes to completed by reference, so the list is declared first and outlives
    // the subscription object.
    const auto watch = AchievementsManager::OnAchievementCompleted.Subscribe(
        [&](Ref<AchievementSO> done) { completed.Add(done->GameID); });
    // Each pair holds the key of the button and the GameID of its achievement. They differ in the
    // first pair alone, where the key has a space. The spelling must match the registered keys
    // exactly.
    const std::pair<const char*, const char*> buttons[] = {{"Bronze Drift", "BronzeDrift"},
                                                           {"SliverDrift", "SliverDrift"},
                                                           {"GoldDrift", "GoldDrift"},
                                                           {"PlatinumDrift", "PlatinumDrift"},
                                                           {"DriftMaster", "DriftMaster"}};
    for (const auto& [key, gameId] : buttons) {
        // CreateDebug serves as a lookup here: an existing key returns the control that already
        // carries the action. A key that matched nothing would make a new button without it, and
        // the check of the entry below would fail.
        DebugManager::CreateDebug<DebugButton>(key).Button->OnPointerClick({});
        const auto entry = Record().Achievements.AchievementEntries.FindBy(&AchievementEntry::Key, gameId);
        ASSERT_TRUE(entry) << key;
        EXPECT_EQ(entry->Value, AchievementSO::kFullProgress) << key;
    }
    EXPECT_EQ(completed, (List<std::string>{"BronzeDrift", "SliverDrift", "GoldDrift", "PlatinumDrift", "DriftMaster"}))
        << "each is announced, and so stored and reported, as a won drift would have it";
}

TEST_F(DebugMenuTest, TheTelemetryShowsWhileItIsSwitchedOnAndThePlayerDrives) {
    SceneObject* panel = nullptr;
    Build([&] {
        panel = &SceneObject::Create("Telemetry");
        // The panel is made first because the switch is given a reference to it in the same build.
        SceneObject::Create("Switch").Add<TelemetryPanelSwitch>().panel = *panel;
    });
    DebugManager::Show();
    Step();
    EXPECT_FALSE(panel->IsActiveSelf());
    DebugManager::CreateDebug<DebugToggle>("Telemetry").Toggle->SetOn(true);
    Step();
    EXPECT_FALSE(panel->IsActiveSelf()) << "in a menu, with no car to read, it would only cover the buttons";

    CarController* car = nullptr;
    Build([&] { car = &BuildChassis(SceneObject::Create("Car"), {}).car; });
    // Being switched on is not enough: the panel appears once a car is registered as the player's
    // as well.
    VehicleRegistry::Get().RegisterPlayer(*car);
    Step();
    EXPECT_TRUE(panel->IsActiveSelf());
    // Closed and opened again, the menu's toggle still switches the panel.
    DebugManager::Hide();
    Step();
    DebugManager::Show();
    Step();
    // The toggle is fetched by its key again after reopening, which tests the control the menu
    // holds now rather than a reference kept from before it was hidden.
    DebugManager::CreateDebug<DebugToggle>("Telemetry").Toggle->SetOn(false);
    Step();
    EXPECT_FALSE(panel->IsActiveSelf());
    EXPECT_FALSE(DebugManager::GetDebug<bool>("Telemetry"));
}

TEST_F(DebugMenuTest, TheFrameRateReadsInTwoDigitsAndTrafficLightColours) {
    struct Case {
        float framesPerSecond;
        const char* reading;
        Color color;
    };
    const Color green{0.0f, 1.0f, 0.0f, 1.0f};
    const Color red{1.0f, 0.0f, 0.0f, 1.0f};
    const Color yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    HUDFPS* overlay = nullptr;
    Build([&] {
        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.Add<Canvas>();
        SceneObject& window = canvas.AddChild("FrameRate");
        window.Add<UiRect>();
        overlay = &window.Add<HUDFPS>();
        overlay->window = window.Add<Image>();
        overlay->text = window.AddChild("Text").Add<Label>();
    });
    Step();
    EXPECT_EQ(overlay->sFPS, "00") << "the first reading counts no frame";
    EXPECT_EQ(overlay->color, yellow);
    // 120 frames a second are shown as "99", the largest two-digit reading, and 8 gets a leading
    // zero. The colours are not in the order of a traffic light: the fast rate is green, 20 is red
    // and the slowest, 8, is yellow, like the first reading of "00".
    for (const Case& each : {Case{120.0f, "99", green}, Case{20.0f, "20", red}, Case{8.0f, "08", yellow}}) {
        frameRate = each.framesPerSecond;
        // Two measuring periods are run, so that a reading taken wholly at the new rate replaces
        // one that may mix in frames of the previous rate.
        Run(overlay->frequency * 2.0f);
        EXPECT_EQ(overlay->sFPS, each.reading) << each.framesPerSecond;
        EXPECT_EQ(overlay->color, each.color) << each.framesPerSecond;
        EXPECT_EQ(overlay->text->text, std::string(each.reading) + " FPS");
    }
    // Slow motion does not slow the frames down.
    frameRate = 40.0f;
    Time::SetScale(0.5f);
    // Twice as long as the runs above, to go with the halved time scale. A reading of 40, not 20
    // or 80, shows that the scale does not enter the count.
    Run(overlay->frequency * 4.0f);
    EXPECT_EQ(overlay->sFPS, "40");
    EXPECT_EQ(overlay->color, green);
}

}  // namespace
