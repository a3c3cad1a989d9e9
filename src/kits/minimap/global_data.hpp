#pragma once

#include "engine/core/per_run.hpp"

namespace minimap {

/// What all maps share.
struct GlobalData {
    /// Multiplies the size of every item and the width of every route.
    static inline PerRun<float> itemSizeMultiplier{1.0f};
};

}  // namespace minimap
