/*
 * Lays out short strings and checks the placed glyphs: their lines, positions, sizes and colours.
 * The fixture holds one style and one layout, and each Set replaces the previous result, so a
 * width must be measured and stored before the layout under test is made.
 */
#include "engine/render/text_layout.hpp"

#include "support/engine_test.hpp"

namespace engine {
namespace {

class TextLayouts : public test::EngineTest {
protected:
    // Overwrites the shared layout, so glyphs read afterwards belong to this measurement. The
    // empty box leaves the text unwrapped.
    float WidthOf(std::string_view text) {
        layout.Set(text, style, {});
        return layout.Size().x;
    }

    /// The placed characters, with a bar between lines.
    std::u32string Lines() const {
        std::u32string lines;
        const PlacedGlyph* previous = nullptr;
        for (const PlacedGlyph& glyph : layout.Glyphs()) {
            // A change of height is the only sign of a new line. Spaces and newlines have no
            // placed glyph, so "oo oo" reads back as "oooo".
            if (previous && previous->position.y != glyph.position.y) lines += '|';
            lines += glyph.character;
            previous = &glyph;
        }
        return lines;
    }

    TextStyle style;
    TextLayout layout;
};

TEST_F(TextLayouts, BreaksLinesAtWordsAndSplitsOnlyWhatCannotFit) {
    // The limit is exactly the width of "oo oo". Four letters without the space fit it and six do
    // not, so "o oooooo" first breaks at the space and then splits the long word into four and
    // two.
    const float width = WidthOf("oo oo");
    const std::pair<const char*, const char32_t*> cases[] = {
        {"oo oo", U"oooo"}, {"oo oo   oo", U"oooo|oo"}, {"o\no", U"o|o"}, {"o oooooo", U"o|oooo|oo"},
        {"żół", U"żół"},    {"a\xff\xc5", U"a??"},      {"", U""}};
    for (const auto& [text, lines] : cases) {
        layout.Set(text, style, {width, 0});
        EXPECT_TRUE(Lines() == lines) << text;
    }
}

TEST_F(TextLayouts, AlignsInItsBoxAndKerns) {
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 1);

    const float width = WidthOf("GOAL");
    layout.Set("GOAL", style, {400, 200});
    EXPECT_NEAR(layout.Glyphs()[0].position.x, 200 - width / 2, 0.01);
    EXPECT_NEAR(layout.Glyphs()[0].position.y, 100 - style.size * layout.GetFont().CapHeight() / 2, 0.01);

    style.align = HorizontalAlign::Right;
    style.verticalAlign = VerticalAlign::Top;
    // The trailing spaces must not push the word left: its first glyph still starts one bare word
    // width from the right edge at 400.
    layout.Set("GOAL  ", style, {400, 200});
    EXPECT_NEAR(layout.Glyphs()[0].position.x, 400 - width, 0.01);
    EXPECT_GT(layout.Glyphs()[0].position.y, 200 - style.size);
}

TEST_F(TextLayouts, ShrinksToFitRatherThanSplitAWord) {
    const float width = WidthOf("Achievements");
    style.minSize = 12;
    // Size follows the share of the natural width: half of 48 is 24, a tenth would be 4.8 but
    // stops at the minimum of 12, and a box twice as wide does not enlarge the text.
    for (const auto& [share, size] : {std::pair(2.0F, 48), {0.5F, 24}, {0.1F, 12}}) {
        layout.Set("Achievements", style, {width * share, 500});
        EXPECT_NEAR(layout.FontSize(), size, 0.5) << share;
    }
}

TEST_F(TextLayouts, TagsNestAndUnknownOnesStay) {
    // Closing the inner size returns to 96, not to the default 48. The last closing tag has
    // nothing left to close, so it stays as text like the unknown tag.
    layout.Set("<size=96>a<color=#ff0000><size=20>b</size>c</color></size><x></size>", style, {});
    EXPECT_TRUE(Lines() == U"abc<x></size>");
    const auto glyphs = layout.Glyphs();
    EXPECT_THAT((std::array{glyphs[0].size, glyphs[1].size, glyphs[2].size, glyphs[3].size}),
                testing::ElementsAre(96, 20, 96, 48));
    EXPECT_EQ(glyphs[2].color, (Color{1, 0, 0}));
    EXPECT_FALSE(glyphs[3].color);
}

}  // namespace
}  // namespace engine
