#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.hpp"
#include "platform/display.hpp"

namespace engine {

using platform::Pixel;

/// `color` multiplied by its own opacity.
inline Pixel ToPixel(Color color) {
    const float opacity = Clamp01(color.a) * UINT8_MAX;
    // The value is never negative, so adding a half before truncating rounds to nearest.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    const auto channel = [opacity](float value) { return static_cast<std::uint8_t>(Clamp01(value) * opacity + 0.5F); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(1)};
}

/// A picture in ordinary memory: rows from the top, colours multiplied by opacity.
struct Bitmap {
    static constexpr int LARGEST_SIDE = 4096;

    Bitmap() = default;
    explicit Bitmap(glm::ivec2 size, Pixel fill = {}) : size(size), pixels(std::size_t(size.x) * size.y, fill) {}

    /// The size that a PNG or JPEG file states, read without decoding it.
    static std::optional<glm::ivec2> Measure(std::string_view file);
    /// Whether a picture of `size` fits into `largest`, either way up.
    static bool Fits(glm::ivec2 size, glm::ivec2 largest);
    /// Nothing unless `file` holds a PNG or JPEG picture that fits into `largest`. Its size is read before it is
    /// decoded. Safe on any thread.
    static std::optional<Bitmap> Decode(std::string_view file, glm::ivec2 largest = {LARGEST_SIDE, LARGEST_SIDE});
    /// At the size that the drawing's root states. Nothing when it is not SVG.
    static std::optional<Bitmap> FromSvg(std::string_view svg);

    Pixel& At(int x, int y) { return pixels[std::size_t(y) * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[std::size_t(y) * size.x + x]; }

    /// Each pixel is the mean of those that it covers.
    Bitmap Shrunk(glm::ivec2 smaller) const;
    /// For opaque pictures. Throws when the file cannot be written.
    void SavePng(const std::string& path) const;

    glm::ivec2 size{};
    std::vector<Pixel> pixels;
};

}  // namespace engine
