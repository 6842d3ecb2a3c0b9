/*
 * Turns shapes into vertices, indices and batches, which `Submit` hands to the painter. `Begin`
 * must come first, as it sets the view and the outermost clip. A quad or fan of a sprite is tested
 * against the current clip, gets its region from the picture cache, opens a batch and appends its
 * vertices. Indices count from the batch's first vertex, and batches stay in drawing order so that
 * later shapes cover earlier ones.
 */
#include "engine/render/draw_list.hpp"

#include "engine/render/picture_cache.hpp"

namespace engine {

Rect BoxAround(const Pose& pose, const Rect& rect) {
    const Vec2 size = rect.Size();
    // Adds up what both sides reach along each axis: a square of side 2 turned by 45 degrees gets
    // a box of about 2.83.
    return Rect::Around(pose.Apply(rect.Center()),
                        glm::abs(pose.ApplyToVector({size.x, 0})) + glm::abs(pose.ApplyToVector({0, size.y})));
}

void DrawList::Begin(glm::ivec2 size, const Pose& newView) {
    targetSize = size;
    view = newView;
    pixelsPerUnit = std::abs(view.Scale().y);
    clips.assign(1, {{}, size});
    vertices.clear();
    indices.clear();
    batches.clear();
}

int DrawList::Submit(platform::Painter& painter) const {
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const Batch& batch = batches[i];
        const bool isLast = i + 1 == batches.size();
        const std::size_t vertexEnd = isLast ? vertices.size() : batches[i + 1].firstVertex;
        const std::size_t indexEnd = isLast ? indices.size() : batches[i + 1].firstIndex;
        // Clips are measured from the bottom, the painter's areas from the top.
        const platform::PixelArea clip{{batch.clip.min.x, targetSize.y - int(batch.clip.max.y)}, batch.clip.Size()};
        if (clip.size.x == 0 || clip.size.y == 0) continue;
        painter.Draw(*batch.texture, clip, std::span(vertices).first(vertexEnd).subspan(batch.firstVertex),
                     std::span(indices).first(indexEnd).subspan(batch.firstIndex));
    }
    return static_cast<int>(batches.size());
}

void DrawList::PushClip(const Pose& pose, const Rect& rect) {
    const Rect box = BoxAround(view * pose, rect);
    const Rect outer = clips.back();
    // Clamping keeps a nested clip from growing past the outer one. A box wholly outside
    // collapses: 120 to 150 within 0 to 100 becomes 100 to 100, and `Submit` skips its batches.
    clips.push_back(
        {glm::clamp(glm::round(box.min), outer.min, outer.max), glm::clamp(glm::round(box.max), outer.min, outer.max)});
}

bool DrawList::IsVisible(const Pose& pose, const Rect& rect) const {
    const Rect box = BoxAround(view * pose, rect);
    return box.min.x < box.max.x && box.min.y < box.max.y && box.Overlaps(clips.back());
}

float DrawList::PixelsPerUnit(const Pose& pose) const {
    return pixelsPerUnit * std::max(std::abs(pose.Scale().x), std::abs(pose.Scale().y));
}

Region DrawList::Resolve(const Sprite& sprite, Vec2 size) {
    if (!sprite) return pictures.Plain();
    // A sprite that is stretched far along one axis has no detail that way.
    const Vec2 scale = glm::abs(size) / sprite.Size() * pixelsPerUnit;
    // With scales of 10 and 2 the result is 4, twice the lesser, rather than 10.
    return pictures.SpriteRegion(sprite, std::min(std::max(scale.x, scale.y), 2 * std::min(scale.x, scale.y)));
}

void DrawList::Quad(const Sprite& sprite, const Pose& pose, const Rect& rect, Color color) {
    if (color.a > 0 && IsVisible(pose, rect)) Quad(Resolve(sprite, rect.Size() * pose.Scale()), pose, rect, color);
}

void DrawList::Quad(const Region& region, const Pose& pose, const Rect& rect, Color color) {
    if (!region.texture) return;
    const Pixel tint = ToPixel(color);
    const int first = Open(region);
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        AddVertex(region, pose.Apply(glm::mix(rect.min, rect.max, corner)), corner, tint);
    }
    AddQuad(first, first + 1, first + 2, first + 3);
}

void DrawList::Fan(const Sprite& sprite, const Pose& pose, const Rect& rect, std::span<const Vec2> fan, Color color) {
    if (fan.size() < 3 || color.a <= 0 || !IsVisible(pose, rect)) return;
    const Region region = Resolve(sprite, rect.Size() * pose.Scale());
    if (!region.texture) return;

    const int first = Open(region);
    for (const Vec2 point : fan)
        AddVertex(region, pose.Apply(glm::mix(rect.min, rect.max, point)), point, ToPixel(color));
    // Five points make three triangles: 0 1 2, 0 2 3 and 0 3 4.
    for (int i = 2; i < std::ssize(fan); ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
}

void DrawList::Text(const TextLayout& layout, const Pose& pose, Vec2 corner, Color color) {
    if (color.a <= 0) return;
    const TextStyle& style = layout.Style();
    // The layers show through each other while a text fades, so the dark ones go first.
    const Color fade = Color::White().WithAlpha(color.a * color.a);
    if (style.shadow != Vec2()) {
        GlyphLayer(layout, pose, corner, style.shadow, style.outline, style.shadowColor * fade, false);
    }
    if (style.outline > 0) GlyphLayer(layout, pose, corner, {}, style.outline, style.outlineColor * fade, false);
    // At opacity 0.5 the layers beneath keep only 0.25 of theirs, while this one has the full 0.5.
    GlyphLayer(layout, pose, corner, {}, 0, color, true);
}

void DrawList::GlyphLayer(const TextLayout& layout, const Pose& pose, Vec2 corner, Vec2 shift, float outline,
                          Color color, bool tagged) {
    const float scale = PixelsPerUnit(pose);
    for (const PlacedGlyph& placed : layout.Glyphs()) {
        const Vec2 pen = corner + placed.position + shift * placed.size;
        // A rough box, from one size before the pen to two beyond it, spares looking up characters
        // that are out of sight.
        if (!IsVisible(pose, {pen - placed.size, pen + 2 * placed.size})) continue;
        const auto& glyph = pictures.GlyphOf(layout.GetFont(), placed.character, placed.size * scale, outline);
        // Colours set on single characters apply to the top layer alone, and fade with the text.
        const Color ink = tagged && placed.color ? placed.color->WithAlpha(placed.color->a * color.a) : color;
        Quad(glyph.region, pose, {pen + glyph.rect.min * placed.size, pen + glyph.rect.max * placed.size}, ink);
    }
}

// Asks for the same sizes and outlines as `GlyphLayer` and drops the results. The size depends on
// the view given to `Begin`, so that must already have the scale to draw with.
void DrawList::PrepareText(const TextLayout& layout, const Pose& pose) {
    for (const PlacedGlyph& placed : layout.Glyphs()) {
        for (const float outline : {0.0F, layout.Style().outline}) {
            pictures.GlyphOf(layout.GetFont(), placed.character, placed.size * PixelsPerUnit(pose), outline);
        }
    }
}

int DrawList::Open(const Region& region) {
    // Looks at the last batch alone, as joining an earlier one would change what covers what. Call
    // this before adding the shape's vertices, because the index returned is where the next one
    // will land.
    if (batches.empty() || batches.back().texture != region.texture || batches.back().clip != clips.back()) {
        batches.push_back({region.texture, clips.back(), vertices.size(), indices.size()});
    }
    return static_cast<int>(vertices.size() - batches.back().firstVertex);
}

void DrawList::AddVertex(const Region& region, Vec2 point, Vec2 part, Pixel color) {
    // The view's y runs up, but the vertices count theirs from the top.
    const Vec2 pixel = view.Apply(point);
    vertices.push_back({{pixel.x, float(targetSize.y) - pixel.y},
                        color,
                        glm::mix(region.from, region.to, glm::clamp(part, 0.0F, 1.0F))});
}

void DrawList::AddQuad(int a, int b, int c, int d) {
    // SDL's software renderer knows an upright rectangle only by this diagonal, and garbles very large triangles.
    indices.insert(indices.end(), {a, b, d, b, c, d});
}

}  // namespace engine
