/*
 * Turns presses of the map's filter buttons into hiding and showing encounter icons, one kind at a
 * time. A FilterButton flips its own look and raises OnButtonClicked; MiniMapFilterHandler hears
 * it, finds the icon set of that kind, toggles it and counts the kinds that are shown. When the
 * count is back at five, or the clear button is pressed, OnClearFilter returns the buttons to
 * their idle look. Both sides ignore presses while an encounter runs, so that look and count stay
 * in step.
 */
#include "game/ui/hud/map/mini_map_filter.hpp"

#include "engine/canvas/ui_rect.hpp"
#include "game/encounters/points/encounters_points_manager.hpp"
#include "game/ui/hud/map/mini_map_encounter_icons.hpp"
#include "game/ui/hud/map/mini_map_enlargement_handler.hpp"

void FilterButton::OnEnable() { Listen(MiniMapFilterHandler::OnClearFilter, &FilterButton::PlayAnimation); }

void FilterButton::Start() {
    // Read before PlayAnimation starts the animator, because PressedLook puts this back as the
    // resting size.
    if (backgroundImage) cacheBackGroundImage = backgroundImage->size;
    if (backGroundAnimator) backGroundAnimator->SetEnabled(false);
    if (DimBackground) DimBackground->SetActive(false);
    clicked = false;
    PlayAnimation();
}

void FilterButton::InvokeAction() {
    if (MiniMapEnlargementHandler::IsEncounterRunning()) return;
    if (uiAction == MiniMapFilter::ClearFilters) {
        OnButtonClicked.Raise(MiniMapFilter::ClearFilters);
        return;
    }
    clicked = !clicked;
    // Without an animator the look stays as it is, but `clicked` still flips and the event still
    // goes out.
    if (backGroundAnimator) {
        if (clicked) {
            PressedLook();
        } else {
            PlayAnimation();
        }
    }
    // Raised last, because the handler may answer with OnClearFilter, which resets this button
    // too; a flip made after that would undo the reset.
    OnButtonClicked.Raise(uiAction);
}

void FilterButton::PressedLook() {
    if (backGroundAnimator) backGroundAnimator->SetEnabled(false);
    if (animatorObjects1) animatorObjects1->SetActive(false);
    if (animatorObjects2) animatorObjects2->SetActive(false);
    if (backgroundImage) backgroundImage->size = cacheBackGroundImage;
    if (DimBackground) DimBackground->SetActive(true);
}

void FilterButton::PlayAnimation() {
    clicked = false;
    if (DimBackground) DimBackground->SetActive(false);
    if (animatorObjects1) animatorObjects1->SetActive(true);
    if (animatorObjects2) animatorObjects2->SetActive(true);
    if (backGroundAnimator) backGroundAnimator->SetEnabled(true);
}

void FilterButton::ResetAnimation() {
    PressedLook();
    // The next press therefore sets `clicked` and keeps the pressed look.
    clicked = false;
}

void MiniMapFilterHandler::OnEnable() { Listen(FilterButton::OnButtonClicked, &MiniMapFilterHandler::HandleButton); }

void MiniMapFilterHandler::Start() {
    filterCleared = true;
    if (clearButtonObject) clearButtonObject->SetActive(false);
    numberOfEncounterTypeShpwing = kKinds;
}

void MiniMapFilterHandler::ClearAll() {
    OnShowMiniMapItems.Raise();
    if (clearButtonObject) clearButtonObject->SetActive(false);
    filterCleared = true;
    OnClearFilter.Raise();
}

// Goes from the filter to its points handler, and from there to the icon set that took its points
// from that handler. The result is null if there is no manager, no handler of that kind, or no
// icon set that has received its report yet.
Ref<MiniMapEncounterIconsOnMap> MiniMapFilterHandler::IconsOf(MiniMapFilter filter) {
    const Ref<EncountersPointsManager> points = EncountersPointsManager::Instance();
    if (!points) return nullptr;
    Ref<EncounterPointsBaseHandler> handler;
    switch (filter) {
        case MiniMapFilter::ChaseEncounter: handler = points->chaseEncounterPointsHandler; break;
        case MiniMapFilter::RaceEncounter: handler = points->raceEncounterPointsHandler; break;
        case MiniMapFilter::DriftEncounter: handler = points->driftEncounterPointsHandler; break;
        case MiniMapFilter::CheckPointEncounter: handler = points->checkPointsEncounterPointsHandler; break;
        case MiniMapFilter::CameraEncounter: handler = points->cameraEncounterPointsHandler; break;
        case MiniMapFilter::ClearFilters: break;
    }
    if (!handler) return nullptr;
    // Inactive objects are searched too, so that a set that is switched off can still be found.
    for (const Ref<MiniMapEncounterIconsOnMap>& icons : FindAll<MiniMapEncounterIconsOnMap>(Inactive::Include)) {
        if (icons->pointsHandler == handler) return icons;
    }
    return nullptr;
}

void MiniMapFilterHandler::HandleButton(MiniMapFilter filter) {
    if (MiniMapEnlargementHandler::IsEncounterRunning()) return;
    if (filter == MiniMapFilter::ClearFilters) {
        numberOfEncounterTypeShpwing = kKinds;
        filterShown.fill(true);
        ClearAll();
        return;
    }
    const Ref<MiniMapEncounterIconsOnMap> icons = IconsOf(filter);
    filterCleared = false;
    // A kind that this city has none of still counts, so that the buttons stay in step with the count.
    const bool showing = icons ? icons->itemsShowing : filterShown[static_cast<int>(filter)];
    if (!showing) {
        if (icons) icons->OnItemShow();
        ++numberOfEncounterTypeShpwing;
    } else {
        if (icons) icons->OnItemHide();
        --numberOfEncounterTypeShpwing;
    }
    // Kept for each kind, though it is read back only when the kind has no icon set to ask.
    filterShown[static_cast<int>(filter)] = !showing;
    if (icons && icons->pointsHandler) {
        for (const Ref<EncounterInteractionPointBase>& point : icons->pointsHandler->encounterInteractionPoints) {
            point->ShowThis = !showing;
        }
    }
    if (clearButtonObject) clearButtonObject->SetActive(true);
    // Hiding one kind takes the count from 5 to 4, and pressing its button again brings it back to
    // 5. No filter is left then, so ClearAll also hides the clear button that was switched on just
    // above; the two steps must stay in this order.
    if (numberOfEncounterTypeShpwing == kKinds) {
        OnClearFilter.Raise();
        ClearAll();
    }
}

void MiniMapFilterHandler::HandleShowAll() {
    filterShown.fill(true);
    ClearAll();
}

void MiniMapFilterHandler::HandleHideAll() {
    OnHideMiniMapItems.Raise();
    if (clearButtonObject) clearButtonObject->SetActive(true);
    filterCleared = true;
    OnClearFilter.Raise();
}
