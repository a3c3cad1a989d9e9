/*
 * Checks that Boot and Core stay loaded while the menu and a single gameplay scene replace each
 * other, that a failed load can be repeated, and how the progress bar follows a load. Loading
 * takes several frames, so the tests request a scene and then call Settle, which runs the engine
 * until the scene manager is idle and returns the loaded names in order. The loader, the bar and
 * the count of completions are shared through the fixture.
 */
#include "engine/canvas/label.hpp"
#include "game/core/loading/progress_bar_controller.hpp"
#include "game/core/loading/progress_bar_visualizer.hpp"
#include "game/core/loading/scenes_loader_manager.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/core/state/player_manager.hpp"
#include "scenes/catalogue.hpp"
#include "support/engine_test.hpp"

using testing::ElementsAre;

namespace {

/// The real table, with scenes that hold next to nothing.
class LoadingTest : public EngineTest {
protected:
    LoadingTest() {
        RegisterGame();
        for (const SceneData& entry : ScenesDataScriptables::Instance().scene) {
            // The entry is captured by copy because the callback runs later, when the scene is
            // loaded. Gameplay scenes get a PlayerManager, which lets a test tell a reloaded scene
            // from the old one.
            SceneManager::Register(entry.SceneName, entry.buildIndex, [entry] {
                if (entry.sceneType == SceneType::GamePlay) Spawn<PlayerManager>();
            });
        }
        SceneManager::Load(0);
        Step();
        loader = Spawn<ScenesLoaderManager>();
        bar = Spawn<ProgressBarController>([](auto& made) { made.TitleLoadingScreen = SceneObject::Create("Screen"); });
        Keep(bar->OnLoadingComplete.Subscribe([this] { ++completions; }));
        SaveDataManager::SaveData().hasPlayedHisFirstLevel = true;
    }

    std::vector<std::string> Settle() {
        EXPECT_TRUE(RunUntil([] { return !SceneManager::IsBusy(); }));
        std::vector<std::string> names;
        for (const Ref<Scene>& scene : SceneManager::Loaded()) names.push_back(scene->name);
        return names;
    }

    Ref<ScenesLoaderManager> loader;
    Ref<ProgressBarController> bar;
    int completions = 0;
};

TEST_F(LoadingTest, TheMenuAndOneGameplaySceneTakeTurnsByEitherRoad) {
    int activations = 0;
    const Subscription hearingGamePlaySceneSetActive =
        ScenesLoaderManager::OnGamePlaySceneSetActive.Subscribe([&] { ++activations; });
    loader->FirstLoadForTheScenesFromAddressable();
    EXPECT_THAT(Settle(), ElementsAre("Boot", "Core", "MainMenu"));

    loader->LoadGamePlaySceneAddressable(1);
    // A second request while the first is still running must not load the scene twice; one
    // activation is counted.
    loader->LoadGamePlaySceneAddressable(1);
    EXPECT_THAT(Settle(), ElementsAre("Boot", "Core", "DayCity"));
    EXPECT_EQ(SceneManager::Active()->name, "DayCity");
    EXPECT_TRUE(loader->GamePlayLoaded);
    EXPECT_EQ(activations, 1);

    // The list of names is the same before and after a reload. The old manager's reference turning
    // empty is what proves that the scene was really replaced.
    const Ref<PlayerManager> before = PlayerManager::Instance();
    loader->ReloadGamePlaySceneAddressable(1);
    EXPECT_THAT(Settle(), ElementsAre("Boot", "Core", "DayCity"));
    EXPECT_FALSE(before);
    EXPECT_TRUE(loader->IsGameplaySceneLoaded());

    loader->GetMainMenuScene();
    EXPECT_THAT(Settle(), ElementsAre("Boot", "Core", "MainMenu"));
    EXPECT_EQ(SceneManager::Active()->name, "MainMenu");
    EXPECT_FALSE(loader->IsGameplaySceneLoaded());

    loader->LoadGamePlayScene(2);
    EXPECT_THAT(Settle(), ElementsAre("Boot", "Core", "Hotel"));
}

TEST_F(LoadingTest, ABadIndexUnloadsNothingAndAFailedLoadCanBeTriedAgain) {
    loader->FirstLoadForTheScenesFromAddressable();
    // Gameplay indices are separate from build indices: 2 means Hotel, registered with build index
    // 5, and 3 is past the end. The index has to be checked before the menu is unloaded, or the
    // player would be left without either.
    loader->LoadGamePlaySceneAddressable(3);
    ExpectError("no gameplay scene 3");
    EXPECT_THAT(Settle(), ElementsAre("Boot", "Core", "MainMenu"));

    bool broken = true;
    SceneManager::Register("Hotel", 5, [&] {
        // The exchange clears the flag as it reads it, so the first load throws and the next one
        // succeeds.
        if (std::exchange(broken, false)) throw std::runtime_error("no floor");
    });
    loader->LoadGamePlaySceneAddressable(2);
    // Called only to wait until the failed load is over; the errors are expected after that.
    Settle();
    ExpectError("no floor");
    ExpectError("Hotel could not be loaded");
    loader->LoadGamePlaySceneAddressable(2);
    EXPECT_THAT(Settle(), ElementsAre("Boot", "Core", "Hotel"));
}

TEST_F(LoadingTest, TheBarIsTheMeanOfTheLoadAndItsTimerAndCompletesOnce) {
    auto& shown = Spawn<UI_ProgressBarVisualizer>([this](auto& made) {
        made.Controller = bar;
        made.LoadingBarText = made.Owner().template Add<Label>();
        made.LoadingBarFormat = "0.0%";
    });
    // Idle time before a request must not count towards the bar's timer.
    Run(2.0f);
    loader->GetMainMenuSceneAddressable();
    Run(0.7f);
    // The load is done and counts as 1, while the timer is about half way: (1 + 0.5) / 2 = 0.75.
    EXPECT_NEAR(bar->GetProgress(), 0.75f, 0.01f);
    EXPECT_THAT(shown.LoadingBarText->text, testing::MatchesRegex(R"(7[45]\.[0-9]%)"));
    Run(0.65f);
    // After 1.35 s in all, the finished load still waits for the timer, so completion is not
    // announced yet.
    EXPECT_EQ(completions, 0);
    Run(1.0f);
    EXPECT_EQ(completions, 1);

    loader->LoadGamePlaySceneAddressable(0);
    // Right after a new request the bar reads one half, not zero, since it is a mean of two parts.
    EXPECT_EQ(bar->GetProgress(), 0.5f);
    Run(2.0f);
    EXPECT_EQ(completions, 2);
}

}  // namespace
