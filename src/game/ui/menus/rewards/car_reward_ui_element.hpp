#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/template.hpp"

/// On the item that a reveal shows for a car reward: says which car that is.
class CarRewardUIElement final : public Component {
public:
    Template garageCarPrefabObject;
};
