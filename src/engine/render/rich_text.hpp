#pragma once

#include "engine/render/text_layout.hpp"

namespace engine {

/// Appends the characters of a UTF-8 text, each with its size and colour but no place yet. A tag that is not
/// understood stays in the text, and a byte that is not UTF-8 becomes a question mark.
void ParseRichText(std::string_view text, const TextStyle& style, std::vector<PlacedGlyph>& glyphs);

}  // namespace engine
