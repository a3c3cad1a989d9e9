#include "engine/canvas/paint/draw_list.hpp"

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

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    edgeTint = {};
}
