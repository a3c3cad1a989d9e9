#pragma once

#include "engine/scene/component.hpp"

/// Where a map looks: its object's ground position is the middle of the view.
class MinimapCamera final : public Component {
public:
    float metresAcross = 420.0f;    ///< Of the world, across the shorter side of the view.
    Ref<Transform> follow;          ///< Kept in the middle each frame; none leaves it where it is put.
    bool turnWithFollowed = false;  ///< The followed one's heading points up.

    float Yaw() const;

private:
    void LateUpdate() override;
};
