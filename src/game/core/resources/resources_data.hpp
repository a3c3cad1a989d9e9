#pragma once

#include "engine/assets/data_asset.hpp"
#include "engine/assets/shared.hpp"
#include "game/core/resources/player_resources_name.hpp"

/// The definition of one currency.
struct PlayerDataResources {
    PlayerResourcesName IDName = PlayerResourcesName::Coins;
    std::string ID;
    int defaultValue = 0;  ///< A new player's balance.
    int Value = 0;         ///< A copy of the balance.
    int maxValue = 0;      ///< The most that an addition leaves.

    FIELDS(IDName, Required(ID), AtLeast(defaultValue, 0), InRange(maxValue, defaultValue, INT32_MAX))
};

/// The currencies that exist.
class ResourcesData final : public DataAsset {
public:
    static constexpr std::string_view kAddress = "ScriptablesObjects/Player Datas/Resources Data";

    RecordList<PlayerDataResources> resources;

    FIELDS(resources)

    Shared<PlayerDataResources> FindByID(std::string_view id) const {
        return resources.FindBy(&PlayerDataResources::ID, id);
    }
    void SetValueByID(std::string_view id, int value) const {
        if (const auto definition = FindByID(id)) definition->Value = value;
    }

    void OnLoaded() override { RejectDuplicates("resources", resources, &PlayerDataResources::ID); }
};

/// Player data that is only an id.
class PlayerDatas final : public DataAsset {
public:
    std::string ID;

    FIELDS(ID)
};
