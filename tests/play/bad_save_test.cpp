/*
 * Restarts the game on broken save texts and expects each to end in a playable scene with the full
 * list of cars.
 */
#include "engine/storage/preferences.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "play_support/play_test.hpp"
#include "support/shipped_content.hpp"

namespace {

using BadSaveTest = PlayTest;

TEST_F(BadSaveTest, TheGameStartsWhateverIsStored) {
    // The first two texts can't be used as a save, so the game begins in NightCity like a first
    // run. The third is well formed, with values out of range, so its hasPlayedHisFirstLevel still
    // counts and leads to MainMenu.
    const std::pair<const char*, const char*> sceneForText[] = {
        {R"({"hasPlayedHisFirstLevel": true, "cars": [{"carName": "Sk)", "NightCity"},
        {R"({"hasPlayedHisFirstLevel": true, "cars": "many"})", "NightCity"},
        {R"({"hasPlayedHisFirstLevel": true, "timestamp": "soon", "levels": [], "levelIndex": 99, "qualityLevel": 9,
             "currentSelectedCarIndex": 99, "currentCarGUID": "?", "currentIndexPlayerTier": 99, "reputationLevel": 1e9,
             "TicketTimer": 1, "resourcesData": [{"ID": "Tickets", "_Value": -9}]})",
         "MainMenu"}};
    for (const auto& [text, scene] : sceneForText) {
        Launch();
        preferences::Set(SaveDataManager::kKey, text);
        KillAndLaunch();
        ASSERT_TRUE(AwaitScene(scene)) << text;
        game->Run(0.5f);
        EXPECT_EQ(SaveDataManager::SaveData().cars.Count(),
                  static_cast<int>(ShippedList("cars/container", "gamePlayCarsCollection").size()));
    }
}

}  // namespace
