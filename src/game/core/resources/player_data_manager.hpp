#pragma once

#include "game/core/resources/player_resources_controller.hpp"
#include "game/core/singletons/component_singleton.hpp"

/// Where the game pays and is paid. It forwards to the PlayerResourcesController on its own object.
class PlayerDataManager final : public ComponentSingleton<PlayerDataManager> {
public:
    static void AddResources(const ResourceId& id, int value, const ResourcesSuccessHandler& onSuccess = {},
                             const ResourcesFailHandler& onFail = {}) {
        Controller().AddResources(id, value, onSuccess, onFail);
    }

    static void ConsumeResource(const ResourceId& id, int value, const ResourcesSuccessHandler& onSuccess = {},
                                const ResourcesFailHandler& onFail = {}) {
        Controller().ConsumeResource(id, value, onSuccess, onFail);
    }

    /// -1 when the save has no such balance.
    static int GetResourcesValueByID(const ResourceId& id) {
        return PlayerResourcesController::GetResourcesValueByID(id);
    }

private:
    static PlayerResourcesController& Controller() { return *Instance()->Get<PlayerResourcesController>(); }
};
