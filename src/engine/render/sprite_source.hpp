#pragma once

#include "engine/render/sprite.hpp"

namespace engine {

/// What a `Sprite` stands for.
struct SpriteSource {
    enum class Kind { Svg, Png, Texture };

    /// Throws a `DataError`.
    static SpriteSource Load(std::string_view path);

    /// Not for textures. Nothing when the file turns out to be broken.
    std::optional<Bitmap> Rasterise(glm::ivec2 pixels) const;

    Kind kind = Kind::Texture;
    std::string path;
    std::string name;
    Vec2 size{};
    Vec2 pivot{};
    Border border;
    /// The file, with its palettes applied.
    std::string file;
    std::shared_ptr<Texture> texture;
};

}  // namespace engine
