/*
 * Starts the game in a fixed order: the names that content refers to, then the content, its check
 * and the scenes, and only then the first scene.
 */
#include "scenes/catalogue.hpp"

#include "engine/assets/data_asset.hpp"
#include "engine/scene/application.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/core/threading/main_thread.hpp"
#include "scenes/asset_types.hpp"
#include "scenes/cars/car_templates.hpp"
#include "scenes/devtools/devtools.hpp"
#include "scenes/driver/driver_templates.hpp"
#include "scenes/map/tier_templates.hpp"
#include "scenes/required_content.hpp"
#include "scenes/rewards/rewards.hpp"
#include "scenes/scenes.hpp"
#include "scenes/sound/sound_bank.hpp"

void RegisterGame() {
    bank::Register();
    // Content names templates and types, so those come first.
    RegisterCarTemplates(Application::ContentFolder());
    RegisterDriverTemplates();
    rewards::RegisterRewardTemplates();
    devtools::RegisterDebugTemplates();
    RegisterTierTemplates();
    RegisterAssetTypes();
    assets::LoadContent(Application::ContentFolder());
    // Looks at content that has been loaded, so it has to follow LoadContent.
    CheckRequiredContent();
    RegisterScenes();
}

void StartGame() {
    using IO::Tarnwick::Library::Singleton::SingletonAutoInstanceCreator;

    // If this throws, the main-thread object is not created and no scene is asked for.
    RegisterGame();
    SingletonAutoInstanceCreator::Initialize<Tarnwick::Utilities::MainThread::MainThread>();
    SceneManager::Load(0);
}
