#include "kits/minimap/label_placement.hpp"

#include <algorithm>

namespace minimap {

float OverlapArea(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.min, b.min);
    const Vec2 high = glm::min(a.max, b.max);
    return std::max(high.x - low.x, 0.0f) * std::max(high.y - low.y, 0.0f);
}

namespace {

/// How far a place overlaps what is taken, and where it leaves `within`.
float Overlap(const Rect& place, const std::vector<Rect>& taken, const Rect& within) {
    float overlap = OverlapArea(place, place) - OverlapArea(place, within);
    for (const Rect& other : taken) overlap += OverlapArea(place, other);
    return overlap;
}

/// The place slid just clear of each side of each rectangle that it overlaps, and back inside `within`, by no more than
/// `reach` along either axis, nearest first.
std::vector<Rect> Slides(const Rect& place, const std::vector<Rect>& taken, const Rect& within, Vec2 reach) {
    std::vector<Vec2> moves;
    for (const Rect& other : taken) {
        if (OverlapArea(place, other) <= 0.0f) continue;
        moves.insert(moves.end(), {{other.max.x - place.min.x, 0.0f},
                                   {other.min.x - place.max.x, 0.0f},
                                   {0.0f, other.max.y - place.min.y},
                                   {0.0f, other.min.y - place.max.y}});
    }
    moves.push_back(glm::max(within.min - place.min, Vec2(0.0f)) + glm::min(within.max - place.max, Vec2(0.0f)));
    std::erase_if(moves, [&](const Vec2 move) {
        return move == Vec2(0.0f) || std::abs(move.x) > reach.x || std::abs(move.y) > reach.y;
    });
    std::ranges::sort(moves, {}, [](const Vec2 move) { return glm::length(move); });
    std::vector<Rect> slid;
    slid.reserve(moves.size());
    for (const Vec2 move : moves) slid.push_back({place.min + move, place.max + move});
    return slid;
}

}  // namespace

std::vector<Rect> PlaceLabels(std::span<const Vec2> points, std::span<const Vec2> sizes, std::vector<Rect> taken,
                              const Rect& within) {
    // Where to try, in label sizes from the point: on it, then above and below, then the sides, then further out. On
    // the point, a place that overlaps a little is also slid clear, by up to half the label: the nearest clear place
    // may lie between the tries.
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
            std::vector<Rect> candidates{place};
            if (step == Vec2(0.0f) && Overlap(place, taken, within) > 0.0f) {
                const std::vector<Rect> slid = Slides(place, taken, within, half);
                candidates.insert(candidates.end(), slid.begin(), slid.end());
            }
            for (const Rect& candidate : candidates) {
                const float overlap = Overlap(candidate, taken, within);
                if (overlap < bestOverlap) {
                    best = candidate;
                    bestOverlap = overlap;
                }
                if (overlap <= 0.0f) break;
            }
            if (bestOverlap <= 0.0f) break;
        }
        taken.push_back(best);
        placed.push_back(best);
    }
    return placed;
}

}  // namespace minimap
