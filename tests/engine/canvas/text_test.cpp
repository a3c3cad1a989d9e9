/*
 * Checks text layout, markup, font lookup and the atlas of glyph pictures with real fonts. The
 * layout tests build a TextBlock from a text, a style and a room and read its measures back. The
 * missing font test changes an environment variable of the whole process, so it has to set it
 * again before it ends.
 */
#include "engine/canvas/text/glyph_atlas.hpp"
#include "engine/canvas/text/text_block.hpp"
#include "support/checked_test.hpp"

#include <cstdlib>

namespace {

using TextBlockTest = CheckedTest;

// An empty room sets no limit, so this is the text's natural width.
float WidthOf(std::string_view text, const TextStyle& style = {}) { return TextBlock(text, style, {}).Size().x; }

TEST_F(TextBlockTest, LettersAreKernedAndFiguresAreOfEqualWidth) {
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 1.0f);
    EXPECT_NEAR(WidthOf("1,117"), WidthOf("8,040"), 0.1f);
    EXPECT_LT(WidthOf("111", {.equalWidthFigures = false}), WidthOf("111"));
}

TEST_F(TextBlockTest, TextWrapsAndShrinksIntoItsRoom) {
    const struct {
        const char* text;
        TextStyle style;
        Vec2 room;
        int lines;
        bool shrinks;
    } cases[] = {
        {"", {}, {100, 40}, 1, false},
        {"one\ntwo", {}, {}, 2, false},
        {"far too long for this", {}, {100, 40}, 1, true},
        {"harbour harbour", {.wrap = true}, {150, 100}, 2, false},
        {"harbour harbour harbour", {.wrap = true}, {240, 32}, 1, true},
        {"harbourmaster", {.wrap = true}, {150, 100}, 1, true},
        {"harbourmaster", {.wrap = true, .shrinkToFit = false}, {150, 100}, 2, false},
    };
    // One long word has no gap to wrap at, so it shrinks; with shrinkToFit off it is broken inside
    // the word instead. Three words in a room 32 high shrink to one line rather than wrap.
    for (const auto& [text, style, room, lines, shrinks] : cases) {
        SCOPED_TRACE(text);
        const TextBlock block(text, style, room);
        EXPECT_EQ(block.LineCount(), lines);
        EXPECT_EQ(block.FontSize() < style.size, shrinks);
        EXPECT_TRUE(room.x == 0.0f || block.Size().x <= room.x + 0.1f);
    }
}

TEST_F(TextBlockTest, MarkupIsReadOnlyWhenAskedFor) {
    const std::string text = "<icon=star><color=#FF0000>a</color><b><color=#zz>";
    EXPECT_EQ(TextBlock(text, {}, {}).PlainText(), text);

    const TextBlock block(text, {.markup = true}, {});
    // The icon becomes a glyph without plain text, while unknown and malformed tags stay as
    // written, so glyph 2 is the bracket that opens the b tag and has no colour.
    EXPECT_EQ(block.PlainText(), "a<b><color=#zz>");
    EXPECT_NE(block.Glyphs()[0].id, 0U);
    EXPECT_EQ(block.Glyphs()[1].color, Color::Hex(0xFF0000));
    EXPECT_FALSE(block.Glyphs()[2].color);
}

TEST_F(TextBlockTest, AMissingFontOrIconIsNamed) {
    EXPECT_EQ(Font(Typeface::Icons).GlyphNamed("no_such_icon"), 0U);
    ExpectError("no_such_icon");

    EXPECT_FALSE(Font::CheckInstalled());
    const char* usual = std::getenv("XDG_DATA_DIRS");
    // Copied, because setenv may overwrite what getenv's pointer refers to.
    const std::string folders = usual != nullptr ? usual : "";
    setenv("XDG_DATA_DIRS", dataFolder.c_str(), 1);
    EXPECT_THAT(Font::CheckInstalled().value_or(""), testing::HasSubstr("fonts-inter"));
    // Made after the change, so that it searches the test's folder, where the font is not found.
    Font missing(Typeface::Bold);
    EXPECT_TRUE(missing.Outline(missing.GlyphOf(U'a')).empty());
    ExpectError("Inter-Bold.otf");
    setenv("XDG_DATA_DIRS", folders.c_str(), 1);
}

}  // namespace

TEST_F(TextBlockTest, TheGlyphAtlasKeepsOnlyTheRowsItHasFilled) {
    GlyphAtlas atlas;
    Font& font = Font::Get(Typeface::Bold);
    const GlyphAtlas::Entry stem = atlas.Find(Typeface::Bold, font.GlyphOf(U'I'));
    for (const char32_t letter : std::u32string_view(U"ABCDEFGHJKLMNOPQRSTUVWXYZ0123456789"))
        atlas.Find(Typeface::Bold, font.GlyphOf(letter));

    const GlyphAtlas::Rows rows = atlas.TakeChangedRows();
    EXPECT_EQ(rows.first, 0);
    ASSERT_GT(rows.end, 0);
    EXPECT_LT(rows.end, GlyphAtlas::kSize / 4);
    // There is one texel a place and kSize in a row, so the picture is just as tall as the filled
    // rows.
    EXPECT_EQ(std::ssize(atlas.Texels()), std::ptrdiff_t{rows.end} * GlyphAtlas::kSize);

    // The first glyph's field is still in place after the picture has grown: inside its stem, outside at its corner.
    const auto texel = [&](Vec2 uv) {
        // The uv are shares of the full kSize in both directions, not of the rows filled so far,
        // so an entry stays valid when rows are added.
        const glm::ivec2 at(uv * float{GlyphAtlas::kSize});
        return atlas.Texels()[static_cast<size_t>(at.y) * GlyphAtlas::kSize + static_cast<size_t>(at.x)];
    };
    EXPECT_GT(texel(glm::mix(stem.uvMin, stem.uvMax, 0.5f)), 200);
    EXPECT_LT(texel(stem.uvMin), 40);
}
