#pragma once

#include "art/city/plan/city_layout.hpp"
#include "engine/scene/scene_object.hpp"
#include "game/core/entities/entity.hpp"

/// The things that can be knocked over, each under `parent`, in the layout's order; and the scan that makes those
/// near the player solid.
List<Ref<SceneObject>> AddProps(SceneObject& parent, const CityLayout& layout);

/// How hard a kind of prop is to knock over.
DestructibleSize SizeOf(PropKind kind);
