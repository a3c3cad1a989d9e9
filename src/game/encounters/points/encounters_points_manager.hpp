#pragma once

#include "engine/render/frustum.hpp"
#include "game/core/singletons/component_singleton.hpp"
#include "game/encounters/points/interaction_points.hpp"

enum class EncounterState;

/// Gathers the points of one kind that lie below it in the scene, and hands them to the points manager.
class EncounterPointsBaseHandler : public Component {
public:
    static inline Event<EncounterPointsBaseHandler&> OnAddPointsToManager;

    List<Ref<EncounterInteractionPointBase>> encounterInteractionPoints;

    const List<Ref<EncounterInteractionPointBase>>& GetEncounterInteractionPoints() const {
        return encounterInteractionPoints;
    }
    void SetEncounterInteractionPoints() { OnAddPointsToManager.Raise(*this); }

protected:
    void Start() override;
    virtual void GetEncounterPoints() = 0;

    template <class Point>
    void Gather() {
        for (const Ref<Point>& point : Owner().GetAllInChildren<Point>()) encounterInteractionPoints.Add(point);
    }
};

class CameraEncounterPointsHandler final : public EncounterPointsBaseHandler {
    void GetEncounterPoints() override { Gather<CameraEncounterInteractionPoint>(); }
};
class ChaseEncounterPointsHandler final : public EncounterPointsBaseHandler {
    void GetEncounterPoints() override { Gather<ChaseEncounterInteractionPoint>(); }
};
class CheckPointsEncounterPointsHandler final : public EncounterPointsBaseHandler {
    void GetEncounterPoints() override { Gather<CheckPointEncounterInteractionPoint>(); }
};
class DriftEncounterPointsHandler final : public EncounterPointsBaseHandler {
    void GetEncounterPoints() override { Gather<DriftEncounterInteractionPoint>(); }
};
class RaceEncounterPointsHandler final : public EncounterPointsBaseHandler {
    void GetEncounterPoints() override { Gather<RaceEncounterInteractionPoint>(); }
};

/// Knows every encounter point of the scene. It shows those in the camera's view whose rules hold, hides them all
/// while an encounter runs, keeps one save record for each encounter, and tells the map which icons to show.
///
/// Build it after the handlers and the map's icon builder: their first-frame steps then come before its own.
class EncountersPointsManager final : public ComponentSingleton<EncountersPointsManager> {
public:
    static inline Event<Ref<EncounterDataTypeBase>> OnShowItemOnMap;
    static inline Event<Ref<EncounterDataTypeBase>> OnHideItemOnMap;
    static inline Event<> OnEncounterPointsFilled;  ///< Once, when all points are known.

    List<Ref<EncounterInteractionPointBase>> encounterInteractionPointBases;
    Ref<DriftEncounterPointsHandler> driftEncounterPointsHandler;
    Ref<ChaseEncounterPointsHandler> chaseEncounterPointsHandler;
    Ref<CheckPointsEncounterPointsHandler> checkPointsEncounterPointsHandler;
    Ref<RaceEncounterPointsHandler> raceEncounterPointsHandler;
    Ref<CameraEncounterPointsHandler> cameraEncounterPointsHandler;
    bool startHandlingPointsObjects = false;

    void AddToEncounterPoints(EncounterPointsBaseHandler& handler);
    void HandleEncountersSceneObjects(EncounterState state, EncounterState old);

private:
    void OnEnable() override;
    void OnDisable() override { encounterInteractionPointBases.Clear(); }
    void Start() override;
    void Update() override;

    Frustum m_Plans;  ///< The main camera's view, refilled each frame.
};

/// One icon of the map, and the encounter it stands for.
struct MiniMapItemDataHolder {
    Ref<EncounterDataTypeBase> EncounterDataType;
    Ref<SceneObject> icon;
};

/// Shows and hides the map's encounter icons as the points manager decides. The map's icon builder fills the list.
class MiniMapEncounterIconsOnMapHandler final : public ComponentSingleton<MiniMapEncounterIconsOnMapHandler> {
public:
    List<MiniMapItemDataHolder> miniMapItemDataHolders;

    void ShowItemByDataType(Ref<EncounterDataTypeBase> definition) { SetShown(definition, true); }
    void HideItemByDataType(Ref<EncounterDataTypeBase> definition) { SetShown(definition, false); }

private:
    void OnEnable() override;
    void OnDisable() override { miniMapItemDataHolders.Clear(); }
    void SetShown(Ref<EncounterDataTypeBase> definition, bool shown);
};
