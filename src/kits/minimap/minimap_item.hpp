#pragma once

#include "engine/core/color.hpp"
#include "engine/core/list.hpp"
#include "engine/core/per_run.hpp"
#include "engine/scene/component.hpp"

/// Its object's icon on the map, at the object's ground position, shown while it is enabled and active.
class MinimapItem final : public Component {
public:
    enum class Highlight { None, WavesIncrease };

    std::string sprite = "place";  ///< An icon by name.
    float size = 64.0f;            ///< Map units at a global size multiplier of 1.
    Color spriteColor = kWhite;    ///< The icon's own colour, or its disc's; routes to it take it too.
    bool onDisc = false;           ///< The icon sits on a disc of `spriteColor`, drawn itself in `glyphColor`.
    Color glyphColor = kWhite;
    Highlight highlightMode = Highlight::None;
    std::string highlightSprite;  ///< Empty: rings.
    Color highlightColor = kWhite;
    float sizeOnHighlight = 20.0f;  ///< Map units that the waves reach past the icon.
    Ref<Transform> rotateWith;      ///< Turns with that one's yaw; none keeps it upright.
    int orderInLayer = 0;           ///< Higher is drawn later, over the others.
    bool touchTarget = true;        ///< A tap on the map can pick it.

    /// Every enabled item on an active object, in the order they were enabled.
    static const List<Ref<MinimapItem>>& All() { return *items; }

private:
    void OnEnable() override { items->Add(this); }
    void OnDisable() override { items->Remove(this); }

    static inline PerRun<List<Ref<MinimapItem>>> items;
};
