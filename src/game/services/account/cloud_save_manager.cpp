/*
 * Fetches the cloud copy of the save, adopts it if it is newer, and uploads the local one on
 * request. The work is asynchronous: a fetch ends in one of two events, while a failed upload is
 * only logged.
 */
#include "game/services/account/cloud_save_manager.hpp"

#include "engine/assets/json.hpp"
#include "engine/core/text.hpp"
#include "game/core/loading/scenes_loader_manager.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/core/state/game_manager.hpp"
#include "kits/online/account.hpp"

namespace {

const std::string kCloudKey(SaveDataManager::kKey);

int64_t ParseTimestamp(const std::string& text) {
    const std::optional<int64_t> seconds = ParseInteger(text);
    // Text that is not a number throws instead of counting as zero, so a damaged record is not
    // compared at all.
    if (!seconds) throw DataError("a timestamp is not a number");
    return *seconds;
}

void AdoptIfNewer(const std::string& cloudJson) {
    const int64_t cloudTime = ParseTimestamp(Json::Parse(cloudJson)["timestamp"].AsText());
    // On a tie the local save stays: with 100 here, a cloud time of 100 changes nothing and 101
    // replaces it.
    if (ParseTimestamp(SaveDataManager::SaveData().timestamp) < cloudTime) SaveDataManager::SetSaveData(cloudJson);
}

}  // namespace

void CloudSaveManager::GetCloudDataOnStart() {
    online::account::LoadFromCloud(kCloudKey).ContinueWith(this, &CloudSaveManager::HandleFetched);
}

void CloudSaveManager::HandleFetched(const Task<std::optional<std::string>>& fetch) {
    try {
        if (!fetch.Succeeded()) throw std::runtime_error(fetch.Error());
        // No copy in the cloud is a normal outcome, not a failure.
        if (fetch.Result()) AdoptIfNewer(*fetch.Result());
    } catch (const std::exception& failure) {
        Log::Warning("The cloud save is not used: {}", failure.what());
        OnCloudSaveDataFalid.Raise();
        return;
    }
    // Outside the try block, so an exception from a listener is not taken for a failed fetch.
    OnCloudSaveDataIshere.Raise();
}

void CloudSaveManager::SavePlayerData() { Upload(SaveDataManager::GetSerilizedSaveData()); }

void CloudSaveManager::ResetPlayerSaveDataPlayerData() {
    // Replacing the record has whoever fills it at the start do so again, so what is saved has cars and balances.
    Upload(SaveDataManager::GetNewSerilizedSaveData());
    SaveDataManager::Save();
    GameManager::RestoreTimeScale();
    GameManager::Instance()->Prepare();
    // The reload does not wait for the upload, whose outcome cannot stop the reset.
    ScenesLoaderManager::Instance()->ReloadMainMenuSceneAddressable();
}

void CloudSaveManager::Upload(const std::string& saveJson) {
    online::account::SaveToCloud(kCloudKey, saveJson).ContinueWith(this, [](const Task<>& upload) {
        if (!upload.Succeeded()) Log::Error("The save was not uploaded: {}", upload.Error());
    });
}
