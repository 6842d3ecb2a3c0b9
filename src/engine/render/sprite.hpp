#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.hpp"
#include "engine/scene/value.hpp"

namespace engine {

struct SpriteSource;

/// How many of a drawing's pixels make one world unit. On a canvas, one pixel is one unit.
inline constexpr float PIXELS_PER_UNIT = 100;

/// The rim of a sprite that keeps its size when the sprite is sliced or tiled, in the drawing's pixels.
struct Border {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// A cheap handle to a picture; empty by default. In a template: the resource path of an SVG or PNG file, followed by
/// any palettes, as in "Sprites/UI/Button@Yellow".
class Sprite {
public:
    Sprite() = default;
    /// Shows `texture`; empty when that is null.
    explicit Sprite(std::shared_ptr<Texture> texture);

    /// Throws a `DataError` when the file or a palette is missing or broken.
    static Sprite Load(std::string_view path);
    /// Whether the file is there; palettes are not looked at.
    static bool Exists(std::string_view path);

    explicit operator bool() const { return source != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// As given to `Load`.
    const std::string& Path() const;
    /// The file's name without folder or palettes: "Button".
    std::string_view Name() const;
    /// In the drawing's pixels; zero when empty.
    Vec2 Size() const;
    /// In the drawing's pixels from its bottom left.
    Vec2 Pivot() const;
    Border GetBorder() const;
    /// In world units around the pivot.
    Rect Bounds() const { return {-Pivot() / PIXELS_PER_UNIT, (Size() - Pivot()) / PIXELS_PER_UNIT}; }

    const SpriteSource& Source() const;

private:
    std::shared_ptr<const SpriteSource> source;
};

void Read(const Value& value, Sprite& sprite);

/// A set of sprites that are found by name: the drawings of a folder, all with the same palettes. In a template:
/// "Sprites/Enemies/Standard@World2", or a list of such folders, of which the first that has a name supplies it.
class SpriteAtlas {
public:
    explicit operator bool() const { return !paths.empty(); }

    /// Empty when the set has no sprite of that name.
    Sprite GetSprite(std::string_view name) const;
    /// Loads them all, so that they are ready before they are first shown.
    std::vector<Sprite> GetSprites() const;

    friend void Read(const Value& value, SpriteAtlas& atlas);

private:
    std::map<std::string, std::string, std::less<>> paths;
};

}  // namespace engine
