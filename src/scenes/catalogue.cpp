#include "scenes/catalogue.hpp"

#include "engine/assets/data_asset.hpp"
#include "engine/scene/application.hpp"
#include "scenes/asset_types.hpp"
#include "scenes/cars/car_templates.hpp"
#include "scenes/sound/sound_bank.hpp"

void RegisterGame() {
    bank::Register();
    // Content names templates and types, so those come first.
    RegisterCarTemplates();
    RegisterAssetTypes();
    assets::LoadContent(Application::ContentFolder());
}

void StartGame() { RegisterGame(); }
