/*
 * Draws a glyph on its first request into one shared picture, as a distance field, and remembers
 * where it lies. Find gets the contours from the font and Add lays the glyph on a shelf: cells
 * stand side by side, and when the width is used up a new shelf starts past the tallest of them.
 * The rows written gather in `changed` until TakeChangedRows hands them over. When the height runs
 * out, `isFull` is set, and ClearIfFull then empties everything.
 */
#include "engine/canvas/text/glyph_atlas.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

/// The exact distance from each texel's centre to a set of edges, and on which side of them it lies.
class DistanceField {
public:
    DistanceField(int columns, int rows)
        : width(columns), height(rows), squaredDistances(Index(0, rows), kReach * kReach), crossings(Index(0, rows)) {}

    /// Ends are in texels, with texel centres on whole numbers.
    void AddEdge(Vec2 from, Vec2 to) {
        const Vec2 edge = to - from;
        const float squaredLength = glm::dot(edge, edge);
        if (squaredLength == 0.0f) return;

        const glm::ivec2 low = glm::max(glm::ivec2(glm::min(from, to) - kReach), 0);
        const glm::ivec2 high = glm::min(glm::ivec2(glm::max(from, to) + kReach), glm::ivec2(width, height) - 1);
        for (int y = low.y; y <= high.y; ++y) {
            const auto row = static_cast<float>(y);
            for (int x = low.x; x <= high.x; ++x) {
                const Vec2 offset = Vec2(static_cast<float>(x), row) - from;
                // The clamp keeps the nearest point on the edge. For an edge from (0, 0) to (4, 0)
                // and an offset of (6, 3), 24 / 16 is cut to 1, which leaves (2, 3) and a squared
                // distance of 13.
                const Vec2 away = offset - edge * std::clamp(glm::dot(offset, edge) / squaredLength, 0.0f, 1.0f);
                float& nearest = squaredDistances[Index(x, y)];
                nearest = std::min(nearest, glm::dot(away, away));
            }
            // The lower end counts and the upper does not, so a corner on a row is not counted
            // twice: an edge from y 2 to 5 crosses rows 2, 3 and 4. A level edge crosses none, so
            // the division by edge.y is never by zero.
            if ((from.y <= row) != (to.y <= row)) {
                const float crossing = from.x + edge.x * (row - from.y) / edge.y;
                crossings[Index(static_cast<int>(std::ceil(crossing)), y)] += edge.y > 0.0f ? 1 : -1;
            }
        }
    }

    void WriteRow(int y, std::uint8_t* out) const {
        int winding = 0;
        for (int x = 0; x < width; ++x) {
            winding += crossings[Index(x, y)];
            const float depth = std::sqrt(squaredDistances[Index(x, y)]) / kReach * (winding != 0 ? 1.0f : -1.0f);
            // An edge comes out as 128, full depth inside as 255 and full distance outside as 0.
            // Distances start at the reach and only shrink, so the value fits a byte.
            out[x] = static_cast<std::uint8_t>(std::lround((depth + 1.0f) * 0.5f * 255.0f));
        }
    }

private:
    static constexpr float kReach = GlyphAtlas::kSpread;

    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }

    int width, height;
    std::vector<float> squaredDistances;
    std::vector<int> crossings;  ///< How the winding number changes on reaching this texel from the left.
};

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
    // Not PerRun: it lives in the GL context, and what it holds depends only on the fonts.
    static GlyphAtlas atlas;
    return atlas;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(Typeface typeface, GlyphId glyph) {
    const auto [entry, isNew] = entries.try_emplace({typeface, glyph});
    // A glyph with no outline, or with no room left, is stored as an empty entry and stays so
    // until the atlas is cleared.
    if (isNew) entry->second = Add(Font::Get(typeface).Outline(glyph));
    return entry->second;
}

void GlyphAtlas::ClearIfFull() {
    // This drops all entries, so a reference from Find must not be kept across it.
    if (isFull) *this = GlyphAtlas();
}

GlyphAtlas::Rows GlyphAtlas::TakeChangedRows() { return std::exchange(changed, {}); }

GlyphAtlas::Entry GlyphAtlas::Add(const std::vector<std::vector<Vec2>>& contours) {
    if (contours.empty()) return {};
    Vec2 low = contours.front().front();
    Vec2 high = low;
    for (const auto& contour : contours) {
        for (const Vec2 point : contour) {
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }
    const Vec2 origin = glm::floor(low * kTexelsPerEm) - float{kSpread};
    // Were the spread 4, a glyph from 3.4 to 10.2 texels would get origin -1 and 17 columns, which
    // run from -1 to 15: four beyond each rounded end.
    const glm::ivec2 cell = glm::ivec2(glm::ceil(high * kTexelsPerEm) - origin) + kSpread + 1;

    if (shelfX + cell.x > kSize) {
        shelfY += std::exchange(shelfHeight, 0);
        shelfX = 0;
    }
    if (shelfY + cell.y > kSize) {
        isFull = true;
        return {};
    }

    const std::size_t rowsInUse = static_cast<std::size_t>(shelfY) + static_cast<std::size_t>(cell.y);
    if (texels.size() < rowsInUse * kSize) {
        // Grow a shelf's worth at a time, so that a run of short glyphs does not copy the picture each time.
        texels.reserve(std::min(rowsInUse + kShelfReserve, std::size_t{kSize}) * kSize);
        texels.resize(rowsInUse * kSize);
    }

    DistanceField field(cell.x, cell.y);
    for (const auto& contour : contours) {
        for (std::size_t i = 0; i < contour.size(); ++i) {
            field.AddEdge(contour[i] * kTexelsPerEm - origin,
                          contour[(i + 1) % contour.size()] * kTexelsPerEm - origin);
        }
    }
    for (int y = 0; y < cell.y; ++y)
        field.WriteRow(
            y, &texels[static_cast<std::size_t>(shelfY + y) * std::size_t{kSize} + static_cast<std::size_t>(shelfX)]);

    const Vec2 firstCentre = Vec2(shelfX, shelfY) + 0.5f;
    // Both rectangles run from the first texel's centre to the last one's, hence one less than the
    // cell: 17 columns at shelfX 0 span 0.5 to 16.5.
    const Vec2 span(cell - 1);
    changed = {std::min(changed.first, shelfY), std::max(changed.end, shelfY + cell.y)};
    shelfX += cell.x;
    shelfHeight = std::max(shelfHeight, cell.y);
    return {origin / kTexelsPerEm, (origin + span) / kTexelsPerEm, firstCentre / float{kSize},
            (firstCentre + span) / float{kSize}};
}
