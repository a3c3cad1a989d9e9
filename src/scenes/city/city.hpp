#pragma once

#include "art/city/city_model.hpp"
#include "art/city/plan/city_layout.hpp"
#include "engine/scene/scene_object.hpp"

class Light;
class LightMapData;

/// The city's lighting presets, captured from the city once a run.
struct CityPresets {
    Ref<LightMapData> day;
    Ref<LightMapData> night;
};

/// What `BuildCity` made, for the scene to wire its game classes to.
struct CityScene {
    const CityLayout& layout;
    SceneObject& root;
    Light& sun;  ///< On a root object named "Directional Light realtime".
    art::LightingLook day;
    art::LightingLook night;
    /// One for each of the layout's props, in its order: a renderer, a box collider, and what knocks it over.
    List<Ref<SceneObject>> props;
    /// What the scene is lit by; the sun and the looks above were captured in them.
    CityPresets presets;
};

/// Builds the city into the scene that is being loaded: everything that is seen, the ground and the walls, the props,
/// the tunnel's sound, and the light of that time of day, which turns to night for each encounter.
CityScene BuildCity(TimeOfDay time);
