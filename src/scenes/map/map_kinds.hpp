#pragma once

#include "engine/core/color.hpp"
#include "game/ui/hud/map/mini_map_filter.hpp"

#include <string>

class SceneObject;

/// How the maps show one kind of encounter.
struct MapKind {
    MiniMapFilter filter;
    std::string name;  ///< In the names of its templates.
    std::string buttonName;
    std::string label;
    std::string icon;
    Color color;
};

const std::vector<MapKind>& MapKinds();
/// The kind's icon component, on a child of `world`.
void AddIcons(SceneObject& world, const MapKind& kind);
