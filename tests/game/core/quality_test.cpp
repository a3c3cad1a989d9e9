/*
 * Feeds chosen frame rates to the PerformanceManager and checks when it lowers the saved quality
 * level by itself. A second test sets the level through buttons and checks that a slow frame rate
 * then leaves it alone and is reported to analytics.
 */
#include "engine/render/quality.hpp"

#include "engine/canvas/controls/button.hpp"
#include "game/core/quality/quality_controls.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "kits/car/car_settings.hpp"
#include "support/engine_test.hpp"
#include "support/online_files.hpp"

namespace {

using QualityTest = EngineTest;
using Level = PerformanceManager::QualityLevel;

TEST_F(QualityTest, ASlowStartLowersTheLevelByOneStepOnly) {
    const struct {
        int saved;
        float goodSeconds;
        float rate;
        int expected;
    } cases[] = {{2, 0, 34.9f, 1}, {2, 0, 35.1f, 2}, {1, 0, 20, 0}, {0, 0, 20, 0}, {2, 20, 30, 1}, {2, 31, 20, 2}};
    // The rates 34.9 and 35.1 enclose the limit of 35: at level 2 the first gives 1, the second
    // keeps 2. Level 0 cannot drop further. Slowness after 20 good seconds still counts, but after
    // 31 the start is over and the level stays.
    for (const auto& [saved, goodSeconds, rate, expected] : cases) {
        SCOPED_TRACE(fmt::format("level {} at {} after {} s", saved, rate, goodSeconds));
        // A restart per case is needed because the automatic choice is made once and then marked
        // finished. The saved level has to be in place before the manager is spawned.
        Restart();
        SaveDataManager::SaveData().qualityLevel = saved;
        Spawn<PerformanceManager>();
        frameRate = 60.0f;
        Run(goodSeconds);
        frameRate = rate;
        Run(goodSeconds > 0 ? 1.0f : 3.9f);
        EXPECT_EQ(PerformanceManager::GetQualityLevel(), saved) << "too early";
        // The low rate lasts 28 s more, long enough to show that a second step down does not
        // follow.
        Run(28.0f);
        EXPECT_EQ(PerformanceManager::GetQualityLevel(), expected);
        EXPECT_EQ(SaveDataManager::SaveData().lowQuality, expected == 0);
        EXPECT_TRUE(SaveDataManager::SaveData().finishedAutoGraphics);
    }
}

TEST_F(QualityTest, AChosenLevelStaysAndIsReportedWithTheFrameRate) {
    Spawn<PerformanceManager>();
    const auto makeButton = [](Level level) -> Button& {
        return *Spawn<ButtonSetQualitySettings>([level](ButtonSetQualitySettings& chooser) {
                    chooser.Owner().Add<Button>();
                    chooser.quality = level;
                }).Get<Button>();
    };
    Button& low = makeButton(Level::Low);
    Button& high = makeButton(Level::High);
    frameRate = 20.5f;
    Step();

    low.OnPointerClick({});
    EXPECT_EQ(render::Quality().renderScale, 0.5f);
    high.OnPointerClick({});
    // The button of the current level is disabled and the other one is enabled again.
    EXPECT_TRUE(low.interactable);
    EXPECT_FALSE(high.interactable);
    EXPECT_TRUE(CarSettings::Get().noParticleEffects);

    Run(61.0f);
    EXPECT_THAT(AnalyticsEvents(dataFolder, "design"),
                testing::ElementsAre("GA:AverageFPSQuality:High 20", "GA:AverageFPSQuality:High 20"));
}

}  // namespace
