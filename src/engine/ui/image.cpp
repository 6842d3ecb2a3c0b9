/*
 * Draws sprites and textures into their rectangles. `UiImage::Draw` chooses between the whole
 * image, a fan for round fills and a clipped image for straight ones, while `Area` and `Shown`
 * settle where it goes and which sprite is used. `UiRawImage` draws a window onto a texture or a
 * camera's target.
 */
#include "engine/ui/image.hpp"

#include "engine/render/draw_list.hpp"

namespace engine {
namespace {

/// The part of a unit square that a hand sweeps from the top: its centre, the start, the corners passed, the end.
class Sweep {
public:
    // `share` must lie between 0 and 1, which `UiImage::Draw` ensures; beyond a full turn the
    // points could outgrow the array.
    Sweep(float share, bool clockwise) {
        constexpr float FIRST_CORNER = 45;
        constexpr float QUARTER = 90;
        const float end = share * 360;
        const float way = clockwise ? -1 : 1;
        const auto add = [&](float degrees) {
            const Vec2 hand = Direction(QUARTER + way * degrees);
            // Dividing by the longer component stretches the hand to the square's edge: at 45
            // degrees clockwise it ends in the corner (1, 1).
            points.at(count++) = CENTRE + CENTRE * hand / std::max(std::abs(hand.x), std::abs(hand.y));
        };
        add(0);
        // A quarter sweep ends at 90 and passes one corner, at 45. The strict comparison keeps an
        // end that falls exactly on a corner from being added twice.
        for (float corner = FIRST_CORNER; corner < end; corner += QUARTER) add(corner);
        add(end);
    }

    // Views the array inside this object, so it must not outlive the `Sweep`.
    std::span<const Vec2> Fan() const { return {points.data(), count}; }

private:
    static constexpr Vec2 CENTRE{0.5F, 0.5F};

    // Room for the longest sweep: the centre, the start, four corners and the end.
    std::array<Vec2, 7> points{CENTRE};
    std::size_t count = 1;
};

Rect FilledPart(Rect area, ImageFill fill, float share) {
    // An area 200 wide at a share of 0.25 misses 150; `Right` takes that off its right side and
    // keeps the left 50.
    const Vec2 missing = area.Size() * (1 - share);
    if (fill == ImageFill::Right) area.max.x -= missing.x;
    if (fill == ImageFill::Left) area.min.x += missing.x;
    if (fill == ImageFill::Up) area.max.y -= missing.y;
    if (fill == ImageFill::Down) area.min.y += missing.y;
    return area;
}

}  // namespace

void UiImage::Describe(Schema<UiImage>& schema) {
    schema.Extends<UiGraphic>()
        .Field("sprite", &UiImage::sprite)
        .Field("mode", &UiImage::mode)
        .Field("pixelSize", &UiImage::pixelSize)
        .Field("fill", &UiImage::fill)
        .Field("fillAmount", &UiImage::fillAmount)
        .Require([](const UiImage& image) { return image.pixelSize > 0; }, "pixelSize must be above zero");
}

void UiImage::SetNativeSize() {
    // Measures `sprite` even while an override is shown, and leaves the size alone when there is
    // none.
    if (sprite) GetRect().SetSize(sprite.Size());
}

void UiImage::SetSpriteAtNativeSize(Sprite picture) {
    sprite = std::move(picture);
    SetNativeSize();
}

std::optional<Vec2> UiImage::NativeSize() const {
    return sprite ? std::optional(sprite.Size()) : std::nullopt;
}

void UiImage::Draw(DrawList& list, const Pose& pose, Color tint) const {
    if (fill == ImageFill::None || fillAmount >= 1) return DrawWhole(list, pose, tint);
    // Written as a negation so that a NaN amount draws nothing as well.
    if (!(fillAmount > 0)) return;

    if (fill == ImageFill::Clockwise || fill == ImageFill::CounterClockwise) {
        list.Fan(Shown(), pose, Area(), Sweep(fillAmount, fill == ImageFill::Clockwise).Fan(), tint);
    } else {
        // Clipping, rather than shrinking the area, keeps the picture from being squashed as it
        // fills.
        list.PushClip(pose, FilledPart(Area(), fill, fillAmount));
        DrawWhole(list, pose, tint);
        list.PopClip();
    }
}

Rect UiImage::Area() const {
    const Rect& room = GetRect().LocalRect();
    if (mode != ImageMode::KeepAspect || !Shown()) return room;
    const Vec2 ratio = room.Size() / Shown().Size();
    // The smaller ratio makes both sides fit: a 100 x 100 sprite in a room of 300 x 200 has ratios
    // 3 and 2, and becomes 200 x 200.
    return Rect::Around(room.Center(), Shown().Size() * std::min(ratio.x, ratio.y));
}

void UiImage::DrawWhole(DrawList& list, const Pose& pose, Color tint) const {
    if (Shown() && mode == ImageMode::Tiled) return list.Tiled(Shown(), pose, Area(), tint, pixelSize);
    // An empty border sends sprites without one, other modes and plain colour to the single quad
    // below.
    const Border border = Shown() && mode == ImageMode::Sliced ? Shown().GetBorder() : Border{};
    if (border.left + border.top + border.right + border.bottom > 0) {
        list.Sliced(Shown(), pose, Area(), tint, pixelSize);
    } else {
        list.Quad(Shown(), pose, Area(), tint);
    }
}

void UiRawImage::Describe(Schema<UiRawImage>& schema) {
    schema.Extends<UiGraphic>()
        .Field("texture", &UiRawImage::texture)
        .Field("camera", &UiRawImage::camera)
        .Field("uvRect", &UiRawImage::uvRect)
        .Field("tileSize", &UiRawImage::tileSize);
}

void UiRawImage::Draw(DrawList& list, const Pose& pose, Color tint) const {
    const Sprite& picture = Shown();
    if (!picture) return;
    const Rect& area = GetRect().LocalRect();
    // With `tileSize` 100, an area 300 wide spans 3 in texture coordinates and so shows three
    // repeats.
    list.Window(picture, pose, area, tileSize > 0 ? Rect{uvRect.min, uvRect.min + area.Size() / tileSize} : uvRect,
                tint);
}

const Sprite& UiRawImage::Shown() const {
    if (!camera) return texture;
    const std::shared_ptr<Texture>& target = camera->Target();
    // Builds a new sprite only when the camera's target has changed, not on each draw. A camera
    // without a target from the start leaves the view empty.
    if (std::exchange(cameraTarget, target.get()) != target.get()) cameraView = Sprite(target);
    return cameraView;
}

}  // namespace engine
