#pragma once

#include "engine/core/color.hpp"
#include "engine/core/list.hpp"
#include "engine/core/math.hpp"

namespace minimap {

/// A flat picture of the world seen from above, in world metres on the ground's (x, z). It is made once, from the
/// plan that the world itself was built from, and painted as it stands: the map never renders the scene.
struct MapDrawing {
    struct Area {
        Rect rect;
        Color color;
        float radius = 0.0f;  ///< Metres.
    };
    struct Stroke {
        Vec2 from;
        Vec2 to;
        float width = 10.0f;  ///< Metres.
        Color color;
    };
    struct Caption {
        std::string text;
        Vec2 at;
        Color color;
    };

    Color ground;        ///< Behind everything: the sea, or whatever lies outside.
    List<Area> areas;    ///< Land, blocks, parks, water, in drawing order.
    List<Stroke> roads;  ///< Over the areas.
    List<Stroke> marks;  ///< Over the roads: centre lines and the like.
    List<Caption> captions;
    Rect bounds;  ///< The land, over which names stand.
    Rect frame;   ///< What the whole map shows: the land and whatever stands off it.
};

}  // namespace minimap
