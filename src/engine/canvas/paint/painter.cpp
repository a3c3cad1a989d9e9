#include "engine/canvas/paint/painter.hpp"

#include "engine/canvas/text/glyph_atlas.hpp"
#include "engine/render/screen.hpp"

#include <numeric>

namespace {

using Source = DrawList::Source;

constexpr std::array<Vec2, 4> kCorners{{{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}}};
constexpr float kFaintestAlpha = 0.5f / 255.0f;
constexpr float kLongestMiter = 2.0f;  ///< Half widths.
constexpr float kArcError = 0.15f;     ///< Pixels between an arc and its chords.
constexpr int kMostArcSegments = 256;

// A glyph's shadow, in ems. It must stay within the spread of the atlas.
constexpr float kShadowSoftness = 0.22f;
constexpr Vec2 kShadowOffset{0.0f, -0.045f};

Vec2 PointIn(const Rect& rect, Vec2 share) { return rect.min + rect.Size() * share; }
Vec2 LeftOf(Vec2 direction) { return {-direction.y, direction.x}; }
float Cross2(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Color GradientAt(const Gradient& gradient, Vec2 share) {
    return Lerp(gradient.from, gradient.to, gradient.horizontal ? share.x : 1.0f - share.y);
}

/// The offset to the left of a path at a corner that keeps both its edges a unit away, up to a limit.
Vec2 Miter(Vec2 before, Vec2 corner, Vec2 after) {
    const Vec2 in = Normalize(corner - before);
    const Vec2 out = Normalize(after - corner);
    const Vec2 along = in == -out ? out : Normalize(in + out);
    return LeftOf(along) / std::max({Dot(along, in), Dot(along, out), 1.0f / kLongestMiter});
}

bool IsRadial(FillMode mode) { return mode == FillMode::Clockwise || mode == FillMode::Anticlockwise; }

/// The direction in which a straight fill grows.
Vec2 GrowthOf(FillMode mode) {
    constexpr std::array<Vec2, 4> kDirections{{{1.0f, 0.0f}, {-1.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, -1.0f}}};
    return kDirections[static_cast<size_t>(mode)];
}

/// A straight fill shortens the shape itself, so that a bar keeps its round tip; the last bit is cut off instead.
Rect FilledPart(const Rect& rect, const BoxStyle& style, float radius) {
    if (style.fillAmount >= 1.0f || IsRadial(style.fillMode)) return rect;
    const Vec2 growth = GrowthOf(style.fillMode);
    const float length = std::abs(Dot(growth, rect.Size()));
    const Vec2 shortening = growth * (length - std::max(length * style.fillAmount, 2.0f * radius));
    return {rect.min - glm::min(shortening, 0.0f), rect.max - glm::max(shortening, 0.0f)};
}

/// How far a point, taken from the middle of a partly filled shape, lies inside its two cuts.
Vec2 CutsAt(Vec2 point, Vec2 size, const BoxStyle& style) {
    if (!IsRadial(style.fillMode)) {
        const Vec2 growth = GrowthOf(style.fillMode);
        return Vec2(std::abs(Dot(growth, size)) * (style.fillAmount - 0.5f) - Dot(growth, point));
    }
    if (style.fillMode == FillMode::Anticlockwise) point.x = -point.x;
    return {point.x, Cross2(Painter::Direction(style.fillAmount * 360.0f), point)};
}

/// The corners of a convex polygon that lies within a rounded box at least `reach` inside its edge, anticlockwise from
/// the bottom left, as many at each of the box's corners; none where it would cover too few pixels to be worth its
/// triangles.
std::vector<Vec2> InsideOf(const Rect& box, float radius, float reach, float pixel) {
    constexpr float kLeastPixels = 4096.0f;  // A polygon's triangles cost about as much as the pixels they spare.
    const Vec2 half = box.Size() * 0.5f - reach;
    if (half.x <= 0.0f || half.y <= 0.0f || 4.0f * half.x * half.y < kLeastPixels * Square(pixel)) return {};
    // Inset by `reach`, a rounded box is one with a radius that much smaller; its arcs are cut by two chords each.
    const float arc = std::max(radius - reach, 0.0f);
    const int perCorner = arc > 0.0f ? 3 : 1;
    std::vector<Vec2> corners;
    for (size_t i = 0; i < kCorners.size(); ++i) {
        const Vec2 middle = box.Center() + (kCorners[i] * 2.0f - 1.0f) * (half - arc);
        for (int step = 0; step < perCorner; ++step) {
            const float angle = (180.0f + 90.0f * static_cast<float>(i) + 45.0f * static_cast<float>(step)) * kDegToRad;
            corners.push_back(middle + arc * Vec2(std::cos(angle), std::sin(angle)));
        }
    }
    return corners;
}

/// The largest box about the middle of such a polygon that lies within it: the one whose corners are the middle ones of
/// the polygon's corners at each of the box's, or with one at each, those corners.
Rect HoleOf(std::span<const Vec2> inside) {
    const size_t middle = inside.size() / kCorners.size() / 2;
    const size_t opposite = inside.size() / 2 + middle;
    return {glm::min(inside[middle], inside[opposite]), glm::max(inside[middle], inside[opposite])};
}

/// Cuts off one ear after another; the corners run anticlockwise.
void Triangulate(std::span<const Vec2> corners, FunctionRef<void(uint32_t, uint32_t, uint32_t)> addTriangle) {
    std::vector<uint32_t> left(corners.size());
    std::iota(left.begin(), left.end(), 0U);
    for (size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at %= left.size()) {
        const size_t middle = (at + 1) % left.size();
        const std::array ear{left[at], left[middle], left[(at + 2) % left.size()]};
        const auto side = [&](int edge, Vec2 point) {
            return Cross2(corners[ear[(edge + 1) % 3]] - corners[ear[edge]], point - corners[ear[edge]]);
        };
        const auto isInEar = [&](uint32_t other) {
            const Vec2 point = corners[other];
            return std::ranges::count(ear, other) == 0 && side(0, point) > 0.0f && side(1, point) > 0.0f &&
                   side(2, point) >= 0.0f;
        };
        if (side(0, corners[ear[2]]) < 0.0f || std::ranges::any_of(left, isInEar)) {
            ++at;
            ++misses;
            continue;
        }
        addTriangle(ear[0], ear[1], ear[2]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(middle));
        misses = 0;
    }
}

}  // namespace

Painter::Painter(DrawList& drawList, const Mat4& toOutput, Color tintColor, const ClipArea& clipArea)
    : list(&drawList),
      matrix(toOutput),
      tint(tintColor),
      clip(clipArea),
      pixel(drawList.pixelSize / std::min(Length(Vec3(toOutput[0])), Length(Vec3(toOutput[1])))) {}

Painter Painter::Moved(Vec2 origin, float degrees, float scale) const {
    return {*list, matrix * Compose(Vec3(origin, 0.0f), AngleAxis(-degrees, kForward), Vec3(scale)), tint, clip};
}

Painter Painter::Tinted(Color color) const { return {*list, matrix, tint * color, clip}; }

Painter Painter::Clipped(const Rect& rect, float radius) const {
    return {*list, matrix, tint, clip.Within({matrix, rect}, radius)};
}

bool Painter::Shows(Color color) const { return color.a * tint.a >= kFaintestAlpha && std::isfinite(pixel); }

bool Painter::IsUpright() const { return list->pixelSize == 1.0f && matrix[0].y == 0.0f && matrix[1].x == 0.0f; }

Rect Painter::Snapped(const Rect& rect) const {
    if (!IsUpright()) return rect;
    const Vec2 scale(matrix[0].x, matrix[1].y);
    const auto snap = [&](Vec2 point) { return (glm::round(Vec2(Place(point))) - Vec2(matrix[3])) / scale; };
    const Vec2 corner = snap(rect.min);
    // A hairline must not vanish between two pixels.
    return {corner, glm::max(snap(rect.max), corner + glm::min(rect.Size(), pixel))};
}

void Painter::TintEdges(Color color, Vec2 depth) const {
    list->edgeTint = {color * tint, glm::clamp(depth, 0.0f, 0.5f)};
}

void Painter::Box(const Rect& rect, const BoxStyle& style) const {
    const Vec2 size = rect.Size();
    const bool hasBorder = style.borderWidth > 0.0f && Shows(style.borderColor);
    if (!(size.x > 0.0f && size.y > 0.0f && style.fillAmount > 0.0f) || !(Shows(style.color) || hasBorder)) return;

    const float radius = Clamp(style.radius, 0.0f, std::min(size.x, size.y) * 0.5f);
    const Rect shape = FilledPart(rect, style, radius);
    const float margin = std::max(pixel, style.softness) * 0.5f;
    const Rect quad{shape.min - margin, shape.max + margin};
    UiVertex vertex{.borderColor = hasBorder ? Shade(style.borderColor) : Rgba8(),
                    .halfSize = shape.Size() * 0.5f,
                    .radius = radius,
                    .borderWidth = std::max(style.borderWidth, pixel),
                    .softness = style.softness,
                    .keepsEitherCut = IsRadial(style.fillMode) && style.fillAmount > 0.5f ? 1.0f : 0.0f};
    const auto at = [&](Vec2 point) {
        const Vec2 share = (point - rect.min) / size;
        vertex.position = Place(point);
        vertex.local = point - shape.Center();
        vertex.uv = PointIn(style.uv, share);
        vertex.color = Shade(style.color * GradientAt(style.gradient, share));
        if (style.fillAmount < 1.0f) vertex.cuts = CutsAt(point - rect.Center(), size, style);
        return vertex;
    };

    // Where the shape's edge, its border and its softness are at least a pixel away, only its colour is wanted.
    const float edgeReach = (hasBorder ? vertex.borderWidth : 0.0f) + margin + pixel;
    const std::vector<Vec2> inside = style.texture == nullptr && style.fillAmount >= 1.0f && list->pixelSize == 1.0f
                                         ? InsideOf(shape, radius, edgeReach, pixel)
                                         : std::vector<Vec2>();
    // A fill that does not show leaves a hole, with nothing drawn there.
    const bool fills = !inside.empty() && Shows(style.color);
    uint32_t firstInside = 0;
    const auto addInside = [&] {
        firstInside = static_cast<uint32_t>(list->vertices.size());
        for (const Vec2 point : inside) list->vertices.push_back(at(point));
    };
    if (fills) {
        Rect bounds{Vec2(kInfinity), Vec2(-kInfinity)};
        for (const Vec2 point : inside) {
            bounds = {glm::min(bounds.min, Vec2(Place(point))), glm::max(bounds.max, Vec2(Place(point)))};
        }
        list->BeginInside(clip, bounds);
        addInside();
        std::vector<uint32_t>& fill = list->insides.back().indices;
        for (uint32_t i = 2; i < inside.size(); ++i)
            fill.insert(fill.end(), {firstInside, firstInside + i - 1, firstInside + i});
    }

    // The rim leaves a box in its middle where later insides lie under nothing of it.
    DrawList::Hole hole;
    const glm::mat2 toOutput{Vec2(matrix[0]), Vec2(matrix[1])};
    if (!inside.empty() && glm::determinant(toOutput) != 0.0f) {
        hole = {HoleOf(inside), Vec2(matrix[3]), glm::inverse(toOutput)};
    }
    uint32_t first =
        list->Begin({style.texture != nullptr ? Source::Picture : Source::None, style.texture}, clip, hole);
    if (!inside.empty() && !fills) {
        addInside();
        first = static_cast<uint32_t>(list->vertices.size());
    }
    for (const Vec2 corner : kCorners) list->vertices.push_back(at(PointIn(quad, corner)));
    if (inside.empty()) return list->AddQuad(first, first + 1, first + 2, first + 3);

    // The rim between the quad and the inside: from each of the quad's corners to the inside's corners that face it,
    // and between two such corners to the quad's side.
    const auto perCorner = static_cast<uint32_t>(inside.size() / kCorners.size());
    for (uint32_t corner = 0; corner < kCorners.size(); ++corner) {
        const uint32_t from = firstInside + corner * perCorner;
        for (uint32_t i = 0; i + 1 < perCorner; ++i)
            list->indices.insert(list->indices.end(), {first + corner, from + i, from + i + 1});
        const uint32_t next = (corner + 1) % kCorners.size();
        list->AddQuad(first + corner, first + next, firstInside + next * perCorner, from + perCorner - 1);
    }
}

void Painter::Circle(Vec2 center, float radius, Color color, float softness) const {
    Box({center - radius, center + radius}, {.color = color, .radius = radius, .softness = softness});
}

void Painter::Line(Vec2 from, Vec2 to, float width, Color color) const {
    Stroke(std::array{from, to}, false, width, color);
}

void Painter::Polyline(std::span<const Vec2> points, float width, Color color) const {
    Stroke(points, false, width, color);
}

void Painter::Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, float width, Color color) const {
    const float sweep = Clamp(toDegrees - fromDegrees, -360.0f, 360.0f);
    const bool closed = std::abs(sweep) == 360.0f;
    const float longestStep = std::sqrt(8.0f * kArcError * pixel / radius) * kRadToDeg;
    const int segments = Clamp(CeilToInt(std::abs(sweep) / longestStep), 1, kMostArcSegments);

    const int count = segments + (closed ? 0 : 1);
    std::vector<Vec2> points;
    points.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        points.push_back(center + Direction(fromDegrees + sweep * static_cast<float>(i) / segments) * radius);
    }
    Stroke(points, closed, width, color);
}

// A stroke is one long pill, bent along the path.
void Painter::Stroke(std::span<const Vec2> points, bool closed, float width, Color color) const {
    if (points.size() < 2 || !(width > 0.0f) || !Shows(color)) return;
    std::vector<Vec2> path(points.begin(), points.end());
    path.erase(std::unique(path.begin(), path.end()), path.end());
    if (path.size() < 2) return;

    // A line thinner than a pixel is drawn a pixel wide and fainter.
    const float half = std::max(width, pixel) * 0.5f;
    const float reach = half + pixel * 0.5f;
    if (closed) path.push_back(path.front());
    float length = 0.0f;
    for (size_t i = 1; i < path.size(); ++i) length += Distance(path[i - 1], path[i]);
    UiVertex vertex{.color = Shade(color.WithAlpha(color.a * std::min(width / pixel, 1.0f))),
                    .halfSize = {length * 0.5f + (closed ? 2.0f * reach : half), half},
                    .radius = half};

    const uint32_t first = list->Begin({}, clip);
    const auto addRib = [&](Vec2 point, Vec2 across, float along) {
        const auto index = static_cast<uint32_t>(list->vertices.size());
        for (const float side : {-reach, reach}) {
            vertex.position = Place(point + across * side);
            vertex.local = {along, side};
            list->vertices.push_back(vertex);
        }
        if (index > first) list->AddQuad(index - 2, index, index + 1, index - 1);
    };

    const size_t last = path.size() - 1;
    float along = -length * 0.5f;
    for (size_t i = 0; i <= last; ++i) {
        if (i > 0) along += Distance(path[i - 1], path[i]);
        const Vec2 before = i > 0 ? path[i - 1] : (closed ? path[last - 1] : path[i]);
        const Vec2 after = i < last ? path[i + 1] : (closed ? path[1] : path[i]);
        const Vec2 across = Miter(before, path[i], after);
        const float cap = closed ? 0.0f : (i == 0 ? -reach : (i == last ? reach : 0.0f));
        addRib(path[i] - LeftOf(across) * cap, across, along + cap);
    }
}

// The inside is opaque, with a fringe a pixel wide that fades to nothing.
void Painter::Polygon(std::span<const Vec2> points, Color color, const Gradient& gradient) const {
    if (points.size() < 3 || !Shows(color)) return;
    std::vector<Vec2> corners(points.begin(), points.end());
    const auto count = static_cast<uint32_t>(corners.size());
    float area = 0.0f;
    Rect bounds{corners.front(), corners.front()};
    for (uint32_t i = 0; i < count; ++i) {
        area += Cross2(corners[i], corners[(i + 1) % count]);
        bounds = {glm::min(bounds.min, corners[i]), glm::max(bounds.max, corners[i])};
    }
    if (area == 0.0f) return;
    if (area < 0.0f) std::ranges::reverse(corners);

    const uint32_t first = list->Begin({}, clip);
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t next = (i + 1) % count;
        const Vec2 inward = Miter(corners[(i + count - 1) % count], corners[i], corners[next]) * (pixel * 0.5f);
        const Color shade = color * GradientAt(gradient, (corners[i] - bounds.min) / bounds.Size());
        list->vertices.push_back({.position = Place(corners[i] + inward), .color = Shade(shade)});
        list->vertices.push_back({.position = Place(corners[i] - inward), .color = Shade(shade.WithAlpha(0.0f))});
        list->AddQuad(first + 2 * i, first + 2 * i + 1, first + 2 * next + 1, first + 2 * next);
    }
    Triangulate(corners, [&](uint32_t a, uint32_t b, uint32_t c) {
        list->indices.insert(list->indices.end(), {first + 2 * a, first + 2 * b, first + 2 * c});
    });
}

void Painter::Text(std::string_view text, const Rect& rect, const TextStyle& style, Color color) const {
    if (Shows(color)) Text(TextBlock(text, style, rect.Size()), rect, color);
}

void Painter::Text(const TextBlock& block, const Rect& rect, Color color) const {
    const float size = block.FontSize();
    Vec2 corner = block.CornerIn(rect);
    // A baseline between two rows of pixels keeps small text sharp.
    const Vec2 baseline = corner + block.EndPen() * size;
    corner.y += Snapped({baseline, baseline}).min.y - baseline.y;

    const Color shadow = block.Style().shadow;
    for (const bool asShadow : {true, false}) {
        for (const TextBlock::Glyph& glyph : block.Glyphs()) {
            const Color ink = asShadow ? shadow : glyph.color.value_or(color.WithAlpha(1.0f));
            Glyph(glyph.typeface, glyph.id, corner + glyph.pen * size, size, ink.WithAlpha(ink.a * color.a), asShadow);
        }
    }
}

void Painter::Symbol(std::string_view name, Vec2 center, float size, Color color, Color shadow) const {
    const GlyphId glyph = name.empty() ? 0 : Font::Get(Typeface::Icons).GlyphNamed(name);
    if (glyph == 0) return;
    Glyph(Typeface::Icons, glyph, center - size * 0.5f, size, shadow.WithAlpha(shadow.a * color.a), true);
    Glyph(Typeface::Icons, glyph, center - size * 0.5f, size, color, false);
}

void Painter::Glyph(Typeface typeface, GlyphId glyph, Vec2 pen, float size, Color color, bool asShadow) const {
    if (!Shows(color) || !(size > 0.0f)) return;
    const GlyphAtlas::Entry& entry = GlyphAtlas::Shared().Find(typeface, glyph);
    if (entry.min == entry.max) return;

    // Without a shadow most of the spread is empty, and pixels are what costs.
    constexpr float kSpread = GlyphAtlas::kSpread / GlyphAtlas::kTexelsPerEm;
    const Rect cell{entry.min, entry.max};
    const float trim = asShadow ? 0.0f : std::max(kSpread - 0.5f * pixel / size, 0.0f);
    UiVertex vertex{.color = Shade(color), .softness = asShadow ? kShadowSoftness : 0.0f, .fieldRange = 2.0f * kSpread};

    const uint32_t first = list->Begin({Source::Glyphs}, clip);
    for (const Vec2 corner : kCorners) {
        vertex.local = PointIn({cell.min + trim, cell.max - trim}, corner);
        vertex.position = Place(pen + (asShadow ? vertex.local + kShadowOffset : vertex.local) * size);
        vertex.uv = PointIn({entry.uvMin, entry.uvMax}, (vertex.local - cell.min) / cell.Size());
        list->vertices.push_back(vertex);
    }
    list->AddQuad(first, first + 1, first + 2, first + 3);
}

void Painter::BlurredScene(const Rect& rect, Color color, Vec2 blur) const {
    if (!Shows(color)) return;
    const uint32_t first = list->Begin({Source::BlurredScene, nullptr, blur}, clip);
    for (const Vec2 corner : kCorners) {
        const Vec3 position = Place(PointIn(rect, corner));
        list->vertices.push_back({.position = position, .uv = Vec2(position) / screen::Size(), .color = Shade(color)});
    }
    list->AddQuad(first, first + 1, first + 2, first + 3);
}
