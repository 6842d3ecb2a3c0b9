#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

namespace platform {

/// Pixels along each edge of the screen that a notch or a system bar covers.
struct Insets {
    int top = 0;
    int bottom = 0;
};

/// Red, green, blue and opacity. Wherever the display is concerned, the colours are multiplied by the opacity.
using Pixel = std::array<std::uint8_t, 4>;

/// A rectangle of pixels, counted from the top left.
struct PixelArea {
    glm::ivec2 corner{};
    glm::ivec2 size{};

    bool operator==(const PixelArea&) const = default;
};

struct Vertex {
    /// Pixels from the top left.
    glm::vec2 position;
    Pixel color;
    /// 0..1 from the texture's top left.
    glm::vec2 uv;
};

/// Pixels in the display's own memory. It must not outlive its display.
class DisplayTexture {
public:
    virtual ~DisplayTexture() = default;

    /// `pixels` holds the area's rows, top first.
    virtual void Write(PixelArea area, std::span<const Pixel> pixels) = 0;
};

/// A `PointFilteredPicture` is not smoothed when it is scaled.
enum class TextureUse { Picture, PointFilteredPicture, Target };

/// Draws triangles, on the screen or into a texture.
class Painter {
public:
    virtual ~Painter() = default;

    /// Throws when the device refuses.
    virtual std::unique_ptr<DisplayTexture> CreateTexture(glm::ivec2 size, TextureUse use) = 0;
    /// Clears `target`, or else the screen, and sends what follows there.
    virtual void Begin(DisplayTexture* target, Pixel background) = 0;
    virtual void Draw(DisplayTexture& texture, PixelArea clip, std::span<const Vertex> vertices,
                      std::span<const int> indices) = 0;
    /// The screen's rows as drawn since `Begin`, top first. Call it before `Present`.
    virtual std::vector<Pixel> ReadScreen() = 0;
    virtual void Present() = 0;
};

/// The screen that the game draws on.
class Display {
public:
    virtual ~Display() = default;

    virtual glm::ivec2 Size() const = 0;
    virtual Insets UnsafeInsets() const = 0;
    /// Null for a screen that shows nothing.
    virtual Painter* GetPainter() { return nullptr; }
};

}  // namespace platform
