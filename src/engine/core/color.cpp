/*
 * Turns hex text into a color by way of one 32-bit number, with red in the top byte and opacity in
 * the lowest.
 */
#include "engine/core/color.hpp"

#include <charconv>
#include <cstdint>

namespace engine {

std::optional<Color> Color::Parse(std::string_view text) {
    const bool opaque = text.size() == 7;
    if (!text.starts_with('#') || (!opaque && text.size() != 9)) return std::nullopt;

    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // "#ff8000" reads as 0xff8000 and becomes 0xff8000ff, fully opaque.
    if (opaque) bits = bits << 8 | 0xFF;

    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace engine
