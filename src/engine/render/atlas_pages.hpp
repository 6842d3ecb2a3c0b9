#pragma once

#include "engine/render/bitmap.hpp"

namespace engine {

/// A picture's place in a texture.
struct Region {
    /// Null when there is nothing to show.
    platform::DisplayTexture* texture = nullptr;
    /// The texture coordinates of the picture's bottom left and top right.
    Vec2 from{0, 1};
    Vec2 to{1, 0};
};

/// Packs small pictures into a few large textures, so that they can be drawn in one call.
class AtlasPages {
public:
    static constexpr int PAGE_SIDE = 2048;

    /// No side of `bitmap` may be longer than half a page.
    Region Add(platform::Painter& painter, const Bitmap& bitmap);
    std::size_t Count() const { return pages.size(); }
    void Clear();

private:
    /// A row of pictures of about one height.
    struct Shelf {
        platform::DisplayTexture* page;
        glm::ivec2 next;
        int height;
    };

    Shelf& ShelfFor(platform::Painter& painter, glm::ivec2 size);

    std::vector<std::unique_ptr<platform::DisplayTexture>> pages;
    std::vector<Shelf> shelves;
    int heightUsed = 0;
};

}  // namespace engine
