#pragma once

#include "engine/assets/data_asset.hpp"
#include "engine/scene/template.hpp"
#include "game/modes/onfoot/orderable_behaviour.hpp"

class Animator;

namespace Tarnwick::ReusableAssets::OnFootCharacter {

/// On the root of each of the driver's models.
class PlayerSkinAttributes final : public Component {
public:
    Ref<::Animator> Animator;
};

class PlayerSkinsContainer final : public DataAsset {
public:
    static constexpr std::string_view kAddress = "PlayerSkinsContainer";
    List<Template> skins;  ///< Each has PlayerSkinAttributes on its root.

    FIELDS(Required(skins))

    static Ref<PlayerSkinsContainer> Instance() { return assets::Load<PlayerSkinsContainer>(kAddress); }
};

/// Gives the driver its visible model.
class PlayerSkinController final : public OrderableBehaviour {
public:
    Event<PlayerSkinAttributes&> OnSkinChanged;

    Ref<PlayerController> Player;
    Ref<PlayerSkinAttributes> CurrentSkin;
    bool forceLoadSkinAtStart = true;

    /// An index outside the container's list changes nothing.
    void LoadSkin(int skinIndex);

    void OrderedAwake() override;
};

}  // namespace Tarnwick::ReusableAssets::OnFootCharacter
