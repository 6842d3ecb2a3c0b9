/*
 * Breaks text into lines, shrinks it if it must fit a box, and places its glyphs. Set drives the
 * steps in a fixed order: parse, measure with Fits, perhaps ShrinkToFit, then Place. They share
 * `shrink`, `lines` and `extent`, so after each change of `shrink` Fits has to run again before
 * Place.
 */
#include "engine/render/text_layout.hpp"

#include "engine/render/rich_text.hpp"

namespace engine {
namespace {

/// As a share of the font size.
constexpr float LINE_HEIGHT = 1.15F;
/// A box that was sized from a measurement must hold the same text despite rounding.
constexpr float TOLERANCE = 0.01F;
// Each step halves the range of scales, so seven leave 1/128 of it.
constexpr int FITTING_STEPS = 7;

/// How much of the spare room lies before the text: none, half or all.
template <class Align>
float ShareBefore(Align align) {
    // Needs the alignments to be numbered 0, 1 and 2 in that order, which gives 0, 0.5 and 1.
    return static_cast<float>(align) / 2;
}

}  // namespace

void TextStyle::Describe(Schema<TextStyle>& schema) {
    schema.Field("font", &TextStyle::font)
        .Field("size", &TextStyle::size)
        .Field("minSize", &TextStyle::minSize)
        .Field("align", &TextStyle::align)
        .Field("verticalAlign", &TextStyle::verticalAlign)
        .Field("wrap", &TextStyle::wrap)
        .Field("richText", &TextStyle::richText)
        .Field("lineSpacing", &TextStyle::lineSpacing)
        .Field("outline", &TextStyle::outline)
        .Field("outlineColor", &TextStyle::outlineColor)
        .Field("shadow", &TextStyle::shadow)
        .Field("shadowColor", &TextStyle::shadowColor)
        .Require([](const TextStyle& style) { return style.outline >= 0 && style.outline <= 0.5F; },
                 "the outline is a share of the font size, at most 0.5");
}

void TextLayout::Set(std::string_view newText, const TextStyle& newStyle, Vec2 newBox) {
    newBox = glm::max(newBox, 0.0F);
    // The font is empty until the first call, which therefore goes through even when all the
    // arguments equal the defaults.
    if (font && text == newText && style == newStyle && box == newBox) return;
    text = newText;
    style = newStyle;
    box = newBox;
    font = style.font ? style.font : Font::Heading();

    parsed.clear();
    ParseRichText(text, style, parsed);
    shrink = 1;
    // Fits comes first in the condition because it must run in any case: it also makes the lines
    // and the extent for Place.
    if (!Fits() && style.minSize > 0 && style.minSize < style.size) ShrinkToFit();
    Place();
}

float TextLayout::KerningBefore(std::size_t index, std::size_t lineBegin) const {
    // The first letter of a line has nothing before it to be kerned against, which also keeps
    // index - 1 from wrapping at 0.
    return index == lineBegin ? 0 : font.Kerning(parsed[index - 1].character, parsed[index].character);
}

// Returns false when a word had to be split because it is wider than the box.
bool TextLayout::BreakLines() {
    const bool wraps = style.wrap && box.x > 0;
    bool wordsAreWhole = true;
    lines.clear();

    // Going on while `next` equals the size gives text that ends in a line break its empty last
    // line: "a\n" makes two lines. Empty text makes none.
    for (std::size_t next = 0; next <= parsed.size() && !parsed.empty();) {
        // The line up to its last letter, and up to its last whole word.
        Line line{next, next, 0, 0};
        std::optional<Line> toLastWord;
        float pen = 0;
        for (; next < parsed.size() && parsed[next].character != '\n'; ++next) {
            const float size = parsed[next].size * shrink;
            pen += (KerningBefore(next, line.begin) + font.Advance(parsed[next].character)) * size;
            if (parsed[next].character == ' ') {
                // Spaces move the pen but not the line's end or width, so trailing ones take no
                // room when the line is aligned.
                if (line.end > line.begin) toLastWord = line;
            } else if (wraps && pen > box.x + TOLERANCE && line.end > line.begin) {
                // Happens only once the line holds a letter, so even a box narrower than one
                // letter gets through the text.
                break;
            } else {
                line = {line.begin, next + 1, pen, std::max(line.size, size)};
            }
        }

        if (next == parsed.size() || parsed[next].character == '\n') {
            ++next;
        } else {
            wordsAreWhole = wordsAreWhole && toLastWord;
            line = toLastWord.value_or(line);
            // Spaces at the break are swallowed. The letter that did not fit lies ahead and stops
            // the loop before the end of the text.
            for (next = line.end; parsed[next].character == ' ';) ++next;
        }
        // A line without letters still needs a height.
        if (line.size == 0) line.size = FontSize();
        lines.push_back(line);
    }
    return wordsAreWhole;
}

bool TextLayout::Fits() {
    const bool wordsAreWhole = BreakLines();
    extent = {};
    for (const Line& line : lines) {
        extent.x = std::max(extent.x, line.width);
        // The spacing applies between lines and not after the last: three lines of size 10 at
        // spacing 2 take 23 + 23 + 11.5 = 57.5.
        extent.y += line.size * LINE_HEIGHT * (&line == &lines.back() ? 1 : style.lineSpacing);
    }
    // A side of 0 sets no limit.
    const auto holds = [](float room, float need) { return room == 0 || need <= room + TOLERANCE; };
    return wordsAreWhole && holds(box.x, extent.x) && holds(box.y, extent.y);
}

void TextLayout::ShrinkToFit() {
    float fitting = style.minSize / style.size;
    float tooLarge = 1;
    for (int step = 0; step < FITTING_STEPS; ++step) {
        shrink = (fitting + tooLarge) / 2;
        (Fits() ? fitting : tooLarge) = shrink;
    }
    // The last scale tried may have been too large, so the best one is restored and measured
    // again.
    shrink = fitting;
    Fits();
}

void TextLayout::Place() {
    glyphs.clear();
    // Heights run upwards from the bottom of the box. With a box height of 0, the spare room is
    // negative, and centred text lies evenly around 0.
    float top = box.y - (box.y - extent.y) * ShareBefore(style.verticalAlign);
    // For size 10 and a cap height of 0.7, the baseline is 9.25 below the line's top, leaving 2.25
    // above and below the capitals.
    for (const Line& line : lines) {
        // Capitals stand in the middle of their line, whatever room the typeface claims above and below.
        Vec2 pen((box.x - line.width) * ShareBefore(style.align),
                 top - line.size * (LINE_HEIGHT + font.CapHeight()) / 2);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const float size = parsed[i].size * shrink;
            // Kerning and advance must add up as in BreakLines, or the glyphs would not match the
            // line's measured width.
            pen.x += KerningBefore(i, line.begin) * size;
            if (parsed[i].character != ' ') glyphs.push_back({parsed[i].character, pen, size, parsed[i].color});
            pen.x += font.Advance(parsed[i].character) * size;
        }
        top -= line.size * LINE_HEIGHT * style.lineSpacing;
    }
}

}  // namespace engine
