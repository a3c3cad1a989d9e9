/*
 * Finds the installed font files by name, opens them with FreeType and answers in ems what is
 * asked of them: advances, kerning and outlines, besides glyph and icon ids. Font::Get makes a
 * Font on the first request for its typeface and keeps it for the process. The Font owns a Face,
 * which holds the FreeType handles, the feature tables and caches that fill as glyphs are asked
 * for; a file that fails to open leaves its handle null. Outlines pass through Flattener, which
 * turns FreeType's callbacks into polygons.
 */
#include "engine/canvas/text/font.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include "engine/core/log.hpp"

#include <fmt/format.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <unordered_map>

namespace {

namespace fs = std::filesystem;

struct FontFile {
    const char* name;
    const char* package;
};

/// In the order of Typeface.
constexpr std::array<FontFile, 5> kFiles{{
    {"Inter-Medium.otf", "fonts-inter"},
    {"Inter-SemiBold.otf", "fonts-inter"},
    {"Inter-Bold.otf", "fonts-inter"},
    {"Inter-BlackItalic.otf", "fonts-inter"},
    {"MaterialIcons-Regular.ttf", "fonts-material-design-icons-iconfont"},
}};

constexpr int kCurveSteps = 8;

std::string MissingMessage(const FontFile& file) {
    return fmt::format("The font {} is missing or unreadable: install the package {}.", file.name, file.package);
}

/// Searches the "fonts" folder of each of the system's data folders.
fs::path FindFile(const FontFile& file) {
    const char* dataFolders = std::getenv("XDG_DATA_DIRS");
    // An unset and an empty variable both take the fallback. The folders are searched in their
    // order, so a file in an earlier one wins.
    std::istringstream folders(dataFolders && *dataFolders ? dataFolders : "/usr/local/share:/usr/share");
    for (std::string folder; std::getline(folders, folder, ':');) {
        std::error_code error;
        // With an error code in place of exceptions, a folder that does not exist just ends its
        // own search and the next is tried.
        fs::recursive_directory_iterator entry(fs::path(folder) / "fonts",
                                               fs::directory_options::skip_permission_denied, error);
        for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
            if (entry->path().filename() == file.name) return entry->path();
        }
    }
    return {};
}

/// Collects FreeType's walk over an outline as polygons.
struct Flattener {
    std::vector<std::vector<Vec2>> contours;
    float emsPerUnit;

    Vec2 Point(const FT_Vector* point) const {
        return Vec2(static_cast<float>(point->x), static_cast<float>(point->y)) * emsPerUnit;
    }

    template <std::size_t Count>
    void AddCurve(const std::array<const FT_Vector*, Count>& controls) {
        std::array<Vec2, Count + 1> curve{contours.back().back()};
        for (std::size_t i = 0; i < Count; ++i) curve[i + 1] = Point(controls[i]);
        // A straight line needs only its end; a curve adds eight points, the last of them its own
        // end.
        const int steps = Count == 1 ? 1 : kCurveSteps;
        for (int step = 1; step <= steps; ++step) {
            const float along = static_cast<float>(step) / static_cast<float>(steps);
            auto points = curve;
            // Each pass blends neighbours and leaves one point fewer, until a single one on the
            // curve remains. Halfway along a conic with heights 0, 1, 0 the first pass gives 0.5,
            // 0.5 and the second 0.5.
            for (std::size_t left = Count; left > 0; --left) {
                for (std::size_t i = 0; i < left; ++i) points[i] = points[i] * (1.0f - along) + points[i + 1] * along;
            }
            contours.back().push_back(points.front());
        }
    }

    static int Move(const FT_Vector* to, void* user) {
        auto& self = *static_cast<Flattener*>(user);
        self.contours.push_back({self.Point(to)});
        return 0;
    }
    static int Line(const FT_Vector* to, void* user) {
        static_cast<Flattener*>(user)->AddCurve(std::array{to});
        return 0;
    }
    static int Conic(const FT_Vector* control, const FT_Vector* to, void* user) {
        static_cast<Flattener*>(user)->AddCurve(std::array{control, to});
        return 0;
    }
    static int Cubic(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
        static_cast<Flattener*>(user)->AddCurve(std::array{first, second, to});
        return 0;
    }
};

}  // namespace

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face handle = nullptr;
    float emsPerUnit = 0.0f;
    OpenTypeFeature kerning, equalWidthFigures, ligatures;
    std::unordered_map<GlyphId, float> advances;
    std::map<std::pair<GlyphId, GlyphId>, float> kernings;
    std::map<std::string, GlyphId, std::less<>> namedGlyphs;

    explicit Face(const FontFile& file) {
        if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, FindFile(file).c_str(), 0, &handle) != 0) return;
        // In a font of 1000 units to the em, an advance of 600 units becomes 0.6.
        emsPerUnit = 1.0f / static_cast<float>(handle->units_per_EM);
        kerning = OpenTypeFeature(Table(TTAG_GPOS), "kern", true);
        equalWidthFigures = OpenTypeFeature(Table(TTAG_GSUB), "tnum", false);
        ligatures = OpenTypeFeature(Table(TTAG_GSUB), "rlig", false);
    }
    // This also discards the face opened from the library, so `handle` needs no release of its
    // own.
    ~Face() { FT_Done_FreeType(library); }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    std::vector<std::uint8_t> Table(FT_ULong tag) const {
        FT_ULong length = 0;
        // With no buffer, FreeType only stores the table's length; the second call fills a buffer
        // of that size. A font without the table gives an empty one.
        if (FT_Load_Sfnt_Table(handle, tag, 0, nullptr, &length) != 0) return {};
        std::vector<std::uint8_t> table(length);
        FT_Load_Sfnt_Table(handle, tag, 0, table.data(), &length);
        return table;
    }
};

Font& Font::Get(Typeface typeface) {
    // Not PerRun: the installed fonts, read once for the process.
    static std::array<std::unique_ptr<Font>, kFiles.size()> fonts;
    std::unique_ptr<Font>& font = fonts[static_cast<std::size_t>(typeface)];
    // A font that failed to load is kept too, so its error is logged once and the disk is not
    // searched again.
    if (!font) font = std::make_unique<Font>(typeface);
    return *font;
}

std::optional<std::string> Font::CheckInstalled() {
    for (const FontFile& file : kFiles) {
        if (!Face(file).handle) return MissingMessage(file);
    }
    return std::nullopt;
}

Font::Font(Typeface typeface) {
    const FontFile& file = kFiles[static_cast<std::size_t>(typeface)];
    face = std::make_unique<Face>(file);
    if (!face->handle) Log::Error("{}", MissingMessage(file));
}

Font::~Font() = default;

GlyphId Font::GlyphOf(char32_t character) const { return FT_Get_Char_Index(face->handle, character); }

GlyphId Font::EqualWidth(GlyphId figure) const { return face->equalWidthFigures.Substitute(figure); }

GlyphId Font::GlyphNamed(std::string_view name) {
    if (const auto known = face->namedGlyphs.find(name); known != face->namedGlyphs.end()) return known->second;

    std::vector<GlyphId> letters;
    // Each byte counts as one character. The cast keeps a byte above 127 from turning negative and
    // then into a huge code point.
    for (const char letter : name) letters.push_back(GlyphOf(static_cast<unsigned char>(letter)));
    const GlyphId glyph = face->ligatures.Ligature(letters);
    if (glyph == 0 && face->handle) Log::Error("There is no icon named \"{}\".", name);
    // An unknown name is stored as 0, so its error does not come back at each later lookup.
    face->namedGlyphs.emplace(name, glyph);
    return glyph;
}

float Font::Advance(GlyphId glyph) {
    // The entry goes in as 0 before FreeType is asked, so a glyph that fails keeps that width and
    // is not tried again.
    const auto [entry, isNew] = face->advances.try_emplace(glyph, 0.0f);
    FT_Fixed units = 0;
    if (isNew && FT_Get_Advance(face->handle, glyph, FT_LOAD_NO_SCALE, &units) == 0) {
        entry->second = static_cast<float>(units) * face->emsPerUnit;
    }
    return entry->second;
}

float Font::Kerning(GlyphId left, GlyphId right) {
    const auto [entry, isNew] = face->kernings.try_emplace({left, right}, 0.0f);
    if (isNew) entry->second = static_cast<float>(face->kerning.Kerning(left, right)) * face->emsPerUnit;
    return entry->second;
}

std::vector<std::vector<Vec2>> Font::Outline(GlyphId glyph) {
    if (FT_Load_Glyph(face->handle, glyph, FT_LOAD_NO_SCALE) != 0) return {};
    Flattener flattener{{}, face->emsPerUnit};
    const FT_Outline_Funcs steps{Flattener::Move, Flattener::Line, Flattener::Conic, Flattener::Cubic, 0, 0};
    FT_Outline_Decompose(&face->handle->glyph->outline, &steps, &flattener);
    // A member of a local is not moved out by itself; without std::move the contours would be
    // copied.
    return std::move(flattener.contours);
}
