#pragma once

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

class EncounterDataTypeBase;
class EncounterInteractionPointBase;
class EncounterPointsBaseHandler;

/// The map icons of one kind of encounter, one at each point, each with a green mark that shows once it is won.
/// They hide while an encounter runs and follow the filters. It takes its points from the kind's points handler.
template <class Handler>
class MiniMapEncounterIconsOf;

class MiniMapEncounterIconsOnMap : public Component {
public:
    List<Ref<EncounterInteractionPointBase>> encounterPointers;
    List<Ref<SceneObject>> minimapItems;  ///< The icons, in the order of the points.
    std::string unCompletedIconOnMap = "place";
    std::string completedIconOnMap = "check_circle";
    float sizeOnMap = 64.0f;  ///< Map units.
    Color spriteColor = kWhite;
    bool onDisc = true;  ///< The icons sit on discs of `spriteColor`.
    float sizeOnHighlight = 20.0f;
    Ref<Transform> objectToRotateWith;
    std::string highlightImage;
    bool itemsShowing = true;
    Ref<EncounterPointsBaseHandler> pointsHandler;  ///< The kind's, once it has reported.

    void OnItemShow();
    void OnItemHide();
    void InitFinishedIcon();
    void OnItemCheckFinished(Ref<EncounterDataTypeBase>) { InitFinishedIcon(); }

protected:
    void OnEnable() override;
    /// Whether that handler gathers this kind.
    virtual bool IsMine(const EncounterPointsBaseHandler& handler) const = 0;

private:
    void HandlePointsAdded(EncounterPointsBaseHandler& handler);
    void CreateIcons();
    void SetAllActive(bool active);
};

template <class Handler>
class MiniMapEncounterIconsOf final : public MiniMapEncounterIconsOnMap {
    bool IsMine(const EncounterPointsBaseHandler& handler) const override {
        return dynamic_cast<const Handler*>(&handler) != nullptr;
    }
};
