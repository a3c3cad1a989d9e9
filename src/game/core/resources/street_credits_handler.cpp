/*
 * Adds awarded credits to the save record and then announces the amount, from an object kept
 * across scene changes.
 */
#include "game/core/resources/street_credits_handler.hpp"

#include "engine/scene/scene_manager.hpp"
#include "game/core/save/save_data_manager.hpp"

void StreetCreditsHandler::OnCreate() {
    ComponentSingleton::OnCreate();
    SceneManager::KeepAcrossScenes(Owner());
}

void StreetCreditsHandler::GettingCredit(int value) {
    SaveDataManager::SaveData().streetCredit += value;
    OnGettingStreetCredit.Raise(value);
}
