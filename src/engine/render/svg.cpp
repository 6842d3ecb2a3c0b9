#include "engine/render/svg.hpp"

#include <charconv>

namespace engine {
namespace {

constexpr std::size_t COLOUR_LENGTH = std::string_view("#rrggbb").size();

/// The root's tag without its closing bracket.
std::string_view RootTag(std::string_view svg) {
    const std::size_t start = std::min(svg.find("<svg"), svg.size());
    return svg.substr(start, svg.find('>', start) - start);
}

bool IsColourAt(std::string_view svg, std::size_t at) {
    const bool isReference = at > 0 && svg[at - 1] == '(';
    return !isReference && svg.find_first_not_of("0123456789abcdef", at + 1) == at + COLOUR_LENGTH;
}

}  // namespace

std::vector<float> SvgRootNumbers(std::string_view svg, std::string_view attribute) {
    const std::string_view tag = RootTag(svg);
    const std::string opening = fmt::format("{}=\"", attribute);
    std::size_t at = tag.find(opening);
    while (at != std::string_view::npos && !std::isspace(tag[at - 1])) at = tag.find(opening, at + 1);
    if (at == std::string_view::npos) return {};

    std::vector<float> numbers;
    for (at += opening.size(); (at = tag.find_first_not_of(' ', at)) != std::string_view::npos;) {
        float number = 0;
        const auto [end, error] = std::from_chars(tag.data() + at, tag.data() + tag.size(), number);
        if (error != std::errc()) break;
        numbers.push_back(number);
        at = end - tag.data();
    }
    return numbers;
}

std::string Recoloured(std::string_view svg, const Palette& palette) {
    std::string result;
    std::size_t copied = 0;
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
    // Scaling by a factor would leave the last row and column partly covered, which shows as seams between tiles. Of
    // two attributes with one name, the rasteriser heeds the later.
    const std::string_view tag = RootTag(svg);
    const std::size_t tagEnd = tag.data() + tag.size() - svg.data();
    return Bitmap::FromSvg(fmt::format(R"({} width="{}" height="{}" viewBox="0 0 {} {}" preserveAspectRatio="none"{})",
                                       svg.substr(0, tagEnd), pixels.x, pixels.y, size.x, size.y, svg.substr(tagEnd)));
}

}  // namespace engine
