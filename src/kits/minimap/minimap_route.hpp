#pragma once

#include "engine/core/color.hpp"
#include "engine/core/list.hpp"
#include "engine/core/math.hpp"
#include "engine/core/per_run.hpp"
#include "engine/scene/component.hpp"

/// A line over the map through world points, such as the way to a destination. Whoever finds the way writes it.
class MinimapRouteLine final : public Component {
public:
    List<Vec3> points;
    Color color{0.133f, 0.827f, 0.773f, 1.0f};
    float width = 14.0f;  ///< Map units at a global size multiplier of 1.
    bool showing = false;

    static const List<Ref<MinimapRouteLine>>& All() { return *lines; }

private:
    void OnEnable() override { lines->Add(this); }
    void OnDisable() override { lines->Remove(this); }

    static inline PerRun<List<Ref<MinimapRouteLine>>> lines;
};
