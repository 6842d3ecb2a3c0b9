/*
 * Draws one sprite on its object, choosing between a scrolling window, a sliced or tiled grid and
 * a plain quad. All four use the same local rectangle, which is placed so that the sprite's pivot
 * falls on the object's origin.
 */
#include "engine/render/sprite_renderer.hpp"

#include "engine/render/draw_list.hpp"

namespace engine {

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
    schema.Extends<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("drawMode", &SpriteRenderer::drawMode)
        .Field("size", &SpriteRenderer::size);
}

Rect SpriteRenderer::LocalBounds() const {
    // The pivot as a share of the sprite, so it stays in place when `size` stretches it. With a
    // size of 2 by 1 and a central pivot, the rectangle runs from (-1, -0.5) to (1, 0.5).
    const Vec2 pivot = sprite ? sprite.Pivot() / sprite.Size() : Vec2(0.5F);
    return {-pivot * Size(), (1.0F - pivot) * Size()};
}

Rect SpriteRenderer::Bounds() const {
    return BoxAround(Object().WorldPose(), LocalBounds());
}

// The part of the endlessly repeated sprite to show, measured in repeats. Needs a sprite that is
// not empty, which Draw has checked.
Rect SpriteRenderer::ScrolledWindow(const Material& look) const {
    double clock = Time::Now() + look.GetFloat(Material::TIME_OFFSET);
    // Makes the clock advance in steps: at a flicker of 4, a clock of 1.3 becomes 1.25.
    if (look.flicker > 0) clock = std::floor(clock * look.flicker) / look.flicker;
    // Whole repeats look alike, so only the fraction is kept, which stops the numbers growing with
    // the time played.
    const Vec2 start(-std::fmod(clock * look.scroll.x, 1), -std::fmod(clock * look.scroll.y, 1));
    return {start, start + Vec2(look.GetFloat(Material::SCALE, Size().x) / sprite.Bounds().Size().x, 1)};
}

GridMemo& SpriteRenderer::Memo() const {
    if (!memo) memo = std::make_shared<GridMemo>();
    return *memo;
}

void SpriteRenderer::Draw(DrawList& list) const {
    if (!sprite) return;
    const Pose pose = Object().DrawnPose();
    const Rect rect = LocalBounds();
    // Scrolling takes precedence over the draw mode.
    if (const Material* look = SharedMaterial().get(); look && look->scroll != Vec2()) {
        list.Window(sprite, pose, rect, ScrolledWindow(*look), Tint());
    } else if (drawMode == DrawMode::Sliced) {
        list.Sliced(sprite, pose, rect, Tint(), 1 / PIXELS_PER_UNIT, &Memo());
    } else if (drawMode == DrawMode::Tiled) {
        list.Tiled(sprite, pose, rect, Tint(), 1 / PIXELS_PER_UNIT, &Memo());
    } else {
        list.Quad(sprite, pose, rect, Tint());
    }
}

void SpriteRenderer::Prepare(DrawList& list) const {
    // Sliced and tiled sprites show their parts at the sprite's own scale, so their picture is
    // asked for at that size and not at the stretched one.
    list.Resolve(sprite,
                 (drawMode == DrawMode::Simple ? Size() : sprite.Bounds().Size()) * Object().WorldPose().Scale());
}

}  // namespace engine
