#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/font.hpp"
#include "engine/scene/schema.hpp"

namespace engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How a text is set and what it looks like.
struct TextStyle {
    static void Describe(Schema<TextStyle>& schema);
    bool operator==(const TextStyle&) const = default;

    /// The heading font when empty.
    Font font;
    float size = 48;
    /// Above zero, the text shrinks as far as this to fit its box.
    float minSize = 0;
    HorizontalAlign align = HorizontalAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = true;
    /// Whether `<size=40>` and `<color=#rrggbb>` are tags.
    bool richText = true;
    float lineSpacing = 1;

    /// The outline's width and the shadow's offset are shares of the font size: 0.09 and [0, -0.08] look right.
    float outline = 0;
    Color outlineColor{0.114F, 0.137F, 0.251F};
    Vec2 shadow{};
    Color shadowColor{0.114F, 0.137F, 0.251F};
};

struct PlacedGlyph {
    char32_t character;
    /// The pen on the baseline, from the bottom left of the box.
    Vec2 position;
    float size;
    /// Set inside a `<color>` tag.
    std::optional<Color> color;
};

/// A UTF-8 text broken into lines and placed in a box. It needs no display. Keep one for each text that is shown: it
/// reuses its memory, and setting what it already holds costs only the comparison.
class TextLayout {
public:
    /// A side of `box` that is zero or less is unlimited, and the text is aligned about that edge.
    void Set(std::string_view text, const TextStyle& style, Vec2 box);

    /// The room that the lines take.
    Vec2 Size() const { return extent; }
    /// The style's size, or what it shrank to.
    float FontSize() const { return style.size * shrink; }
    std::span<const PlacedGlyph> Glyphs() const { return glyphs; }
    const TextStyle& Style() const { return style; }
    const Font& GetFont() const { return font; }

private:
    struct Line {
        std::size_t begin;
        std::size_t end;
        float width;
        float size;
    };

    /// False when a word had to be split.
    bool BreakLines();
    bool Fits();
    void ShrinkToFit();
    void Place();
    float KerningBefore(std::size_t index, std::size_t lineBegin) const;

    std::string text;
    TextStyle style;
    Vec2 box{};
    Font font;
    float shrink = 1;
    Vec2 extent{};
    std::vector<PlacedGlyph> parsed;
    std::vector<Line> lines;
    std::vector<PlacedGlyph> glyphs;
};

}  // namespace engine
