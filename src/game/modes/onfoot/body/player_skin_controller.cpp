/*
 * Replaces the model under the driver's mesh root, then tells listeners once the new one is in
 * place.
 */
#include "game/modes/onfoot/body/player_skin_controller.hpp"

#include "game/modes/onfoot/player_controller.hpp"

namespace Tarnwick::ReusableAssets::OnFootCharacter {

void PlayerSkinController::LoadSkin(int skinIndex) {
    const List<Template>& skins = PlayerSkinsContainer::Instance()->skins;
    if (!skins.HasIndex(skinIndex)) return;
    // CurrentSkin is only a component on the model's root, so its owner is destroyed to take the
    // whole model away.
    if (CurrentSkin) Destroy(CurrentSkin->Owner());

    SceneObject& model = skins[skinIndex].Instantiate(Player->MeshRoot);
    model.GetTransform().SetLocalPose({}, {});
    CurrentSkin = model.Get<PlayerSkinAttributes>();
    OnSkinChanged.Raise(*CurrentSkin);
}

void PlayerSkinController::OrderedAwake() {
    if (forceLoadSkinAtStart) LoadSkin(0);
}

}  // namespace Tarnwick::ReusableAssets::OnFootCharacter
