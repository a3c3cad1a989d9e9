#pragma once

#include "art/lighting/lighting_looks.hpp"
#include "engine/core/list.hpp"

class SceneObject;
struct CityLayout;

enum class TimeOfDay { Day, Night };

namespace city {

/// The shapes that stop a car, in the world's space.
struct Solids {
    struct Post {
        Vec3 foot;
        float radius = 0.2f;  ///< Metres.
    };

    List<Bounds> boxes;
    List<std::vector<Vec3>> hulls;  ///< Each is the convex hull of its points.
    List<Post> posts;               ///< Trunks and poles.
    List<std::vector<Vec3>> kerbs;  ///< Low hulls that are driven over.

    /// A piece of street furniture, made of hulls that fit what is drawn: what stands on the ground, and what it holds
    /// overhead, which keeps the camera out and lets a car pass beneath.
    struct Piece {
        std::string_view name;
        Vec3 foot;
        List<std::vector<Vec3>> hulls;  ///< In the world's space.
    };
    List<Piece> furniture;
};

/// What comes of drawing the city, besides its renderers.
struct Model {
    Solids solids;
    LightMap lightMap;
};

/// Makes the renderers of everything that stands still, as children of `parent`.
Model DrawCity(const CityLayout& layout, SceneObject& parent);

/// The sky, air and sun of that time, with the city's light map: its lamps are on at night.
art::LightingLook LookAt(TimeOfDay time, const LightMap& lightMap);

}  // namespace city
