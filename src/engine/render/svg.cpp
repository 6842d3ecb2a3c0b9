/*
 * Reads and edits SVG text directly, without an XML parser, and turns it into bitmaps. The size
 * and the visible part are set by adding attributes to the root tag, which also lets a large
 * picture be drawn as horizontal bands on several threads and put together in one bitmap.
 */
#include "engine/render/svg.hpp"

#include <charconv>
#include <future>

#include <fmt/core.h>

namespace engine {
namespace {

constexpr std::size_t COLOUR_LENGTH = std::string_view("#rrggbb").size();
constexpr int PIXELS_PER_BAND = 120'000;
constexpr int MOST_BANDS = 8;

/// The root's tag without its closing bracket.
std::string_view RootTag(std::string_view svg) {
    // Without a root the result is empty: the minimum turns npos into the end of the text, where
    // substr is still allowed.
    const std::size_t start = std::min(svg.find("<svg"), svg.size());
    return svg.substr(start, svg.find('>', start) - start);
}

// Accepts exactly six lowercase hex digits followed by some other character, so "#fff" and
// "#ffcc00aa" are left alone. A '(' in front marks a reference such as url(#name), whose name
// could look like a colour.
bool IsColourAt(std::string_view svg, std::size_t at) {
    const bool isReference = at > 0 && svg[at - 1] == '(';
    return !isReference && svg.find_first_not_of("0123456789abcdef", at + 1) == at + COLOUR_LENGTH;
}

std::optional<Bitmap> RasteriseRows(std::string_view svg, Vec2 size, glm::ivec2 pixels, int top, int rows) {
    // Scaling by a factor would leave the last row and column partly covered, which shows as seams between tiles. Of
    // two attributes with one name, the rasteriser heeds the later.
    const std::string_view tag = RootTag(svg);
    const std::size_t tagEnd = tag.data() + tag.size() - svg.data();
    // Drawing units per pixel row. For a drawing 100 units high on 200 pixel rows it is 0.5, so
    // 100 rows from row 50 show the units from 25 to 75.
    const double rowHeight = static_cast<double>(size.y) / pixels.y;
    return Bitmap::FromSvg(fmt::format(R"({} width="{}" height="{}" viewBox="0 {} {} {}" preserveAspectRatio="none"{})",
                                       svg.substr(0, tagEnd), pixels.x, rows, top * rowHeight, size.x, rows * rowHeight,
                                       svg.substr(tagEnd)));
}

}  // namespace

std::vector<float> SvgRootNumbers(std::string_view svg, std::string_view attribute) {
    const std::string_view tag = RootTag(svg);
    const std::string opening = fmt::format("{}=\"", attribute);
    // The match must follow white space, or looking for "width" would also accept the end of
    // "stroke-width".
    std::size_t at = tag.find(opening);
    while (at != std::string_view::npos && !std::isspace(tag[at - 1])) at = tag.find(opening, at + 1);
    if (at == std::string_view::npos) return {};

    std::vector<float> numbers;
    for (at += opening.size(); (at = tag.find_first_not_of(' ', at)) != std::string_view::npos;) {
        float number = 0;
        const auto [end, error] = std::from_chars(tag.data() + at, tag.data() + tag.size(), number);
        // The closing quote ends the list, as would a unit or a comma: "100px" gives just 100.
        if (error != std::errc()) break;
        numbers.push_back(number);
        at = end - tag.data();
    }
    return numbers;
}

std::string Recoloured(std::string_view svg, const Palette& palette) {
    std::string result;
    std::size_t copied = 0;
    // Text is copied only when a colour is replaced, with the remainder added at the end.
    // Replacements are not searched again, so a palette can swap two colours.
    for (std::size_t at = svg.find('#'); at != std::string_view::npos; at = svg.find('#', at + 1)) {
        if (!IsColourAt(svg, at)) continue;
        auto entry = palette.find(svg.substr(at, COLOUR_LENGTH));
        if (entry == palette.end()) entry = palette.find("*");
        if (entry == palette.end()) continue;
        result.append(svg.substr(copied, at - copied)).append(entry->second);
        copied = at + COLOUR_LENGTH;
    }
    return result.append(svg.substr(copied));
}

std::optional<Bitmap> RasteriseSvg(std::string_view svg, Vec2 size, glm::ivec2 pixels) {
    // One band for every 120,000 pixels, but never more than there are rows: 1000 by 600 pixels
    // give 5 bands. The height must be at least 1, or the clamp's limits would cross.
    const int bandCount = std::clamp(pixels.x * pixels.y / PIXELS_PER_BAND, 1, std::min(MOST_BANDS, pixels.y));
    if (bandCount == 1) return RasteriseRows(svg, size, pixels, 0, pixels.y);

    // A background takes long enough to be felt, so its bands are drawn side by side.
    Bitmap whole(pixels);
    const auto drawBand = [&](int index) {
        // A band ends on the row where the next one starts, so rounding leaves no gap: 602 rows in
        // 5 bands start at 0, 120, 240, 361 and 481.
        const int top = pixels.y * index / bandCount;
        const glm::ivec2 bandSize(pixels.x, pixels.y * (index + 1) / bandCount - top);
        const std::optional<Bitmap> band = RasteriseRows(svg, size, pixels, top, bandSize.y);
        // A band of another size would put its rows in the wrong place in the shared bitmap.
        if (!band || band->size != bandSize) return false;
        // Bands write to separate rows, so the threads need no lock.
        std::ranges::copy(band->pixels, &whole.At(0, top));
        return true;
    };
    std::vector<std::future<bool>> bands;
    bands.reserve(bandCount);
    for (int index = 0; index < bandCount; ++index) bands.push_back(std::async(std::launch::async, drawBand, index));
    bool complete = true;
    // Does not stop at the first failure, because every band must be finished before the bitmap is
    // moved out.
    for (std::future<bool>& band : bands) complete &= band.get();
    return complete ? std::optional(std::move(whole)) : std::nullopt;
}

}  // namespace engine
