/*
 * Copies each small picture, with a one-pixel rim, onto a shelf of a large square texture and
 * returns the texture coordinates of the picture without its rim. Shelves fill from left to right,
 * and new ones stack up on the newest page.
 */
#include "engine/render/atlas_pages.hpp"

namespace engine {
namespace {

/// Shelves come in heights that are multiples of this.
constexpr int SHELF_STEP = 8;

/// Smoothing reads one pixel beyond a picture, so its outermost pixels are repeated there.
Bitmap WithRim(const Bitmap& bitmap) {
    Bitmap padded(bitmap.size + 2);
    for (int y = 0; y < padded.size.y; ++y) {
        for (int x = 0; x < padded.size.x; ++x) {
            padded.At(x, y) =
                bitmap.At(std::clamp(x - 1, 0, bitmap.size.x - 1), std::clamp(y - 1, 0, bitmap.size.y - 1));
        }
    }
    return padded;
}

}  // namespace

Region AtlasPages::Add(platform::Painter& painter, const Bitmap& bitmap) {
    if (bitmap.pixels.empty()) return {};
    const Bitmap padded = WithRim(bitmap);
    Shelf& shelf = ShelfFor(painter, padded.size);
    shelf.page->Write({shelf.next, padded.size}, padded.pixels);

    // Skips the rim. Rows run from the top, so the bottom left has the larger y: in pixels, 30 by
    // 20 at (0, 0) goes from (1, 21) to (31, 1).
    const Vec2 corner = Vec2(shelf.next + 1) / float(PAGE_SIDE);
    const Vec2 size = Vec2(bitmap.size) / float(PAGE_SIDE);
    shelf.next.x += padded.size.x;
    return {shelf.page, {corner.x, corner.y + size.y}, {corner.x + size.x, corner.y}};
}

AtlasPages::Shelf& AtlasPages::ShelfFor(platform::Painter& painter, glm::ivec2 size) {
    const int height = (size.y + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    for (Shelf& shelf : shelves) {
        // A height of 21 rounds up to 24 and accepts shelves of 24 to 32.
        const bool suits = shelf.height >= height && shelf.height <= height + height / 3;
        if (suits && shelf.next.x + size.x <= PAGE_SIDE) return shelf;
    }
    if (pages.empty() || heightUsed + height > PAGE_SIDE) {
        pages.push_back(painter.CreateTexture(glm::ivec2(PAGE_SIDE), platform::TextureUse::Picture));
        heightUsed = 0;
    }
    shelves.push_back({pages.back().get(), {0, heightUsed}, height});
    heightUsed += height;
    return shelves.back();
}

// Regions handed out earlier lose their textures. `heightUsed` may stay, as the next page resets
// it.
void AtlasPages::Clear() {
    shelves.clear();
    pages.clear();
}

}  // namespace engine
