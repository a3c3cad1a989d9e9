/*
 * Builds the objects of both maps and wires them to one MiniMapEnlargementHandler. BuildMap makes
 * the drawing once from the city's layout, and the two renderers share it, each through a camera
 * of its own. The handler and the player's marker have to exist before the two map builders run,
 * since these store cameras, renderers and objects in them. Taps on the small map, the close
 * button and the pointer events of the big map all end in the handler. The big map is left
 * switched off.
 */
#include "scenes/map/map.hpp"

#include "engine/canvas/controls/button.hpp"
#include "engine/canvas/graphic.hpp"
#include "engine/canvas/ui_rect.hpp"
#include "game/encounters/points/encounters_points_manager.hpp"
#include "game/ui/framework/panels/hud_panels.hpp"
#include "game/ui/hud/map/map_markers.hpp"
#include "game/ui/hud/map/mini_map_encounter_icons.hpp"
#include "game/ui/hud/map/mini_map_enlargement_handler.hpp"
#include "game/ui/hud/map/mini_map_filter.hpp"
#include "game/ui/hud/map/mini_map_tier_bar_handler.hpp"
#include "game/ui/hud/map/minimap_ui_element.hpp"
#include "game/ui/menus/reveals/tier_panel_controllers.hpp"
#include "kits/minimap/minimap_camera.hpp"
#include "kits/minimap/minimap_item.hpp"
#include "kits/minimap/minimap_renderer.hpp"
#include "kits/minimap/minimap_route.hpp"
#include "scenes/city/city.hpp"
#include "scenes/hud/hud.hpp"
#include "scenes/map/map_drawing.hpp"
#include "scenes/map/map_kinds.hpp"
#include "scenes/map/tier_reveals.hpp"
#include "scenes/ui/widgets.hpp"

namespace {

using namespace ui;

constexpr float kSmallMapMetres = 260.0f;  ///< Across the HUD's map.

// The camera gets a child object to itself, so BuildBigMap can switch its camera off through the
// owner without touching anything else under the world.
MinimapCamera& NewCamera(SceneObject& parent, std::string name, float metres) {
    auto& camera = parent.AddChild(std::move(name)).Add<MinimapCamera>();
    camera.metresAcross = metres;
    return camera;
}

// The defaults suit the big map: the renderer fills its parent and takes the pointer. The caller
// keeps the returned reference to wire events or to undo what it doesn't need, as BuildSmallMap
// does.
MinimapRenderer& NewRenderer(SceneObject& parent, MinimapCamera& camera,
                             const std::shared_ptr<const minimap::MapDrawing>& drawing, float radius,
                             const Place& place = Fill()) {
    SceneObject& object = Area(parent, "MinimapRenderer", place);
    auto& renderer = object.Add<MinimapRenderer>();
    renderer.camera = camera;
    renderer.drawing = drawing;
    renderer.cornerRadius = radius;
    renderer.blocksPointer = true;
    return renderer;
}

/// The small map at the top left, which opens the big one.
void BuildSmallMap(const Hud& hud, SceneObject& world, const std::shared_ptr<const minimap::MapDrawing>& drawing,
                   MiniMapEnlargementHandler& handler, PlayerMapMarker& marker) {
    SceneObject& frame = Panel(hud.minimap, "Minimap", At(kTopLeft, Vec2(kEdge), Vec2(hud::kMinimapSize)), kRadius);
    MinimapCamera& camera = NewCamera(world, "HudMinimapCamera", kSmallMapMetres);
    camera.turnWithFollowed = true;
    // The map is inset by 6 and its corner radius is 6 less than the frame's, so the two curves
    // share a centre and the rim keeps an even width round the corners.
    MinimapRenderer& renderer = NewRenderer(frame, camera, drawing, kRadius - 6.0f, Fill(6.0f));
    // Panning and icon taps belong to the big map. This renderer gives up the pointer, and the
    // clear face added next takes it for the button.
    renderer.inputEventsEnabled = false;
    renderer.blocksPointer = false;

    SceneObject& area = Area(frame, "Map");
    // The face is clear so that the map shows through, yet it blocks the pointer, which gives the
    // button a surface to be tapped on.
    Shape(area, "Face", kClear, kRadius).blocksPointer = true;
    Button& open = MakeButton(area, {.name = "Map", .key = "M"});
    open.Wire(handler, &MiniMapEnlargementHandler::ToggleFullscreenMap);
    KeyCap(frame, "M", At(kBottomRight, Vec2(12.0f)));

    // A finished tier waits on the big map.
    SceneObject& alert = Badge(frame, "!");
    frame.Add<MiniMapTierFinished>().alretObject = alert;

    marker.hudCamera = camera;
}

// Makes the kind's button and puts a FilterButton on the same object. The kind's filter value
// becomes the component's action, and a click calls InvokeAction on it. The Idle and Dim pictures
// are handed over for the component to work with.
FilterButton& NewFilter(SceneObject& row, const MapKind& kind) {
    Button& button = IconButton(row, {kind.buttonName, kind.label, kind.icon, "", kind.color}, Sized(kTouch + 24.0f));
    auto& filter = button.Owner().Add<FilterButton>();
    filter.uiAction = kind.filter;
    // The idle look: an outline of the kind's colour, which goes while the kind is hidden.
    Image& idle = Shape(button.Owner(), "Idle", kClear, kRadius);
    // The outline covers the whole button. Without this it would be given a place of its own among
    // the button's icon and label.
    idle.Get<UiRect>()->ignoreLayout = true;
    idle.hollow = true;
    idle.borderWidth = 3.0f;
    idle.color = kind.color;
    // The pictures over the button let the pointer through, or they would swallow its taps.
    idle.blocksPointer = false;
    filter.backGroundAnimator = idle;
    // Added after the outline, so it lies over it. The crossed-out eye is a child of this shade,
    // so the one object in DimBackground carries both.
    Image& dim = Shape(button.Owner(), "Dim", kInk.WithAlpha(0.6f), kRadius);
    dim.Get<UiRect>()->ignoreLayout = true;
    dim.blocksPointer = false;
    Symbol(dim.Owner(), "visibility_off", kMuted, Sized(48.0f, 48.0f));
    filter.DimBackground = dim.Owner();
    button.Wire(filter, &FilterButton::InvokeAction);
    return filter;
}

/// The open map: the whole city, the filters down the left, the tier bar along the top, and a close button.
void BuildBigMap(const Hud& hud, SceneObject& world, const std::shared_ptr<const minimap::MapDrawing>& drawing,
                 MiniMapEnlargementHandler& handler) {
    SceneObject& root = Area(hud.overlay, "FullscreenMap");
    // Covers the HUD under the map and keeps taps that miss the map's controls from reaching it.
    Shape(root, "Shade", kInk, 0.0f).blocksPointer = true;
    // The screen is never taller than wide, so the whole of the map's frame fits from top to bottom, and the panels
    // either side leave its width room.
    MinimapCamera& camera = NewCamera(world, "FullscreenMapCamera", drawing->frame.Size().y);
    // The camera lives under the world and not under the map's root, so switching the root off at
    // the end doesn't reach it. It has to be switched separately, and the handler is given both.
    camera.Owner().SetActive(false);
    MinimapRenderer& renderer = NewRenderer(root, camera, drawing, 0.0f);
    renderer.showCaptions = true;
    // The wiring goes both ways: the renderer reports presses, releases, drags and hovering to the
    // handler, and the handler gets the renderer, its camera and the root to act on.
    renderer.OnClickDown.Subscribe(&handler, &MiniMapEnlargementHandler::OnClickInMinimapRendererArea);
    renderer.OnClickUp.Subscribe(&handler, &MiniMapEnlargementHandler::OnClickUpInMinimapRendererArea);
    renderer.OnDragged.Subscribe(&handler, &MiniMapEnlargementHandler::OnDragInMinimapRendererArea);
    renderer.OnOver.Subscribe(&handler, &MiniMapEnlargementHandler::OnOverInMinimapRendererArea);
    handler.fullScreenMapObj = root;
    handler.playerMinimapCamera = camera;
    handler.minimapRenderer = renderer;

    // The filters.
    SceneObject& filters = PanelColumn(root, "Filters", At(kMiddleLeft, {kEdge, 0.0f}));
    Text(filters, "SHOW", kLabel.In(kMuted));
    auto& filterHandler = filters.Add<MiniMapFilterHandler>();
    for (const MapKind& kind : MapKinds()) NewFilter(filters, kind);
    // Uses the same component as the kinds' buttons, but with ClearFilters as its action. It is
    // made by hand because ClearFilters has no entry in MapKinds, and the filter handler is given
    // its object as well.
    Button& clear = SecondaryButton(filters, {"ClearFilters", "ALL", "filter_alt_off"});
    auto& clearFilter = clear.Owner().Add<FilterButton>();
    clearFilter.uiAction = MiniMapFilter::ClearFilters;
    clear.Wire(clearFilter, &FilterButton::InvokeAction);
    filterHandler.clearButtonObject = clear.Owner();

    // Close, and the hint of what a tap does.
    Button& close = IconButton(root, {"CloseMap", "CLOSE", "close", "M"}, At(kTopRight, Vec2(kEdge)));
    close.Wire(handler, &MiniMapEnlargementHandler::CloseFullscreenMap);
    close.shortcuts.Add("Escape");  // The pause button lies under the map, and Escape backs out of it instead.
    Chip(root, "TAP AN ICON FOR A ROUTE", kAccent, "route", At(kBottomRight, Vec2(kEdge)));

    // The tier bar.
    auto& panel = root.AddChild("TierPanel").Add<MiniMapEnlargementPanel>();
    UiGroup& barGroup = Group(root, "TierBar", At(kMiddleRight, {kEdge, -56.0f}, {240.0f, 720.0f}));
    // The bar starts transparent. Its group goes to the MinimapUIElement below, which also gets
    // the places to move between.
    barGroup.alpha = 0.0f;
    Panel(barGroup.Owner(), "Back", Fill(), kRadius);
    Label& title = Text(barGroup.Owner(), "TIER", kHeading, At(kTop, {0.0f, 24.0f}, {200.0f, 52.0f}));
    title.Owner().Add<TierTitle>();
    Text(barGroup.Owner(), "TO WIN", kLabel.Sized(24.0f).In(kMuted), At(kTop, {0.0f, 80.0f}, {200.0f, 32.0f}));
    // Room for a tier's five challenges, each 100 high.
    SceneObject& slots = Column(barGroup.Owner(), "Challenges", At(kBottom, {0.0f, 24.0f}, {100.0f, 564.0f}), 16.0f);
    // The column is 564 high: five challenges of 100 and four gaps of 16 between them. A sixth
    // would need 116 more.
    slots.Add<TierElementsHolder>();
    barGroup.Owner().Add<RewardTierBarUI>();
    auto& bar = barGroup.Owner().Add<MinimapUIElement>();
    bar.group = barGroup;
    // Read after the group has been placed, so this is where the bar rests when open. The hidden
    // place is 400 to the right, more than the bar's width of 240, so the two don't overlap.
    const Vec2 shown = barGroup.Get<UiRect>()->Position();
    bar.SetPlaces(shown, shown + Vec2(400.0f, 0.0f));
    // The same element stands in both lists, since the bar takes part in the opening and in the
    // closing of the map.
    panel.openUIElementsList.Add(bar);
    panel.closeUIElementsList.Add(bar);

    // Sits on the world and not on the bar, because the bar's root is inactive while the big map
    // is closed.
    auto& tierBar = world.Add<MiniMapTierBarHandler>();
    tierBar.contentParent = slots.GetTransform();
    tierBar.miniMapEnlargementPanel = panel;
    tierBar.miniMapTierBarElement = bar;

    root.SetActive(false);
}

}  // namespace

void BuildMap(const CityScene& city, const Hud& hud) {
    const std::shared_ptr<const minimap::MapDrawing> drawing = MakeMapDrawing(city.layout);
    SceneObject& world = SceneObject::Create("Map");
    auto& handler = world.Add<MiniMapEnlargementHandler>();
    handler.routeLine = world.AddChild("Route").Add<MinimapRouteLine>();

    // What the maps show, under the icons' components.
    auto& arrow = world.AddChild("PlayerArrow").Add<MinimapItem>();
    arrow.sprite = "navigation";
    arrow.size = 56.0f;
    arrow.spriteColor = kAccent;
    arrow.onDisc = true;
    arrow.orderInLayer = 10;
    // The arrow is only a sign. Leaving it out of the touch targets keeps it from taking taps
    // meant for an icon near the player.
    arrow.touchTarget = false;
    // The arrow's sprite turns with its own transform, the object that also carries
    // PlayerMapMarker.
    arrow.rotateWith = arrow.GetTransform();
    auto& marker = arrow.Owner().Add<PlayerMapMarker>();
    world.AddChild("PoliceBlips").Add<PoliceMapBlips>();
    for (const MapKind& kind : MapKinds()) AddIcons(world, kind);

    BuildSmallMap(hud, world, drawing, handler, marker);
    BuildBigMap(hud, world, drawing, handler);
    BuildTierReveals(hud);
}
