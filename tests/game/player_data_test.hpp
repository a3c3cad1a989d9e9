#pragma once

#include "engine/storage/preferences.hpp"
#include "game/core/resources/player_data_manager.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/core/state/game_manager.hpp"
#include "game/garage/cars/car_catalogue.hpp"
#include "scenes/catalogue.hpp"
#include "scenes/player_data.hpp"
#include "support/engine_test.hpp"

/// The real content and the managers of the save, without the boot or any scene.
class PlayerDataTest : public EngineTest {
protected:
    /// A new run on what is stored, up to the end of its first frame. The old run ends as if it had been killed.
    void Launch() {
        Restart();
        RegisterGame();
        Build([] {
            auto& manager = SceneObject::Create("GameManager").Add<GameManager>();
            manager.carContainer = assets::LoadFirst<CarContainerScriptableObject>();
            BuildPlayerData();
        });
        Step();
    }
    void LaunchWith(std::string_view storedJson) {
        preferences::Set(SaveDataManager::kKey, storedJson);
        Launch();
    }

    static SaveData& Record() { return SaveDataManager::SaveData(); }
    static std::string StoredText() { return preferences::Get(SaveDataManager::kKey).value_or(""); }
    static int Balance(const ResourceId& id) { return PlayerDataManager::GetResourcesValueByID(id); }
    static CarData& Car(std::string_view name) { return *Record().cars.FindBy(&CarData::carName, name); }
};
