#pragma once

#include "engine/canvas/text/font.hpp"

#include <cstdint>
#include <map>
#include <vector>

/// Glyphs as signed distance fields in one single-channel picture, filled as they are asked for. A field keeps its
/// edge sharp at any scale, so one entry serves every size, tween and world-space label.
class GlyphAtlas {
public:
    static constexpr int kSize = 2048;  ///< Texels each way.
    static constexpr float kTexelsPerEm = 72.0f;
    static constexpr int kSpread = 9;  ///< Texels from the outline to where the field is 0 (outside) or 255 (inside).

    struct Entry {
        Vec2 min{0.0f}, max{0.0f};  ///< Ems from the pen, spread included. Equal for a blank.
        Vec2 uvMin{0.0f}, uvMax{0.0f};
    };

    /// The rows that the GPU's copy lacks.
    struct Rows {
        int first = kSize;
        int end = 0;
    };

    static GlyphAtlas& Shared();

    const Entry& Find(Typeface typeface, GlyphId glyph);
    /// Starts afresh if the last frame ran out of room. Call before painting a frame, never during one.
    void ClearIfFull();

    /// The rows in use, top first, `kSize` texels each: the rows below the last shelf are kept nowhere but the GPU.
    const std::vector<std::uint8_t>& Texels() const { return texels; }
    Rows TakeChangedRows();

private:
    static constexpr int kShelfReserve = 128;  ///< Rows made room for beyond the shelf being filled.

    Entry Add(const std::vector<std::vector<Vec2>>& contours);

    std::vector<std::uint8_t> texels;
    std::map<std::pair<Typeface, GlyphId>, Entry> entries;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    bool isFull = false;
    Rows changed;
};
