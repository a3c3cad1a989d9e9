#include "kits/minimap/minimap_renderer.hpp"

#include "engine/time/time.hpp"
#include "kits/minimap/global_data.hpp"
#include "kits/minimap/label_placement.hpp"
#include "kits/minimap/minimap_camera.hpp"
#include "kits/minimap/minimap_item.hpp"
#include "kits/minimap/minimap_route.hpp"

#include <algorithm>

namespace {

constexpr Color kShade{0.008f, 0.02f, 0.04f, 0.45f};
constexpr Color kCaptionTag{0.055f, 0.09f, 0.15f, 0.78f};  ///< The panel's ink, nearly solid.
constexpr float kCaptionGap = 6.0f;                        ///< Units kept clear around each name's tag.

Vec2 Ground(const Vec3& point) { return {point.x, point.z}; }

Rect Grown(const Rect& rect, float margin) { return {rect.min - margin, rect.max + margin}; }

/// Turns a ground offset by `degrees` clockwise, as seen from above.
Vec2 Turned(Vec2 offset, float degrees) {
    const float c = std::cos(degrees * kDegToRad);
    const float s = std::sin(degrees * kDegToRad);
    return {offset.x * c - offset.y * s, offset.x * s + offset.y * c};
}

}  // namespace

float MinimapRenderer::ScaleIn(const Rect& rect) const {
    const float across = camera ? camera->metresAcross : 400.0f;
    return std::min(rect.Size().x, rect.Size().y) / std::max(across, 1.0f);
}

float MinimapRenderer::Scale() const {
    const Ref<UiRect> own = Owner().Get<UiRect>();
    return own ? ScaleIn(own->Placement().rect) : 1.0f;
}

Vec2 MinimapRenderer::WorldToLocal(const Vec3& world, const Rect& rect) const {
    const Vec3 middle = camera ? camera->GetTransform().Position() : Vec3{};
    const float yaw = camera ? camera->Yaw() : 0.0f;
    // The followed heading points up: the world turns the other way.
    return rect.Center() + Turned(Ground(world) - Ground(middle), yaw) * ScaleIn(rect);
}

Vec3 MinimapRenderer::LocalToWorld(Vec2 local, const Rect& rect) const {
    const Vec3 middle = camera ? camera->GetTransform().Position() : Vec3{};
    const float yaw = camera ? camera->Yaw() : 0.0f;
    const Vec2 ground = Ground(middle) + Turned((local - rect.Center()) / ScaleIn(rect), -yaw);
    return {ground.x, 0.0f, ground.y};
}

Vec3 MinimapRenderer::ScreenToWorld(Vec2 screen) const {
    const Ref<UiRect> own = Owner().Get<UiRect>();
    if (!own) return {};
    const UiPlacement placement = own->Placement();
    return LocalToWorld(placement.ToLocal(screen), placement.rect);
}

Ref<MinimapItem> MinimapRenderer::ItemAt(const Vec3& world) const {
    const float scale = Scale();
    const float multiplier = *minimap::GlobalData::itemSizeMultiplier;
    Ref<MinimapItem> best;
    float bestDistance = kInfinity;
    for (const Ref<MinimapItem>& item : MinimapItem::All()) {
        if (!item->touchTarget) continue;
        const float reach = item->size * multiplier * 0.5f / scale;
        const float distance = glm::length(Ground(item->GetTransform().Position()) - Ground(world));
        // Of two that overlap, the one drawn over the other wins.
        if (distance <= reach && (distance < bestDistance || (best && item->orderInLayer > best->orderInLayer))) {
            best = item;
            bestDistance = distance;
        }
    }
    return best;
}

void MinimapRenderer::PaintCaptions(const Painter& painter, const Rect& rect,
                                    const std::vector<Ref<MinimapItem>>& items) const {
    // The icons hold their places; each name finds room beside them and the names before it.
    const float multiplier = *minimap::GlobalData::itemSizeMultiplier;
    std::vector<Rect> taken;
    for (const Ref<MinimapItem>& item : items) {
        const Vec2 at = WorldToLocal(item->GetTransform().Position(), rect);
        const float half = item->size * multiplier * 0.5f + 4.0f;
        if (Grown(rect, half).Contains(at)) taken.push_back({at - half, at + half});
    }
    const TextStyle style{.typeface = Typeface::BlackItalic,
                          .size = captionSize,
                          .align = Align::Center,
                          .shrinkToFit = false,
                          .letterSpacing = 0.04f};
    std::vector<TextBlock> blocks;
    std::vector<Vec2> points;
    std::vector<Vec2> sizes;
    std::vector<Color> colors;
    for (const minimap::MapDrawing::Caption& caption : drawing->captions) {
        const Vec2 at = WorldToLocal({caption.at.x, 0.0f, caption.at.y}, rect);
        if (!rect.Contains(at)) continue;
        blocks.emplace_back(caption.text, style, Vec2(0.0f));
        points.push_back(at);
        colors.push_back(caption.color);
        sizes.push_back(blocks.back().Size() + Vec2(captionSize, captionSize * 0.4f) + kCaptionGap * 2.0f);
    }
    // Names stay over the land, as far as the map shows it.
    Rect land{Vec2(kInfinity), Vec2(-kInfinity)};
    for (const Vec2 corner :
         {drawing->bounds.min, drawing->bounds.max, Vec2(drawing->bounds.min.x, drawing->bounds.max.y),
          Vec2(drawing->bounds.max.x, drawing->bounds.min.y)}) {
        const Vec2 at = WorldToLocal({corner.x, 0.0f, corner.y}, rect);
        land = {glm::min(land.min, at), glm::max(land.max, at)};
    }
    const Rect within{glm::max(land.min, rect.min), glm::min(land.max, rect.max)};
    const std::vector<Rect> places = minimap::PlaceLabels(points, sizes, std::move(taken), within);
    for (size_t i = 0; i < places.size(); ++i) {
        // A dark tag under the name keeps it legible over blocks and roads alike.
        const Rect tag = Grown(places[i], -kCaptionGap);
        painter.Box(tag, {.color = kCaptionTag, .radius = tag.Size().y * 0.5f});
        painter.Text(blocks[i], tag, colors[i]);
    }
}

void MinimapRenderer::Paint(const Painter& painter, const Rect& rect) const {
    if (!drawing) return;
    const Painter clipped = painter.Clipped(rect, cornerRadius);

    const float scale = ScaleIn(rect);
    const Vec3 middle = camera ? camera->GetTransform().Position() : Vec3{};
    const float yaw = camera ? camera->Yaw() : 0.0f;
    // The world in metres, with the camera at the rectangle's middle. The painter turns clockwise and the world
    // turns the other way from the followed heading, as `WorldToLocal` does for the items.
    const Painter world = clipped.Moved(rect.Center(), -yaw, scale).Moved(-Ground(middle));
    const float halfView = glm::length(rect.Size()) * 0.5f / scale;
    const Rect view{Ground(middle) - halfView, Ground(middle) + halfView};
    const auto inView = [&view](const Rect& area) {
        return area.max.x >= view.min.x && area.min.x <= view.max.x && area.max.y >= view.min.y &&
               area.min.y <= view.max.y;
    };
    // Beneath the last solid area that covers all the map shows, nothing would show: the sea and the outskirts under
    // the city cost as many pixels as the map itself.
    const float pixel = 1.0f / scale;
    const auto hidesView = [&](const minimap::MapDrawing::Area& area) {
        const Rect solid = Grown(area.rect, -(area.radius + pixel));
        return world.Hides(area.color) && solid.min.x <= view.min.x && solid.min.y <= view.min.y &&
               solid.max.x >= view.max.x && solid.max.y >= view.max.y;
    };
    const std::span<const minimap::MapDrawing::Area> areas = drawing->areas.Span();
    const auto lastHiding = std::find_if(areas.rbegin(), areas.rend(), hidesView);
    const bool hidden = lastHiding != areas.rend();
    // That area is then painted as the ground, in the map's own rounded shape: one layer of the map's size rather than
    // two, and its rim blended over the scene once rather than over a rim of the ground.
    clipped.Box(rect, {.color = hidden ? lastHiding->color : drawing->ground, .radius = cornerRadius});
    const size_t first = hidden ? std::distance(lastHiding, areas.rend()) : 0;
    for (const minimap::MapDrawing::Area& area : areas.subspan(first)) {
        if (inView(area.rect)) world.Box(area.rect, {.color = area.color, .radius = area.radius});
    }
    for (const auto* strokes : {&drawing->roads, &drawing->marks}) {
        for (const minimap::MapDrawing::Stroke& stroke : *strokes) {
            const Rect span{glm::min(stroke.from, stroke.to) - stroke.width,
                            glm::max(stroke.from, stroke.to) + stroke.width};
            if (inView(span)) world.Line(stroke.from, stroke.to, stroke.width, stroke.color);
        }
    }

    const float multiplier = *minimap::GlobalData::itemSizeMultiplier;
    for (const Ref<MinimapRouteLine>& route : MinimapRouteLine::All()) {
        if (!route->showing || route->points.Count() < 2) continue;
        List<Vec2> points;
        for (const Vec3& point : route->points) points.Add(Ground(point));
        const float width = route->width * multiplier / scale;
        world.Polyline(points.Span(), width * 1.6f, kShade);
        world.Polyline(points.Span(), width, route->color);
    }

    std::vector<Ref<MinimapItem>> items(MinimapItem::All().begin(), MinimapItem::All().end());
    std::stable_sort(items.begin(), items.end(), [](const Ref<MinimapItem>& a, const Ref<MinimapItem>& b) {
        return a->orderInLayer < b->orderInLayer;
    });
    if (showCaptions) PaintCaptions(clipped, rect, items);

    for (const Ref<MinimapItem>& item : items) {
        const Vec2 at = WorldToLocal(item->GetTransform().Position(), rect);
        const float size = item->size * multiplier;
        if (!Grown(rect, size).Contains(at)) continue;
        if (item->highlightMode == MinimapItem::Highlight::WavesIncrease) {
            // Two rings that grow outward and fade, half a cycle apart.
            const float phase = std::fmod(Time::RealNow(), 1.2f) / 1.2f;
            for (const float offset : {0.0f, 0.5f}) {
                const float t = std::fmod(phase + offset, 1.0f);
                const float radius = size * 0.5f + item->sizeOnHighlight * multiplier * (0.4f + t);
                clipped.Arc(at, radius, 0.0f, 360.0f, 6.0f, item->highlightColor.WithAlpha(0.9f * (1.0f - t)));
            }
        }
        if (item->onDisc) {
            clipped.Circle(at + Vec2(0.0f, -3.0f), size * 0.5f + 2.0f, kShade, 6.0f);
            clipped.Circle(at, size * 0.5f, item->spriteColor);
            clipped.Arc(at, size * 0.5f - 1.5f, 0.0f, 360.0f, 3.0f, kWhite.WithAlpha(0.35f));
        }
        const float turn = item->rotateWith ? item->rotateWith->Yaw() - yaw : 0.0f;
        const float glyph = item->onDisc ? size * 0.62f : size;
        const Color ink = item->onDisc ? item->glyphColor : item->spriteColor;
        clipped.Moved(at, turn).Symbol(item->sprite, {}, glyph, ink, item->onDisc ? kClear : kShade);
    }
}

void MinimapRenderer::OnPointerDown(const PointerEvent& event) {
    if (!inputEventsEnabled) return;
    pressScreen = event.position;
    pressWorld = ScreenToWorld(event.position);
    OnClickDown.Raise(pressWorld, ItemAt(pressWorld));
}

void MinimapRenderer::OnPointerUp(const PointerEvent& event) {
    if (!inputEventsEnabled) return;
    const bool still = glm::length(event.position - pressScreen) < dragThreshold;
    const Vec3 at = still ? pressWorld : ScreenToWorld(event.position);
    OnClickUp.Raise(at, ItemAt(at));
}

void MinimapRenderer::OnBeginDrag(const PointerEvent& event) {
    if (!inputEventsEnabled) return;
    dragStartWorld = ScreenToWorld(event.pressPosition);
    dragCameraStart = camera ? camera->GetTransform().Position() : Vec3{};
}

void MinimapRenderer::OnDrag(const PointerEvent& event) {
    if (!inputEventsEnabled || glm::length(event.position - pressScreen) < dragThreshold) return;
    // Read against the map as it stood when the drag began, so that moving the camera does not feed back.
    const Vec3 shift = (camera ? camera->GetTransform().Position() : Vec3{}) - dragCameraStart;
    OnDragged.Raise(dragStartWorld, ScreenToWorld(event.position) - shift);
}
