/*
 * Changes the currency balances that live in the save and mirrors them into the loaded
 * definitions. Reconcile prepares both sides, once the definitions are loaded and again when the
 * save record is replaced. AddResources and ConsumeResource share Apply, which asks FindObstacle
 * first and writes only when nothing stands in the way.
 */
#include "game/core/resources/player_resources_controller.hpp"

#include "engine/assets/enum_name.hpp"
#include "game/core/resources/resources_data.hpp"
#include "game/core/save/save_data_manager.hpp"

ResourceId::ResourceId(PlayerResourcesName name) : text(EnumName(name)) {}

void PlayerResourcesController::OnEnable() {
    Listen(SaveDataManager::OnRecordReplaced, &PlayerResourcesController::Reconcile);
}

void PlayerResourcesController::Start() {
    resourcesData = assets::Load<ResourcesData>(ResourcesData::kAddress);
    Reconcile();
}

void PlayerResourcesController::Reconcile() {
    // The record may be replaced before Start has loaded the definitions; Start then reconciles by
    // itself.
    if (!resourcesData) return;
    // Balances without a definition stay: they may come from a later version of the game.
    auto& balances = SaveDataManager::SaveData().resourcesData;
    for (const auto& definition : resourcesData->resources) {
        // Only a missing balance gets the default, so a currency spent down to 0 stays at 0.
        if (!balances.FindBy(&ResourcesDataSaveData::ID, definition->ID)) {
            balances.AddNew(ResourcesDataSaveData(definition->ID, definition->defaultValue));
        }
        definition->Value = GetResourcesValueByID(definition->ID);
    }
}

int PlayerResourcesController::GetResourcesValueByID(const ResourceId& id) {
    return ResourcesDataSaveData(id.text).GetData();
}

void PlayerResourcesController::AddResources(const ResourceId& id, int value, const ResourcesSuccessHandler& onSuccess,
                                             const ResourcesFailHandler& onFail) const {
    Apply(Change::Add, id, value, onSuccess, onFail);
}

void PlayerResourcesController::ConsumeResource(const ResourceId& id, int value,
                                                const ResourcesSuccessHandler& onSuccess,
                                                const ResourcesFailHandler& onFail) const {
    Apply(Change::Consume, id, value, onSuccess, onFail);
}

std::optional<ResourcesFailCallBack> PlayerResourcesController::FindObstacle(Change change, const ResourceId& id,
                                                                             int value) const {
    using enum ResourcesFailCallBack;

    if (id.text.empty()) return IDNotFound;
    // Refused for both kinds of change, so a negative addition cannot act as a payment.
    if (value < 1) return NotEnoughAmount;
    const int balance = GetResourcesValueByID(id);
    // An id needs both a definition and a balance. Apply relies on this check when it dereferences
    // the definition.
    if (!resourcesData || !resourcesData->FindByID(id.text) || balance == ResourcesDataSaveData::kNoBalance) {
        return IDNotFound;
    }
    if (change == Change::Consume && balance < value) return NotEnoughAmount;
    return std::nullopt;
}

void PlayerResourcesController::Apply(Change change, const ResourceId& id, int value,
                                      const ResourcesSuccessHandler& onSuccess,
                                      const ResourcesFailHandler& onFail) const {
    if (const auto obstacle = FindObstacle(change, id, value)) {
        if (onFail) onFail(OnFail(id.text, value, *obstacle));
        return;
    }

    PlayerDataResources& definition = *resourcesData->FindByID(id.text);
    // In 64 bits the sum cannot overflow before it is clamped, as 2,147,483,000 + 1,000 would in
    // an int. With a balance of 90 and a maximum of 100, adding 20 leaves 100.
    const int64_t before = GetResourcesValueByID(id);
    const int64_t after = change == Change::Add ? Clamp(before + value, 0, definition.maxValue) : before - value;
    definition.Value = static_cast<int>(after);
    ResourcesDataSaveData(id.text).SetData(definition.Value);
    SaveDataManager::Save();

    // The new balance is already stored here, so a callback that pays in its turn starts from it.
    if (onSuccess) onSuccess(OnSuccess(id.text, value));
    (change == Change::Add ? OnResourcesAdded : OnResourcesConsumed).Raise(id.text, value);
}
