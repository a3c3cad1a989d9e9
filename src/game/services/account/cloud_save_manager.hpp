#pragma once

#include "game/core/singletons/component_singleton.hpp"
#include "kits/online/task.hpp"

/// Keeps a copy of the save in the cloud. The newer copy wins at boot; after that the last upload does.
class CloudSaveManager final : public ComponentSingleton<CloudSaveManager> {
public:
    /// The merge is over; also when the cloud had no copy, or an older one.
    static inline Event<> OnCloudSaveDataIshere;
    static inline Event<> OnCloudSaveDataFalid;

    /// Makes the cloud's record the current one if it is newer. It does not save.
    void GetCloudDataOnStart();
    void GetSavedPlayerData() { GetCloudDataOnStart(); }
    void SavePlayerData();
    /// Starts the player over, here and in the cloud, and returns to the main menu.
    void ResetPlayerSaveDataPlayerData();

private:
    void HandleFetched(const Task<std::optional<std::string>>& fetch);
    void Upload(const std::string& saveJson);
};
