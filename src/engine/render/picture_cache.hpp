#pragma once

#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/render/atlas_pages.hpp"
#include "engine/render/font.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

/// The pixels of sprites and characters at the sizes at which they are shown. Small ones share atlas pages; large ones
/// have textures of their own, which go when they are no longer used.
class PictureCache {
public:
    enum class Effort {
        /// In a played frame: a sprite that has pixels of any size makes do with them until its size settles.
        Quick,
        /// Every sprite gets pixels of the right size.
        Exact,
        /// As `Exact`, for sprites that are not shown yet; large ones are left until they are.
        Ahead,
    };
    struct Glyph {
        Region region;
        /// Around the pen, in shares of the font size.
        Rect rect;
    };

    /// `screenScale` is the screen pixels per drawing pixel at which most sprites are shown. All pixels are dropped
    /// when the pages overflow, or when it has changed much; in that case this returns true.
    bool BeginFrame(platform::Painter& framePainter, float screenScale);
    void SetEffort(Effort value) { effort = value; }
    /// Drops the large pictures that were last drawn more than `seconds` ago.
    void DropUnused(double seconds);

    /// `scale` is in screen pixels per drawing pixel.
    Region SpriteRegion(const Sprite& sprite, float scale);
    /// Makes sure that a small sprite has pixels of some size.
    void Warm(const Sprite& sprite);
    Region Plain();
    /// `pixelSize` is the font size on the screen, and `outline` a share of it.
    const Glyph& GlyphOf(const Font& font, char32_t character, float pixelSize, float outline);

    int RasterisedThisFrame() const { return rasterised; }
    std::size_t TextureBytes() const;

private:
    struct Raster {
        float scale;
        Region region;
        std::unique_ptr<platform::DisplayTexture> ownTexture;
        std::size_t ownBytes = 0;
        double lastDrawn = 0;
    };
    struct Entry {
        std::vector<Raster> rasters;
        /// The first size that was wanted and lacking in the last frame that had one.
        float missedScale = 0;
        std::uint64_t missedInFrame = 0;
        /// How many frames in a row had one.
        int missedFrames = 0;
    };

    bool HasSettled(Entry& entry, float scale) const;
    Raster* Rasterise(const SpriteSource& source, Entry& entry, float scale);

    platform::Painter* painter = nullptr;
    Effort effort = Effort::Quick;
    float usualScale = 0;
    std::uint64_t frame = 0;
    int rasterised = 0;

    AtlasPages pages;
    Region plain;
    std::unordered_map<const SpriteSource*, Entry> sprites;
    /// Those of `sprites` that hold textures of their own: few, and looked at every frame.
    std::vector<Entry*> withOwnTextures;
    std::map<std::tuple<char32_t, int, float, const void*>, Glyph> glyphs;
};

}  // namespace engine
