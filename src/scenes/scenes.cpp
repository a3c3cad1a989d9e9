/*
 * Pairs the scenes named in the content table with the functions that build them, and rejects a
 * table that does not start with the boot scene.
 */
#include "scenes/scenes.hpp"

#include "engine/assets/json.hpp"
#include "game/core/loading/scene_table.hpp"

#include <fmt/format.h>

#include <map>
#include <string>

void RegisterScenes() {
    const std::map<std::string, void (*)()> builders = {
        {"Boot", BuildBootScene},           {"Core", BuildCoreScene},       {"MainMenu", BuildMainMenuScene},
        {"NightCity", BuildNightCityScene}, {"DayCity", BuildDayCityScene}, {"Hotel", BuildHotelScene},
    };

    const ScenesDataScriptables& table = ScenesDataScriptables::Instance();
    if (table.TypeOf(0) != SceneType::Boot) throw DataError(table.Path() + ": scene 0 must be the boot scene");
    // Entries before an unknown name are already registered when it throws. A builder that the
    // table never names is passed over silently.
    for (const SceneData& entry : table.scene) {
        const auto builder = builders.find(entry.SceneName);
        if (builder == builders.end()) {
            throw DataError(fmt::format("{}: the game has no scene \"{}\"", table.Path(), entry.SceneName));
        }
        SceneManager::Register(entry.SceneName, entry.buildIndex, builder->second);
    }
}
