#pragma once

#include "engine/scene/component.hpp"
#include "game/core/resources/player_resources_name.hpp"

class ResourcesData;

/// Names a currency by its text or by its enum member.
struct ResourceId {
    ResourceId(std::string id) : text(std::move(id)) {}
    ResourceId(const char* id) : text(id) {}
    ResourceId(PlayerResourcesName name);

    std::string text;
};

enum class ResourcesFailCallBack { NotEnoughAmount, IDNotFound };

/// The base of what the player's data reports to a callback.
struct PlayerDataCallBack {};

/// What a callback is told. Each call has its own, so a callback may pay or be paid in its turn.
struct ResourcesDataCallBack : PlayerDataCallBack {
    std::string ID;
    int Value = 0;  ///< The amount asked for.
};

struct ResourcesDataCallBackSuccess : ResourcesDataCallBack {};

struct ResourcesDataCallBackFail : ResourcesDataCallBack {
    ResourcesFailCallBack failCallBack = ResourcesFailCallBack::NotEnoughAmount;
};

using ResourcesSuccessHandler = std::function<void(const ResourcesDataCallBackSuccess&)>;
using ResourcesFailHandler = std::function<void(const ResourcesDataCallBackFail&)>;

/// Keeps the balances of the currencies in the save. A change is checked, made and saved; then the caller's callback
/// runs, and then the event, all inside the call. A failure changes nothing. Either callback may be empty.
class PlayerResourcesController final : public Component {
public:
    // With the id and the amount asked for.
    static inline Event<const std::string&, int> OnResourcesAdded;
    static inline Event<const std::string&, int> OnResourcesConsumed;

    /// What does not fit under the currency's maximum is dropped, and still counts as a success.
    void AddResources(const ResourceId& id, int value, const ResourcesSuccessHandler& onSuccess = {},
                      const ResourcesFailHandler& onFail = {}) const;
    void ConsumeResource(const ResourceId& id, int value, const ResourcesSuccessHandler& onSuccess = {},
                         const ResourcesFailHandler& onFail = {}) const;
    /// -1 when the save has no such balance.
    static int GetResourcesValueByID(const ResourceId& id);

    // What the callbacks are told.
    static ResourcesDataCallBackSuccess OnSuccess(const std::string& id, int value) { return {{{}, id, value}}; }
    static ResourcesDataCallBackFail OnFail(const std::string& id, int value, ResourcesFailCallBack reason) {
        return {{{}, id, value}, reason};
    }

private:
    enum class Change { Add, Consume };

    void OnEnable() override;
    void Start() override;
    void Reconcile();
    std::optional<ResourcesFailCallBack> FindObstacle(Change change, const ResourceId& id, int value) const;
    void Apply(Change change, const ResourceId& id, int value, const ResourcesSuccessHandler& onSuccess,
               const ResourcesFailHandler& onFail) const;

    Ref<ResourcesData> resourcesData;
};
