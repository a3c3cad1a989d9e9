#pragma once

#include "engine/core/math.hpp"
#include "game/core/singletons/component_singleton.hpp"

class DataTypeBase;
class EncounterDataTypeBase;
class MinimapCamera;
class MinimapItem;
class MinimapRenderer;
class MinimapRouteLine;
namespace io::Tarnwick::WayPointSystem {
class MinimapRoutes;
}

/// The fullscreen map. Opening it pauses what can be paused and enlarges the icons; a tap on an icon lays a route to
/// it along the streets, which follows the car and clears when the car is there. It cannot stay open while an
/// encounter runs. While the route shows, the HUD's small map draws it too.
class MiniMapEnlargementHandler final : public ComponentSingleton<MiniMapEnlargementHandler> {
public:
    using Routes = io::Tarnwick::WayPointSystem::MinimapRoutes;

    static inline Event<> OnOpenMiniMapEnlargment;
    static inline Event<> OnCloseMiniMapEnlargment;
    static inline Event<> OnPointerClickSound;
    static inline Event<Ref<EncounterDataTypeBase>> OnRoutingGA;  ///< A tap has started a route to that encounter.

    Ref<SceneObject> fullScreenMapObj;
    Ref<MinimapCamera> playerMinimapCamera;  ///< Its object is active only while the map is open.
    Ref<MinimapRenderer> minimapRenderer;
    Ref<Routes> minimapRoutes;        ///< Searches the way; its own line is not drawn.
    Ref<MinimapRouteLine> routeLine;  ///< What the maps draw of the route.
    Ref<MinimapItem> currentMiniMapItem;
    bool currentShowingRoute = false;
    float currentDistance = 0.0f;
    float distanceToStopRoutes = 20.0f;  ///< Metres from the destination at which a route ends.
    Vec3 lastWorldPosClickInMinimap;
    Vec3 lastWorldPosClickInMinimapUp;
    float beforeFullscreenGlobalSizeMultiplier = -1.0f;
    bool canClose = true;        ///< Whether a close request is obeyed.
    float closeLockTime = 2.0f;  ///< Seconds of game time after opening before the map may close.
    float tierOpenDelay = 1.0f;  ///< Seconds from a finished tier to the map opening by itself.

    bool IsOpen() const { return fullScreenMapObj && fullScreenMapObj->IsActiveSelf(); }
    /// Ignored during an encounter, and while the map is open.
    void OpenFullscreenMap();
    /// Ignored while `canClose` is false.
    void CloseFullscreenMap();
    /// Opens the map or asks it to close: the M key's and the map button's.
    void ToggleFullscreenMap();
    void StopRouting();

    void OnClickInMinimapRendererArea(Vec3 clickWorldPos, Ref<MinimapItem> clickedMinimapItem);
    void OnClickUpInMinimapRendererArea(Vec3 clickWorldPos, Ref<MinimapItem> clickedMinimapItem);
    void OnDragInMinimapRendererArea(Vec3 onStartThisDragWorldPos, Vec3 onDraggingWorldPos);
    void OnOverInMinimapRendererArea(Vec3) {}
    void OnMiniMapItemClicked(Ref<MinimapItem> clickedMinimapItem);
    void OnEncounterTierChallengeClicked(Ref<DataTypeBase> data);

    /// For the courses of encounters, which route on their own route component.
    void OnStartNavWithOutSideRouting(Ref<MinimapItem> item, Ref<Routes> routes);
    void StopDynamicRouting(Ref<Routes> routes);

    static bool IsEncounterRunning();

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void HandleEncounterStarted(Ref<EncounterDataTypeBase>);
    void HandleEncounterEnded(Ref<EncounterDataTypeBase>);
    void HandleTierFinished();
    /// Whether the last tier is done and its reward given.
    static bool LastTierRewarded();
    void ClearRoute(Routes& routes, Ref<MinimapItem> colourFrom);
    void RouteTo(Routes& routes, MinimapItem& item);
    void SetHighlight(Ref<MinimapItem> item, bool on);
    void CopyRouteToLine();

    Ref<Routes> drawnRoutes;  ///< The route that the maps draw: their own, or an encounter course's.
};
