#pragma once

#include "art/city/city_model.hpp"
#include "art/city/plan/city_layout.hpp"
#include "engine/scene/scene_object.hpp"

class Light;

/// What `BuildCity` made, for the scene to wire its game classes to.
struct CityScene {
    const CityLayout& layout;
    SceneObject& root;
    Light& sun;  ///< On a root object named "Directional Light realtime".
    art::LightingLook day;
    art::LightingLook night;
    /// One for each of the layout's props, in its order: a renderer and a box collider.
    List<Ref<SceneObject>> props;
};

/// Builds the city into the scene that is being loaded: everything that is seen, the ground and the walls, the props,
/// and the light of that time of day.
CityScene BuildCity(TimeOfDay time);
