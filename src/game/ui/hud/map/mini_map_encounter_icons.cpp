/*
 * Puts one minimap icon in the scene for each interaction point of one kind of encounter, and
 * keeps the icons' visibility and completion marks up to date. It is driven by events: a points
 * handler's report builds the icons once, filter and encounter events switch them on and off, and
 * a success or the opening or closing of the big map refreshes the marks from the save data. The
 * icon list and the point list run in parallel, so index i in one belongs to index i in the other.
 */
#include "game/ui/hud/map/mini_map_encounter_icons.hpp"

#include "game/core/save/save_data_manager.hpp"
#include "game/encounters/definitions/encounter_data_type_base.hpp"
#include "game/encounters/dynamic/dynamic_encounter_controllers_manager.hpp"
#include "game/encounters/encounter_controllers_manager.hpp"
#include "game/encounters/points/encounters_points_manager.hpp"
#include "game/ui/hud/map/mini_map_enlargement_handler.hpp"
#include "game/ui/hud/map/mini_map_filter.hpp"
#include "kits/minimap/minimap_item.hpp"

namespace {

constexpr Color kWonGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr float kCompletedSize = 70.0f;

}  // namespace

void MiniMapEncounterIconsOnMap::OnEnable() {
    // Neither of these touches `itemsShowing`, unlike OnItemHide and OnItemShow; the filter
    // handler reads that flag to decide which way a button toggles.
    const auto hideAll = [this] { SetAllActive(false); };
    const auto showAll = [this] { SetAllActive(true); };
    Listen(EncounterControllersManager::OnHideEncounterItemsMap, hideAll);
    Listen(DynamicEncounterControllersManager::OnHideEncounterItemsMap, hideAll);
    Listen(EncounterControllersManager::OnShowEncounterItemsMap, showAll);
    Listen(DynamicEncounterControllersManager::OnShowEncounterItemsMap, showAll);
    Listen(EncounterControllersManager::OnEncounterSuccess, &MiniMapEncounterIconsOnMap::OnItemCheckFinished);
    Listen(MiniMapFilterHandler::OnHideMiniMapItems, &MiniMapEncounterIconsOnMap::OnItemHide);
    Listen(MiniMapFilterHandler::OnShowMiniMapItems, &MiniMapEncounterIconsOnMap::OnItemShow);
    Listen(EncountersPointsManager::OnEncounterPointsFilled, &MiniMapEncounterIconsOnMap::InitFinishedIcon);
    Listen(MiniMapEnlargementHandler::OnOpenMiniMapEnlargment, &MiniMapEncounterIconsOnMap::InitFinishedIcon);
    Listen(MiniMapEnlargementHandler::OnCloseMiniMapEnlargment, &MiniMapEncounterIconsOnMap::InitFinishedIcon);
    Listen(EncounterPointsBaseHandler::OnAddPointsToManager, &MiniMapEncounterIconsOnMap::HandlePointsAdded);
}

void MiniMapEncounterIconsOnMap::HandlePointsAdded(EncounterPointsBaseHandler& handler) {
    // Handlers of other kinds raise the same event and are turned away here. The second test keeps
    // a repeated report from building a second set of icons.
    if (!IsMine(handler) || pointsHandler) return;
    pointsHandler = handler;
    encounterPointers = handler.GetEncounterInteractionPoints();
    CreateIcons();
}

void MiniMapEncounterIconsOnMap::CreateIcons() {
    const Ref<MiniMapEncounterIconsOnMapHandler> holders = MiniMapEncounterIconsOnMapHandler::Instance();
    for (const Ref<EncounterInteractionPointBase>& point : encounterPointers) {
        SceneObject& icon = Owner().AddChild(point->Owner().name + " Icon");
        icon.GetTransform().SetPosition(point->GetTransform().Position());
        // The mark has to stay the icon's first child, because InitFinishedIcon finds it as
        // Child(0).
        SceneObject& completed = icon.AddChild("Complete Icon");

        auto& item = icon.Add<MinimapItem>();
        item.sprite = unCompletedIconOnMap;
        item.size = sizeOnMap;
        item.spriteColor = spriteColor;
        item.onDisc = onDisc;
        item.sizeOnHighlight = sizeOnHighlight;
        item.rotateWith = objectToRotateWith;
        item.highlightSprite = highlightImage;
        item.highlightColor = spriteColor;
        item.orderInLayer = 2;

        auto& done = completed.Add<MinimapItem>();
        // `kCompletedSize` is a percentage of the icon: at the default size of 64 the mark is 70 *
        // 64 / 100 = 44.8 units.
        done.size = kCompletedSize * sizeOnMap / 100.0f;
        done.sprite = completedIconOnMap;
        done.spriteColor = kWonGreen;
        done.orderInLayer = 5;
        done.sizeOnHighlight = sizeOnHighlight;
        done.rotateWith = objectToRotateWith;
        done.highlightSprite = highlightImage;
        done.highlightColor = spriteColor;
        // The holders below record the icon's object, so a tap that yielded the mark instead would
        // match none of them.
        done.touchTarget = false;
        // Its mark sits on the icon's shoulder.
        completed.GetTransform().SetLocalPosition({sizeOnMap * 0.04f, 0.0f, sizeOnMap * 0.04f});
        completed.SetActive(false);

        // Without the holders' singleton the icons still appear, but a click on a tier challenge
        // cannot find them.
        if (holders) holders->miniMapItemDataHolders.Add({point->encounterBaseType, icon});
        minimapItems.Add(icon);
    }
    itemsShowing = true;
}

void MiniMapEncounterIconsOnMap::InitFinishedIcon() {
    const SaveData& save = SaveDataManager::SaveData();
    // A refresh may come before the icons are built; the loop then simply runs zero times.
    for (int i = 0; i < minimapItems.Count() && i < encounterPointers.Count(); ++i) {
        const Ref<EncounterDataTypeBase> definition = encounterPointers[i]->encounterBaseType;
        if (!definition) continue;
        for (const auto& entry : save.encounterDatas) {
            if (entry->guid != definition->guid) continue;
            if (minimapItems[i]->GetTransform().ChildCount() > 0) {
                SceneObject& mark = minimapItems[i]->GetTransform().Child(0).Owner();
                // Set both ways, so a mark also goes out if its entry is no longer finished.
                mark.SetActive(entry->isItFinished);
            }
        }
    }
}

void MiniMapEncounterIconsOnMap::SetAllActive(bool active) {
    for (const Ref<SceneObject>& icon : minimapItems) icon->SetActive(active);
}

void MiniMapEncounterIconsOnMap::OnItemHide() {
    SetAllActive(false);
    itemsShowing = false;
}

void MiniMapEncounterIconsOnMap::OnItemShow() {
    if (MiniMapEnlargementHandler::IsEncounterRunning()) return;
    const Ref<EncountersPointsManager> manager = EncountersPointsManager::Instance();
    for (int i = 0; i < minimapItems.Count() && i < encounterPointers.Count(); ++i) {
        const Ref<EncounterDataTypeBase> definition = encounterPointers[i]->encounterBaseType;
        if (!manager || !definition) continue;
        // An icon comes back only if the manager lists a point with the same guid and the
        // definition passes its rules. The first match decides; an icon that fails is left as it
        // was.
        for (const Ref<EncounterInteractionPointBase>& point : manager->encounterInteractionPointBases) {
            if (!point->encounterBaseType || point->encounterBaseType->guid != definition->guid) continue;
            if (!definition->CheckTheRules()) break;
            point->ShowThis = true;
            minimapItems[i]->SetActive(true);
            break;
        }
    }
    // Set even if no icon passed, as it records the filter's choice and not what can be seen.
    itemsShowing = true;
}
