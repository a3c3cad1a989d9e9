#include "kits/minimap/label_placement.hpp"

#include <algorithm>

namespace minimap {

float OverlapArea(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.min, b.min);
    const Vec2 high = glm::min(a.max, b.max);
    return std::max(high.x - low.x, 0.0f) * std::max(high.y - low.y, 0.0f);
}

std::vector<Rect> PlaceLabels(std::span<const Vec2> points, std::span<const Vec2> sizes, std::vector<Rect> taken,
                              const Rect& within) {
    // Where to try, in label sizes from the point: on it, then above and below, then the sides, then further out.
    constexpr Vec2 kTries[] = {{0.0f, 0.0f},  {0.0f, 1.0f},  {0.0f, -1.0f}, {0.75f, 0.0f},  {-0.75f, 0.0f},
                               {0.6f, 1.0f},  {-0.6f, 1.0f}, {0.6f, -1.0f}, {-0.6f, -1.0f}, {0.0f, 2.0f},
                               {0.0f, -2.0f}, {1.2f, 0.0f},  {-1.2f, 0.0f}, {0.0f, 3.0f},   {0.0f, -3.0f}};
    std::vector<Rect> placed;
    placed.reserve(points.size());
    for (size_t i = 0; i < points.size() && i < sizes.size(); ++i) {
        const Vec2 half = sizes[i] * 0.5f;
        Rect best{};
        float bestOverlap = kInfinity;
        for (const Vec2 step : kTries) {
            const Vec2 middle = points[i] + step * sizes[i];
            const Rect place{middle - half, middle + half};
            float overlap = OverlapArea(place, place) - OverlapArea(place, within);
            for (const Rect& other : taken) overlap += OverlapArea(place, other);
            if (overlap < bestOverlap) {
                best = place;
                bestOverlap = overlap;
            }
            if (overlap <= 0.0f) break;
        }
        taken.push_back(best);
        placed.push_back(best);
    }
    return placed;
}

}  // namespace minimap
