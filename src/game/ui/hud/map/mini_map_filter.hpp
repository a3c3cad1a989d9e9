#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"

#include <array>

class Animator;
class MiniMapEncounterIconsOnMap;
class UiRect;

/// What a filter button of the fullscreen map stands for.
enum class MiniMapFilter {
    ChaseEncounter,
    RaceEncounter,
    DriftEncounter,
    CheckPointEncounter,
    CameraEncounter,
    ClearFilters
};

/// A button that hides or shows the icons of one kind of encounter, or clears the filters. Pressed, it dims.
class FilterButton final : public Component {
public:
    static inline Event<MiniMapFilter> OnButtonClicked;

    MiniMapFilter uiAction = MiniMapFilter::ClearFilters;
    bool clicked = false;               ///< Its kind is filtered out.
    Ref<Component> backGroundAnimator;  ///< The idle animation, enabled while it is not pressed.
    Ref<SceneObject> animatorObjects1;
    Ref<SceneObject> animatorObjects2;
    Ref<UiRect> backgroundImage;
    Vec2 cacheBackGroundImage;
    Ref<SceneObject> DimBackground;

    /// Bound to the button.
    void InvokeAction();
    /// The idle look.
    void PlayAnimation();
    /// The pressed look, though not filtering.
    void ResetAnimation();

private:
    void OnEnable() override;
    void Start() override;
    void PressedLook();
};

/// Hides and shows the icons of each kind as the filter buttons ask, and shows the clear button while a filter holds.
class MiniMapFilterHandler final : public Component {
public:
    static inline Event<> OnHideMiniMapItems;
    static inline Event<> OnShowMiniMapItems;
    static inline Event<> OnClearFilter;

    static constexpr int kKinds = 5;

    Ref<SceneObject> clearButtonObject;
    bool filterCleared = true;
    int numberOfEncounterTypeShpwing = kKinds;

    void HandleShowAll();
    void HandleHideAll();

private:
    void OnEnable() override;
    void Start() override;
    void HandleButton(MiniMapFilter filter);
    void ClearAll();
    static Ref<MiniMapEncounterIconsOnMap> IconsOf(MiniMapFilter filter);

    std::array<bool, kKinds> filterShown{true, true, true, true, true};  ///< For kinds with no icons here.
};
