/*
 * Collects a frame's triangles in painting order and merges neighbours into shared draws. The
 * caller begins a shape and then appends its vertices and indices itself, so the shape's bounds
 * are known, and noted, only when the next one begins. Those notes decide whether a new inside may
 * join the last run of insides, which is drawn before them. `Draws` finally weaves batches and
 * runs into one sequence.
 */
#include "engine/canvas/paint/draw_list.hpp"

#include <algorithm>
#include <span>

ClipArea ClipArea::Within(const UiPlacement& placement, float cornerRadius) const {
    const Rect area = placement.ScreenBounds();
    ClipArea inner = *this;
    inner.bounds = {glm::max(bounds.min, area.min), glm::min(bounds.max, area.max)};
    // Only one rounded area is kept: a new one replaces an outer clip's, while a square one leaves
    // it in force.
    if (cornerRadius > 0.0f) {
        const Vec2 half = area.Size() * 0.5f;
        inner.rounded = area;
        inner.radius = std::min({cornerRadius * Length(Vec2(placement.matrix[0])), half.x, half.y});
    }
    return inner;
}

bool ClipArea::Contains(Vec2 pixel) const {
    if (!bounds.Contains(pixel)) return false;
    // Measured from the centre of the nearest corner's arc. In a 100 pixel square with radius 10,
    // a pixel 3 in from both sides gives (7, 7), 9.9 long and inside; 2 in gives (8, 8), 11.3 long
    // and outside.
    const Vec2 pastCorner = glm::abs(pixel - rounded.Center()) - rounded.Size() * 0.5f + radius;
    return radius <= 0.0f || Length(glm::max(pastCorner, 0.0f)) <= radius;
}

bool ClipArea::operator==(const ClipArea& other) const {
    return bounds.min == other.bounds.min && bounds.max == other.bounds.max && rounded.min == other.rounded.min &&
           rounded.max == other.rounded.max && radius == other.radius;
}

namespace {

/// What of it can be drawn inside the clip's bounds.
Rect Within(const Rect& bounds, const Rect& clip) {
    return {glm::max(bounds.min, clip.min), glm::min(bounds.max, clip.max)};
}

}  // namespace

// The box may be turned against the rectangle but is convex, so four corners are enough. The
// default box has its min above its max and holds nothing.
bool DrawList::Hole::Holds(const Rect& rect) const {
    for (const Vec2 corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
        const Vec2 inBox = toBox * (corner - origin);
        if (!glm::all(glm::greaterThanEqual(inBox, box.min)) || !glm::all(glm::lessThanEqual(inBox, box.max))) {
            return false;
        }
    }
    return true;
}

uint32_t DrawList::Begin(const Material& material, const ClipArea& clip) { return Begin(material, clip, Hole()); }

uint32_t DrawList::Begin(const Material& material, const ClipArea& clip, const Hole& hole) {
    // Must come first, as it reads the previous shape's fields, overwritten below.
    EndShape();
    inShape = true;
    shapeFirstVertex = vertices.size();
    shapeHole = hole;
    shapeClip = clip.bounds;
    Batch* last = !batches.empty() && batches.back().clip == clip ? &batches.back() : nullptr;
    // A plain shape ignores whatever texture is bound.
    const bool isPlain = material.source == Source::None;
    // A plain batch can turn into a glyph batch, and plain shapes can join one, so a box, its text
    // and another box under one clip share a batch.
    if (last != nullptr && last->material.source == Source::None && material.source == Source::Glyphs) {
        last->material = material;
    } else if (last == nullptr ||
               !(last->material == material || (isPlain && last->material.source == Source::Glyphs))) {
        batches.push_back({material, clip, indices.size()});
    }
    return static_cast<uint32_t>(vertices.size());
}

uint32_t DrawList::BeginInside(const ClipArea& clip, const Rect& unclipped) {
    EndShape();
    const Rect bounds = Within(unclipped, clip.bounds);
    // What can be drawn of both, if anything, must lie in the hole that the painted one leaves.
    const auto overlaps = [&](const Painted& painted) {
        const Rect both{glm::max(bounds.min, painted.bounds.min), glm::min(bounds.max, painted.bounds.max)};
        return both.min.x < both.max.x && both.min.y < both.max.y && !painted.hole.Holds(both);
    };
    // A run has one clip and keeps the order of adding, so its insides may overlap each other.
    if (insides.empty() || !(insides.back().clip == clip) || std::ranges::any_of(paintedSince, overlaps)) {
        insides.push_back({clip, indices.size(), {}});
        paintedSince.clear();
    }
    return static_cast<uint32_t>(vertices.size());
}

void DrawList::EndShape() {
    if (!std::exchange(inShape, false) || insides.empty() || shapeFirstVertex >= vertices.size()) return;
    Rect bounds{Vec2(kInfinity), Vec2(-kInfinity)};
    for (size_t i = shapeFirstVertex; i < vertices.size(); ++i) {
        bounds = {glm::min(bounds.min, Vec2(vertices[i].position)), glm::max(bounds.max, Vec2(vertices[i].position))};
    }
    paintedSince.push_back({Within(bounds, shapeClip), shapeHole});
}

// The draws point at clips within this list, so they hold only until it changes.
std::vector<DrawList::Draw> DrawList::Draws(std::vector<uint32_t>& ordered) const {
    ordered.clear();
    std::vector<Draw> draws;
    const auto add = [&](const Material& material, const ClipArea& clip, std::span<const uint32_t> range) {
        if (range.empty()) return;
        draws.push_back({material, &clip, ordered.size(), range.size()});
        ordered.insert(ordered.end(), range.begin(), range.end());
    };
    auto inside = insides.begin();
    for (size_t i = 0; i < batches.size(); ++i) {
        const Batch& batch = batches[i];
        size_t from = batch.firstIndex;
        const size_t end = i + 1 < batches.size() ? batches[i + 1].firstIndex : indices.size();
        // Insides that come before the next batch break this one where they are to be drawn.
        for (; inside != insides.end() && (inside->at < end || i + 1 == batches.size()); ++inside) {
            // With batches at 0 to 12 and 12 to 20, insides at 6 split the first in two; insides
            // at 12 wait for the second.
            const size_t at = std::max(inside->at, from);
            add(batch.material, batch.clip, std::span(indices).subspan(from, at - from));
            add({Source::Fill}, inside->clip, inside->indices);
            from = at;
        }
        add(batch.material, batch.clip, std::span(indices).subspan(from, end - from));
    }
    // The last batch takes all that remain, so some are left only when there are no batches.
    for (; inside != insides.end(); ++inside) add({Source::Fill}, inside->clip, inside->indices);
    return draws;
}

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    insides.clear();
    paintedSince.clear();
    inShape = false;
    edgeTint = {};
}
