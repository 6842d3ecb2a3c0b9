#pragma once

#include <memory>

#include "engine/render/bitmap.hpp"
#include "engine/scene/value.hpp"

namespace engine {

/// The picture of one character: white, on a transparent ground.
struct GlyphPicture {
    /// Thicker by `radius` pixels on every side, with round corners and an empty rim.
    GlyphPicture Grown(float radius) const;

    Bitmap bitmap;
    /// From the pen on the baseline to the bitmap's top left, y up.
    Vec2 corner{};
};

/// A cheap handle to a typeface. In a template: `Fonts/Heading` or `Fonts/Body`. Its measures are shares of the font
/// size, and do not depend on the screen.
class Font {
public:
    /// Throws a `DataError`.
    static Font Load(std::string_view path);
    static Font Heading() { return Load("Fonts/Heading"); }
    static Font Body() { return Load("Fonts/Body"); }

    bool operator==(const Font&) const = default;
    explicit operator bool() const { return face != nullptr; }

    float CapHeight() const;
    float Advance(char32_t character) const;
    float Kerning(char32_t left, char32_t right) const;
    GlyphPicture Rasterise(char32_t character, int pixelSize) const;
    /// Tells the typefaces of a run apart.
    const void* Id() const { return face.get(); }

private:
    class Face;

    std::shared_ptr<const Face> face;
};

void Read(const Value& value, Font& font);

}  // namespace engine
