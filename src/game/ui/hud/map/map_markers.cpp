/*
 * Keeps the map's markers and the tier title up to date. The player's arrow and the patrol blips
 * copy car positions in LateUpdate, after the frame's Update calls have run. The title instead
 * changes on enabling and on the tier event.
 */
#include "game/ui/hud/map/map_markers.hpp"

#include "engine/canvas/label.hpp"
#include "engine/time/time.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/core/state/player_manager.hpp"
#include "game/progression/tiers/tier_handler.hpp"
#include "game/traffic/drivers/police_bot_controller.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/minimap/minimap_camera.hpp"
#include "kits/minimap/minimap_item.hpp"

void PlayerMapMarker::LateUpdate() {
    const Ref<PlayerManager> player = PlayerManager::Instance();
    if (!player || !player->currentPlayerCar) return;
    Transform& car = player->currentPlayerCar->GetTransform();
    GetTransform().SetPosition(car.Position());
    // Only the yaw is copied, so a car that pitches or rolls does not tilt the arrow.
    GetTransform().SetEulerAngles({0.0f, car.Yaw(), 0.0f});
    if (hudCamera) hudCamera->follow = car;
}

void PoliceMapBlips::LateUpdate() {
    // Real time keeps the search going while game time is stopped.
    untilRefresh -= Time::RealDelta();
    if (untilRefresh <= 0.0f) {
        untilRefresh = refreshInterval;
        police.Clear();
        for (const Ref<PoliceBotController>& car : FindAll<PoliceBotController>()) police.Add(car->GetTransform());
    }
    // Blips are reused and never removed: after five cars and then three, five blips exist and the
    // last two are inactive.
    while (blips.Count() < police.Count()) {
        SceneObject& blip = Owner().AddChild("Police");
        auto& item = blip.Add<MinimapItem>();
        // Smaller than an encounter's disc, and in the blue of a light bar, so that a patrol car is never taken
        // for a chase to start.
        item.sprite = "local_police";
        item.size = 34.0f;
        item.spriteColor = Color::Hex(0x3D7BFF);
        item.onDisc = true;
        item.orderInLayer = 3;
        item.touchTarget = false;
        blips.Add(blip);
    }
    for (int i = 0; i < blips.Count(); ++i) {
        // A car can vanish between two searches, so its reference is tested before its position is
        // read.
        const bool shown = i < police.Count() && police[i];
        blips[i]->SetActive(shown);
        if (shown) blips[i]->GetTransform().SetPosition(police[i]->Position());
    }
}

void TierTitle::OnEnable() {
    Listen(TierHandler::OnNextTierGA, &TierTitle::Refresh);
    Refresh();
}

void TierTitle::Refresh() {
    // A label assigned beforehand is kept; otherwise one is sought on this object.
    if (!label) label = Owner().Get<Label>();
    if (!label) return;
    const int tier = SaveDataManager::SaveData().currentIndexPlayerTier + 1;
    label->text = fmt::format("TIER {}", tier);
}
