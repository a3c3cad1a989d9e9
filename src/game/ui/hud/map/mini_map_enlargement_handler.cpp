/*
 * Runs the fullscreen map: opening and closing it, dragging its view, and laying a route from the
 * player's car to a tapped icon. A press and release on one spot count as a click, the click picks
 * the destination through RouteTo, and Update then watches the distance and copies the way found
 * into the line that is drawn. `drawnRoutes` decides whose way is copied, the map's own or one
 * passed in by a caller, and `currentShowingRoute` whether it is shown. Starting an encounter
 * closes the map and takes its own route off until the encounter is over.
 */
#include "game/ui/hud/map/mini_map_enlargement_handler.hpp"

#include "engine/time/time.hpp"
#include "game/core/pause/pause_manager.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/core/state/player_manager.hpp"
#include "game/encounters/definitions/encounter_data_type_base.hpp"
#include "game/encounters/dynamic/dynamic_encounter_controllers_manager.hpp"
#include "game/encounters/encounter_controllers_manager.hpp"
#include "game/encounters/points/encounters_points_manager.hpp"
#include "game/progression/tiers/tier_handler.hpp"
#include "game/traffic/roads/minimap_routes.hpp"
#include "game/ui/hud/map/mini_map_tier_bar_handler.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/minimap/global_data.hpp"
#include "kits/minimap/minimap_camera.hpp"
#include "kits/minimap/minimap_item.hpp"
#include "kits/minimap/minimap_renderer.hpp"
#include "kits/minimap/minimap_route.hpp"
#include "kits/tween/tween.hpp"

namespace {

constexpr float kMapZoom = 1.5f;             ///< Icons on the open map, against the small one.
// It is compared with a squared length, so the distance itself is about 0.00001 m: press and
// release must report practically the same point.
constexpr float kSameSpot = 9.9999994e-11f;  ///< Squared metres within which a release is where it was pressed.

}  // namespace

bool MiniMapEnlargementHandler::IsEncounterRunning() {
    // A manager that does not exist counts as having no encounter.
    const Ref<EncounterControllersManager> planned = EncounterControllersManager::Instance();
    const Ref<DynamicEncounterControllersManager> dynamic = DynamicEncounterControllersManager::Instance();
    return (planned && planned->GetCurrentPlayerEncounterState() == EncounterState::InEncounter) ||
           (dynamic && dynamic->GetCurrentPlayerEncounterState() == EncounterState::InEncounter);
}

void MiniMapEnlargementHandler::OnEnable() {
    Listen(EncounterControllersManager::OnEncounterAccept, &MiniMapEnlargementHandler::HandleEncounterStarted);
    Listen(EncounterControllersManager::OnEncounterResume, &MiniMapEnlargementHandler::HandleEncounterEnded);
    Listen(DynamicEncounterControllersManager::OnDynamicEncounterAccept,
           &MiniMapEnlargementHandler::HandleEncounterStarted);
    Listen(DynamicEncounterControllersManager::OnDynamicEncounterResume,
           &MiniMapEnlargementHandler::HandleEncounterEnded);
    Listen(EncounterTierChallengeElement::OnButtonClicked, &MiniMapEnlargementHandler::OnEncounterTierChallengeClicked);
    Listen(TierHandler::OnTierFinished, &MiniMapEnlargementHandler::HandleTierFinished);
}

void MiniMapEnlargementHandler::Start() {
    // The renderer takes input only while the map is open: off here, on in OpenFullscreenMap and
    // off again in CloseFullscreenMap.
    if (minimapRenderer) minimapRenderer->inputEventsEnabled = false;
    canClose = true;
    if (!minimapRoutes) {
        // The city's street graph; the route only searches it.
        if (const Ref<SceneObject> graph = FindNamed("Traffic routes")) minimapRoutes = graph->Get<Routes>();
    }
}

void MiniMapEnlargementHandler::OpenFullscreenMap() {
    if (IsEncounterRunning() || IsOpen()) return;
    // Locks the map open until the delayed call below has run, so the press that opened it cannot
    // close it at once.
    canClose = false;
    if (const Ref<PauseManager> pause = PauseManager::Instance()) pause->OnMiniMapPause();
    OnOpenMiniMapEnlargment.Raise();
    fullScreenMapObj->SetActive(true);
    if (playerMinimapCamera) {
        playerMinimapCamera->Owner().SetActive(true);
        // The open map starts over the whole city.
        if (minimapRenderer && minimapRenderer->drawing) {
            // The frame is flat: its x is the world's x and its y the world's z, as in the clamp
            // for dragging.
            const Vec2 middle = minimapRenderer->drawing->frame.Center();
            playerMinimapCamera->GetTransform().SetPosition({middle.x, 0.0f, middle.y});
        }
    }
    // The multiplier is global, so the old value is kept for CloseFullscreenMap to put back. It
    // must be read before it is overwritten, and the IsOpen() test above matters here too: a
    // second opening would store 1.5 as the old value and leave the icons enlarged for good.
    beforeFullscreenGlobalSizeMultiplier = *minimap::GlobalData::itemSizeMultiplier;
    if (minimapRenderer) minimapRenderer->inputEventsEnabled = true;
    *minimap::GlobalData::itemSizeMultiplier = kMapZoom;
    tween::DelayedCall(this, closeLockTime, [this] { canClose = true; });
}

void MiniMapEnlargementHandler::CloseFullscreenMap() {
    if (!canClose || !IsOpen()) return;
    OnCloseMiniMapEnlargment.Raise();
    fullScreenMapObj->SetActive(false);
    if (const Ref<PauseManager> pause = PauseManager::Instance()) pause->OnMiniMapResume();
    if (playerMinimapCamera) playerMinimapCamera->Owner().SetActive(false);
    if (minimapRenderer) minimapRenderer->inputEventsEnabled = false;
    *minimap::GlobalData::itemSizeMultiplier = beforeFullscreenGlobalSizeMultiplier;
}

void MiniMapEnlargementHandler::ToggleFullscreenMap() {
    if (IsOpen()) {
        CloseFullscreenMap();
    } else {
        OpenFullscreenMap();
    }
}

void MiniMapEnlargementHandler::Update() {
    // A null `drawnRoutes` means that nothing has been routed yet and counts as the map's own. The
    // checks below end only that route; one passed in from outside is not ended here by distance.
    const bool ownRoute = !drawnRoutes || drawnRoutes == minimapRoutes;
    if (ownRoute && minimapRoutes && minimapRoutes->startingPoint && minimapRoutes->destinationPoint &&
        currentShowingRoute) {
        // A hidden icon takes its route off the maps. Both end points stay set, so
        // HandleEncounterEnded can still turn the route on again; StopRouting would clear them.
        if (!minimapRoutes->destinationPoint->Owner().IsActive()) {
            SetHighlight(currentMiniMapItem, false);
            currentShowingRoute = false;
            if (routeLine) routeLine->showing = false;
        } else {
            currentDistance =
                glm::length(minimapRoutes->destinationPoint->Position() - minimapRoutes->startingPoint->Position());
            // The distance is a straight line, not the way along the streets. With the default
            // limit of 20, a car 12 m off in x and 16 m off in z is exactly 20 m away and has
            // arrived.
            if (currentDistance <= distanceToStopRoutes) StopRouting();
        }
    }
    // Copied anew in each update because the line starts at the moving car, and after the arrival
    // check so that a route that has just ended is not drawn again.
    CopyRouteToLine();
    // While the map is still locked this request is ignored, but it is repeated in each update and
    // so takes effect once the lock ends.
    if (IsEncounterRunning() && IsOpen()) CloseFullscreenMap();
}

void MiniMapEnlargementHandler::CopyRouteToLine() {
    if (!routeLine) return;
    const Ref<Routes> routes = drawnRoutes ? drawnRoutes : minimapRoutes;
    if (!currentShowingRoute || !routes || !routes->isCurrentlyShowingRoutes()) {
        routeLine->showing = false;
        return;
    }
    // Asked for only once the guard above has found the component showing a route, since the
    // result is read straight away.
    const auto* route = routes->GetCurrentGeneratedRouteIfIsCalculingAndShowingRoutes();
    routeLine->points.Clear();
    // From the car itself, along the streets or the course, to the icon.
    if (routes->startingPoint) routeLine->points.Add(routes->startingPoint->Position());
    for (const Vec3& point : route->positionsThatMakeUpThisRoute) routeLine->points.Add(point);
    if (routes->destinationPoint) routeLine->points.Add(routes->destinationPoint->Position());
    routeLine->color = routes->lineRenderColor;
    routeLine->showing = true;
}

void MiniMapEnlargementHandler::OnClickInMinimapRendererArea(Vec3 clickWorldPos, Ref<MinimapItem> /*item*/) {
    lastWorldPosClickInMinimap = clickWorldPos;
}

void MiniMapEnlargementHandler::OnClickUpInMinimapRendererArea(Vec3 clickWorldPos, Ref<MinimapItem> item) {
    lastWorldPosClickInMinimapUp = clickWorldPos;
    const Vec3 moved = lastWorldPosClickInMinimapUp - lastWorldPosClickInMinimap;
    // Anything further is a drag and not a click. A release 0.5 m from the press gives 0.25, far
    // above the limit, and chooses nothing.
    if (glm::dot(moved, moved) >= kSameSpot) return;
    OnPointerClickSound.Raise();
    OnMiniMapItemClicked(item);
}

void MiniMapEnlargementHandler::OnDragInMinimapRendererArea(Vec3 start, Vec3 dragging) {
    if (!playerMinimapCamera) return;
    Transform& camera = playerMinimapCamera->GetTransform();
    // The negative factor moves the camera against the drag, so the map seems to follow the
    // pointer. A drag of 10 units in x with a frame time of 0.02 s moves the camera by 10 * -5 *
    // 0.02 = -1 unit.
    Vec3 moved = camera.Position() + (dragging - start) * -5.0f * Time::Delta();
    // However far it is dragged, the middle of the view stays over the map, so that the city is never lost from it.
    if (minimapRenderer && minimapRenderer->drawing) {
        const Rect& frame = minimapRenderer->drawing->frame;
        moved.x = Clamp(moved.x, frame.min.x, frame.max.x);
        moved.z = Clamp(moved.z, frame.min.y, frame.max.y);
    }
    camera.SetPosition(moved);
}

void MiniMapEnlargementHandler::SetHighlight(Ref<MinimapItem> item, bool on) {
    if (item) item->highlightMode = on ? MinimapItem::Highlight::WavesIncrease : MinimapItem::Highlight::None;
}

// Works on whichever component it is given, then hands the maps back to their own route. For the
// map's own component the null end points also keep HandleEncounterEnded from bringing the route
// back. A null `colourFrom` leaves the line's colour alone.
void MiniMapEnlargementHandler::ClearRoute(Routes& routes, Ref<MinimapItem> colourFrom) {
    SetHighlight(currentMiniMapItem, false);
    currentMiniMapItem = nullptr;
    routes.startingPoint = nullptr;
    routes.destinationPoint = nullptr;
    if (colourFrom) routes.lineRenderColor = colourFrom->spriteColor;
    if (routes.isCurrentlyShowingRoutes()) routes.StopCalculatingAndHideRotesToDestination();
    currentShowingRoute = false;
    if (routeLine) routeLine->showing = false;
    drawnRoutes = minimapRoutes;
}

void MiniMapEnlargementHandler::RouteTo(Routes& routes, MinimapItem& item) {
    drawnRoutes = routes;
    // The old icon must lose its highlight before `currentMiniMapItem` is replaced, as nothing
    // else remembers it.
    SetHighlight(currentMiniMapItem, false);
    currentMiniMapItem = item;
    SetHighlight(currentMiniMapItem, true);
    routes.destinationPoint = item.GetTransform();
    routes.lineRenderColor = item.spriteColor;
    const Ref<PlayerManager> player = PlayerManager::Instance();
    routes.startingPoint = nullptr;
    if (player && player->currentPlayerCar) routes.startingPoint = player->currentPlayerCar->GetTransform();
    // A search still under way is stopped first, so that the new one starts with the new end
    // points.
    if (routes.isCurrentlyShowingRoutes()) routes.StopCalculatingAndHideRotesToDestination();
    // With no player car there is no start and no search; CopyRouteToLine then finds nothing
    // showing and keeps the line off.
    if (routes.startingPoint) routes.StartCalculatingAndShowRotesToDestination();
    currentShowingRoute = true;
}

void MiniMapEnlargementHandler::OnMiniMapItemClicked(Ref<MinimapItem> item) {
    if (!minimapRoutes) return;
    // A second tap on the chosen icon takes its route off. A null item gets past this test only
    // while an icon is chosen, and the next test then leaves that route as it is.
    if (item == currentMiniMapItem) {
        ClearRoute(*minimapRoutes, item);
        return;
    }
    if (!item) return;
    RouteTo(*minimapRoutes, *item);
    if (routeLine) routeLine->color = item->spriteColor;
    if (const Ref<MiniMapEncounterIconsOnMapHandler> icons = MiniMapEncounterIconsOnMapHandler::Instance()) {
        for (const MiniMapItemDataHolder& holder : icons->miniMapItemDataHolders) {
            // Holders are matched by the icon's scene object. An item that belongs to no holder
            // still gets its route, but without the event.
            if (holder.icon == &item->Owner()) OnRoutingGA.Raise(holder.EncounterDataType);
        }
    }
}

void MiniMapEnlargementHandler::OnEncounterTierChallengeClicked(Ref<DataTypeBase> data) {
    const Ref<MiniMapEncounterIconsOnMapHandler> icons = MiniMapEncounterIconsOnMapHandler::Instance();
    if (!icons || !data) return;
    // Walks a copy, so the handlers' own list may change while a click is being dealt with.
    for (const MiniMapItemDataHolder& holder : List(icons->miniMapItemDataHolders)) {
        if (!holder.EncounterDataType || holder.EncounterDataType->guid != data->guid || !holder.icon) continue;
        OnMiniMapItemClicked(holder.icon->Get<MinimapItem>());
    }
}

void MiniMapEnlargementHandler::OnStartNavWithOutSideRouting(Ref<MinimapItem> item, Ref<Routes> routes) {
    // Cleared first, so that a call without a route component still takes the line off at the next
    // copy.
    currentShowingRoute = false;
    if (!routes) return;
    // As with a tap, passing the chosen item again ends the route, so a caller must not repeat the
    // call to keep it alive.
    if (item == currentMiniMapItem) {
        ClearRoute(*routes, item);
        return;
    }
    if (!item) return;
    RouteTo(*routes, *item);
}

void MiniMapEnlargementHandler::StopRouting() {
    if (minimapRoutes) ClearRoute(*minimapRoutes, nullptr);
}

void MiniMapEnlargementHandler::StopDynamicRouting(Ref<Routes> routes) {
    if (routes) ClearRoute(*routes, nullptr);
}

void MiniMapEnlargementHandler::HandleEncounterStarted(Ref<EncounterDataTypeBase> /*definition*/) {
    // A course that has already laid its own route keeps it.
    if (drawnRoutes && drawnRoutes != minimapRoutes) return;
    // Only hides the route. The end points are kept, and HandleEncounterEnded uses them to tell
    // whether there is one to bring back.
    currentShowingRoute = false;
    if (routeLine) routeLine->showing = false;
}

void MiniMapEnlargementHandler::HandleEncounterEnded(Ref<EncounterDataTypeBase> /*definition*/) {
    if (minimapRoutes && minimapRoutes->startingPoint && minimapRoutes->destinationPoint) currentShowingRoute = true;
}

bool MiniMapEnlargementHandler::LastTierRewarded() {
    const SaveData& save = SaveDataManager::SaveData();
    const int last = save.tierDataBase.Count() - 1;
    // With five tiers `last` is 4, so index 3 gives false and index 4 depends on the reward flag.
    // With no tiers `last` is -1, and the first test stops the list from being indexed.
    return last >= 0 && save.currentIndexPlayerTier >= last && save.tierDataBase[last]->isThisTierRewardGiven;
}

void MiniMapEnlargementHandler::HandleTierFinished() {
    // After the last tier every win finds the tier complete again; only an unpaid tier opens the map.
    if (LastTierRewarded()) return;
    // OpenFullscreenMap makes its own checks when the delay is over, so an encounter begun in the
    // meantime keeps the map shut.
    tween::DelayedCall(this, tierOpenDelay, [this] { OpenFullscreenMap(); });
}
