#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/bitmap.hpp"

namespace engine {

/// Replacements for "#rrggbb" colours. The key "*" stands for every colour that is not listed.
using Palette = std::map<std::string, std::string, std::less<>>;

/// The numbers in an attribute of the drawing's root; none when it has no such attribute.
std::vector<float> SvgRootNumbers(std::string_view svg, std::string_view attribute);
std::string Recoloured(std::string_view svg, const Palette& palette);
/// The drawing, whose own size is `size`, stretched to fill exactly that many pixels.
std::optional<Bitmap> RasteriseSvg(std::string_view svg, Vec2 size, glm::ivec2 pixels);

}  // namespace engine
