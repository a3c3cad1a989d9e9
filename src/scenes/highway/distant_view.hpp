#pragma once

#include "engine/scene/component.hpp"

/// Keeps what lies far off level with the camera along the road, so that the sea, the land beyond the segments and
/// the mountains never end. It moves by whole metres, which the eye cannot tell from smooth at that distance.
class DistantView final : public Component {
private:
    void LateUpdate() override;
};
