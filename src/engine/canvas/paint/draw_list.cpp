#include "engine/canvas/paint/draw_list.hpp"

#include <algorithm>
#include <span>

ClipArea ClipArea::Within(const UiPlacement& placement, float cornerRadius) const {
    const Rect area = placement.ScreenBounds();
    ClipArea inner = *this;
    inner.bounds = {glm::max(bounds.min, area.min), glm::min(bounds.max, area.max)};
    if (cornerRadius > 0.0f) {
        const Vec2 half = area.Size() * 0.5f;
        inner.rounded = area;
        inner.radius = std::min({cornerRadius * Length(Vec2(placement.matrix[0])), half.x, half.y});
    }
    return inner;
}

bool ClipArea::Contains(Vec2 pixel) const {
    if (!bounds.Contains(pixel)) return false;
    const Vec2 pastCorner = glm::abs(pixel - rounded.Center()) - rounded.Size() * 0.5f + radius;
    return radius <= 0.0f || Length(glm::max(pastCorner, 0.0f)) <= radius;
}

bool ClipArea::operator==(const ClipArea& other) const {
    return bounds.min == other.bounds.min && bounds.max == other.bounds.max && rounded.min == other.rounded.min &&
           rounded.max == other.rounded.max && radius == other.radius;
}

uint32_t DrawList::Begin(const Material& material, const ClipArea& clip) {
    EndShape();
    inShape = true;
    shapeFirstVertex = vertices.size();
    Batch* last = !batches.empty() && batches.back().clip == clip ? &batches.back() : nullptr;
    // A plain shape ignores whatever texture is bound.
    const bool isPlain = material.source == Source::None;
    if (last != nullptr && last->material.source == Source::None && material.source == Source::Glyphs) {
        last->material = material;
    } else if (last == nullptr ||
               !(last->material == material || (isPlain && last->material.source == Source::Glyphs))) {
        batches.push_back({material, clip, indices.size()});
    }
    return static_cast<uint32_t>(vertices.size());
}

uint32_t DrawList::BeginInside(const ClipArea& clip, const Rect& bounds) {
    EndShape();
    const auto overlaps = [&](const Rect& painted) {
        return painted.min.x < bounds.max.x && bounds.min.x < painted.max.x && painted.min.y < bounds.max.y &&
               bounds.min.y < painted.max.y;
    };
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
    paintedSince.push_back(bounds);
}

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
            const size_t at = std::max(inside->at, from);
            add(batch.material, batch.clip, std::span(indices).subspan(from, at - from));
            add({Source::Fill}, inside->clip, inside->indices);
            from = at;
        }
        add(batch.material, batch.clip, std::span(indices).subspan(from, end - from));
    }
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
