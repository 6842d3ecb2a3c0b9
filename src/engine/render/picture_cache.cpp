/*
 * Turns sprites and characters into pixels on demand and hands out the texture regions that hold
 * them. BeginFrame has to come first: it sets the painter that later calls use and may empty the
 * whole cache. Lookups then return what is there or rasterise it. Small pictures share atlas pages
 * that are emptied all at once, while large sprites get textures that DropUnused frees one by one.
 * Sizes are measured against usualScale, which changes only together with a full clearing.
 */
#include "engine/render/picture_cache.hpp"

#include "engine/core/log.hpp"
#include "engine/render/sprite_source.hpp"
#include "engine/scene/time.hpp"

namespace engine {
namespace {

/// Pixels look sharp when stretched or squeezed no further than this.
constexpr float MOST_STRETCH = 1.1F;
// Just over two, since shared sprites come in sizes that double: a raster of 2 serves scales from
// about 0.98 to 2.2 and so overlaps the raster of 1, which serves up to 1.1.
constexpr float MOST_SQUEEZE = 2.05F;
/// How far from the usual scale a sprite is ever rasterised.
constexpr float SCALE_RANGE = 8;
/// A sprite that pulses never settles.
constexpr int MOST_BLURRED_FRAMES = 60;

constexpr int LARGEST_SHARED_SIDE = AtlasPages::PAGE_SIDE / 2;
constexpr int LARGEST_SHARED_AREA = 560 * 560;
constexpr std::size_t MOST_PAGES = 5;
/// Drawn in software, a clipped rectangle vanishes when less than one pixel of its picture is left.
constexpr glm::ivec2 PLAIN_SIZE(64, 64);

/// Characters stand between the screen's pixels, so they are made somewhat finer than those. Their sizes are the
/// powers of the square root of two.
constexpr float GLYPH_FINENESS = 1.2F;
constexpr float SMALLEST_GLYPH = 16;
constexpr float LARGEST_GLYPH = 360;

bool IsSharp(float rasterScale, float scale) {
    return scale <= rasterScale * MOST_STRETCH && rasterScale <= scale * MOST_SQUEEZE;
}

glm::ivec2 PixelsAt(const SpriteSource& source, float scale) {
    return glm::clamp(glm::ivec2(glm::round(source.size * scale)), 1, Bitmap::LARGEST_SIDE);
}

bool IsLarge(glm::ivec2 pixels) {
    return std::max(pixels.x, pixels.y) > LARGEST_SHARED_SIDE || pixels.x * pixels.y > LARGEST_SHARED_AREA;
}

float FinestScale(const SpriteSource& source) {
    return source.kind == SpriteSource::Kind::Png ? 1 : Bitmap::LARGEST_SIDE / std::max(source.size.x, source.size.y);
}

}  // namespace

bool PictureCache::BeginFrame(platform::Painter& framePainter, float screenScale) {
    painter = &framePainter;
    rasterised = 0;
    ++frame;

    // usualScale starts at 0, so the first frame with a positive screen scale counts as resized.
    // Later, going from 1 to 1.05 keeps everything, and going from 1 to 1.2 drops it.
    const bool resized = screenScale > usualScale * MOST_STRETCH || usualScale > screenScale * MOST_STRETCH;
    if (!resized && pages.Count() <= MOST_PAGES) return false;
    usualScale = screenScale;
    sprites.clear();
    // These point into the entries of sprites, so both must be emptied together.
    withOwnTextures.clear();
    glyphs.clear();
    plain = {};
    pages.Clear();
    return resized;
}

void PictureCache::DropUnused(double seconds) {
    const double now = Time::RealNow();
    std::erase_if(withOwnTextures, [&](Entry* entry) {
        std::erase_if(entry->rasters,
                      [&](const Raster& raster) { return raster.ownTexture && now - raster.lastDrawn > seconds; });
        return std::ranges::none_of(entry->rasters, [](const Raster& raster) { return bool(raster.ownTexture); });
    });
}

Region PictureCache::SpriteRegion(const Sprite& sprite, float scale) {
    if (!sprite) return Plain();
    const SpriteSource& source = sprite.Source();
    if (source.texture) return {source.texture->Shown(*painter)};
    if (!std::isfinite(scale)) return {};

    scale = std::min(std::clamp(scale, usualScale / SCALE_RANGE, usualScale * SCALE_RANGE), FinestScale(source));
    Entry& entry = sprites[&source];
    // Zero means sharp. For a wanted scale of 1, rasters of 4 and 0.5 score about 1.95 and 2, so
    // the larger one is squeezed rather than the smaller one stretched.
    const auto misfit = [scale](const Raster& raster) {
        return IsSharp(raster.scale, scale) ? 0 : std::max(raster.scale / scale / MOST_SQUEEZE, scale / raster.scale);
    };
    Raster* best = entry.rasters.empty() ? nullptr : &*std::ranges::min_element(entry.rasters, {}, misfit);
    if (!best || (misfit(*best) > 0 && (effort != Effort::Quick || HasSettled(entry, scale)))) {
        // Rasterise may reallocate the vector that best points into, so its result has to replace
        // the old pointer.
        best = Rasterise(source, entry, scale);
    }
    if (!best) return {};
    best->lastDrawn = Time::RealNow();
    return best->region;
}

void PictureCache::Warm(const Sprite& sprite) {
    if (pages.Count() < MOST_PAGES && sprites[&sprite.Source()].rasters.empty()) SpriteRegion(sprite, usualScale);
}

// Counts the frames in a row that lacked a size, going by the first lack in each. The size has
// settled when two such frames want scales within a thousandth of each other; one that keeps
// changing gets its pixels in the 61st frame.
bool PictureCache::HasSettled(Entry& entry, float scale) const {
    if (entry.missedInFrame == frame) return false;
    entry.missedFrames = entry.missedInFrame + 1 == frame ? entry.missedFrames + 1 : 1;
    const bool isSteady = entry.missedFrames > 1 && std::abs(entry.missedScale / scale - 1) < 1e-3F;
    entry.missedInFrame = frame;
    entry.missedScale = scale;
    return isSteady || entry.missedFrames > MOST_BLURRED_FRAMES;
}

// The small addition to the logarithm moves a scale at the very edge of the allowed stretch to the
// next size up, so that rounding errors do not yield a raster that IsSharp turns down.
PictureCache::Raster* PictureCache::Rasterise(const SpriteSource& source, Entry& entry, float scale) {
    // Small sprites come in a few sizes, each twice the last; large ones are too costly to round up.
    const float doublings = std::ceil(std::log2(scale / usualScale / MOST_STRETCH) + 1e-3F);
    const float rounded = std::min(usualScale * std::exp2(doublings), FinestScale(source));
    // With a usual scale of 1, a 400 by 400 sprite that is no PNG, wanted at 1.2, would round up
    // to 800 by 800, which is large; it is made at 480 by 480 instead.
    Raster raster{.scale = IsLarge(PixelsAt(source, rounded)) ? scale : rounded};
    const glm::ivec2 pixels = PixelsAt(source, raster.scale);
    if (IsLarge(pixels) && effort == Effort::Ahead) return nullptr;

    ++rasterised;
    const std::optional<Bitmap> bitmap = source.Rasterise(pixels);
    if (!bitmap) {
        LogError("The sprite '{}' cannot be drawn", source.path);
    } else if (IsLarge(pixels)) {
        raster.ownTexture = painter->CreateTexture(bitmap->size, platform::TextureUse::Picture);
        raster.ownTexture->Write({{}, bitmap->size}, bitmap->pixels);
        raster.ownBytes = bitmap->pixels.size() * sizeof(Pixel);
        raster.region.texture = raster.ownTexture.get();
        if (std::ranges::find(withOwnTextures, &entry) == withOwnTextures.end()) withOwnTextures.push_back(&entry);
    } else {
        raster.region = pages.Add(*painter, *bitmap);
    }
    // A failed bitmap is kept too, with an empty region, so that the same size is not tried and
    // logged again at every draw.
    return &entry.rasters.emplace_back(std::move(raster));
}

Region PictureCache::Plain() {
    if (!plain.texture) plain = pages.Add(*painter, Bitmap(PLAIN_SIZE, ToPixel(Color::White())));
    return plain;
}

const PictureCache::Glyph& PictureCache::GlyphOf(const Font& font, char32_t character, float pixelSize, float outline) {
    const float wanted = std::clamp(pixelSize * GLYPH_FINENESS, SMALLEST_GLYPH, LARGEST_GLYPH);
    // A font size of 30 wants 36; the next power of the square root of two is about 45.25, so the
    // glyph is made at 45.
    const float size = std::round(std::exp2(std::ceil(2 * std::log2(wanted)) / 2));
    const auto [entry, isNew] = glyphs.try_emplace({character, static_cast<int>(size), outline, font.Id()});
    if (isNew) {
        ++rasterised;
        const GlyphPicture picture = font.Rasterise(character, static_cast<int>(size)).Grown(outline * size);
        const Vec2 extent = picture.bitmap.size;
        entry->second = {pages.Add(*painter, picture.bitmap),
                         {(picture.corner - Vec2(0, extent.y)) / size, (picture.corner + Vec2(extent.x, 0)) / size}};
        // A number that is on the screen is likely to change during play.
        if (effort != Effort::Quick && character >= '0' && character <= '9') {
            // The digit at hand is already in the map, which ends the recursion, and a std::map
            // keeps entry valid while the others are added.
            for (char32_t digit = '0'; digit <= '9'; ++digit) GlyphOf(font, digit, pixelSize, outline);
        }
    }
    return entry->second;
}

std::size_t PictureCache::TextureBytes() const {
    std::size_t bytes = pages.Count() * AtlasPages::PAGE_SIDE * AtlasPages::PAGE_SIDE * sizeof(Pixel);
    for (const Entry* entry : withOwnTextures) {
        for (const Raster& raster : entry->rasters) bytes += raster.ownBytes;
    }
    return bytes;
}

}  // namespace engine
