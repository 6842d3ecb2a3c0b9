#pragma once

#include <memory>
#include <span>

#include "engine/core/callback.hpp"
#include "engine/render/bitmap.hpp"

namespace engine {

/// A picture that is made while the game runs: a download, a video frame or a camera's view. `Sprite(texture)` shows
/// it.
class Texture {
public:
    /// Transparent until it is written or a camera draws into it.
    static std::shared_ptr<Texture> Create(glm::ivec2 size);
    /// The most that a view shows of a picture from outside the game: a phone's screen, either way up.
    static constexpr glm::ivec2 LARGEST_SHOWN{1080, 1920};

    /// Null unless `file` holds a PNG or JPEG picture with no side above `Bitmap::LARGEST_SIDE`.
    static std::shared_ptr<Texture> Decode(std::string_view file);
    /// Decodes away from the game's loop, since a large picture takes longer than a frame; the texture reaches
    /// `done` in a later frame. A picture that does not fit into `largest` is refused by the size that the file
    /// states, before any of it is decoded, and gives null, as does a file that is no PNG or JPEG.
    static void DecodeLater(std::string file, glm::ivec2 largest, Callback<std::shared_ptr<Texture>> done);

    explicit Texture(glm::ivec2 size);

    glm::ivec2 Size() const { return size; }
    /// Replaces the picture with `Size()` opaque pixels of four bytes (red, green, blue, 255), top row first.
    void Write(std::span<const std::uint8_t> rgba);

    /// The display's copy, brought up to date; null while there is nothing to show.
    platform::DisplayTexture* Shown(platform::Painter& painter);
    /// The display's copy as something to draw into, with that many pixels.
    platform::DisplayTexture& AsTarget(platform::Painter& painter, glm::ivec2 pixels);

    /// A sprite that is made of it takes this name.
    std::string name;
    /// Switches smoothing off; set it before the picture is first shown.
    bool pointFiltered = false;

private:
    static std::shared_ptr<Texture> FromBitmap(std::optional<Bitmap> bitmap);

    glm::ivec2 size;
    Bitmap content;
    bool changed = false;
    std::unique_ptr<platform::DisplayTexture> copy;
    /// Zero unless `copy` is a target.
    glm::ivec2 targetSize{};
};

}  // namespace engine
