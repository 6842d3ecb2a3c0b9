// The draw list's bands: lines, trails and outlines.
#include "engine/render/draw_list.hpp"

namespace engine {
namespace {

/// Pieces whose directions have a lower cosine than this end square, since their mitre would be a long spike.
constexpr float SHARPEST_MITRE = -0.3F;
constexpr float MOST_REPEATS = 1024;

/// The way to the left edge where the piece along `own` meets the one along `other`, which may be zero.
Vec2 JointSide(Vec2 own, Vec2 other) {
    // For unit directions, the sum divided by 1 + cosine makes a mitre that keeps both pieces at
    // full width. A right-angle turn gives (1, 1) / 1, a side 1.41 long. A zero `other` leaves
    // `own`, so open ends are square. The limit also keeps the divisor at 0.7 or more.
    const float cosine = Dot(own, other);
    return Perpendicular(cosine < SHARPEST_MITRE ? own : (own + other) / (1 + cosine));
}

}  // namespace

void DrawList::Strip(const Sprite& sprite, const Pose& pose, std::span<const StripPoint> points, float repeatLength) {
    const auto pieces = std::ssize(points) - 1;
    float length = 0;
    for (int i = 0; i < pieces; ++i) length += Distance(points[i].position, points[i + 1].position);
    // Written as a negation so that a NaN length also ends here. An empty span has -1 pieces and a
    // length of 0, so it never reaches `max` or `front` below, which need an element.
    if (!(length > 0 && std::isfinite(length))) return;

    const float widest = std::ranges::max(points, {}, &StripPoint::width).width;
    const Region region = Resolve(sprite, sprite.Size() * (widest / std::max(sprite.Size().y, 1.0F)) * pose.Scale());
    if (!region.texture || PixelsPerUnit(pose) == 0) return;
    const float feather = sprite ? 0 : 1 / PixelsPerUnit(pose);
    // Raising the period caps the repeats: a length of 2048 with a repeat of 1 gets a period of 2.
    const float period = repeatLength > 0 ? std::max(repeatLength, length / MOST_REPEATS) : length;

    const bool isLoop = points.front().position == points.back().position;
    // Beyond an open band's ends the direction is zero. In a loop, piece -1 is the last one, so
    // the seam is mitred like other joints.
    const auto direction = [&](std::ptrdiff_t piece) {
        if (isLoop) piece = (piece + pieces) % pieces;
        return piece < 0 || piece >= pieces ? Vec2() : Normalized(points[piece + 1].position - points[piece].position);
    };

    float start = 0;
    for (int i = 0; i < pieces; ++i) {
        const StripPoint& a = points[i];
        const StripPoint& b = points[i + 1];
        const Vec2 sideA = JointSide(direction(i), direction(i - 1));
        const Vec2 sideB = JointSide(direction(i), direction(i + 1));
        const float end = start + Distance(a.position, b.position) / period;
        // `start` and `end` count repeats, and the piece is cut at whole numbers. From 0.75 to
        // 2.25 it becomes 0.75 to 1, 1 to 2 and 2 to 2.25. Coinciding points give `end == start`
        // and are skipped, which also keeps `ribAt` from dividing by zero.
        for (auto tile = static_cast<int>(start); end > start && static_cast<float>(tile) < end; ++tile) {
            const auto tileStart = static_cast<float>(tile);
            const auto ribAt = [&](float repeats) {
                const float t = (repeats - start) / (end - start);
                return Rib{Lerp(a.position, b.position, t), Lerp(sideA, sideB, t), Lerp(a.width, b.width, t),
                           Lerp(a.color, b.color, t), repeats - tileStart};
            };
            StripPiece(region, pose, ribAt(std::max(tileStart, start)), ribAt(std::min(tileStart + 1, end)), feather);
        }
        start = end;
    }
}

void DrawList::StripPiece(const Region& region, const Pose& pose, const Rib& from, const Rib& to, float feather) {
    const int first = Open(region);
    for (const Rib* rib : {&from, &to}) {
        // The soft edge straddles the nominal one: width 10 and feather 1 are solid to 4.5 and
        // clear at 5.5.
        const float half = std::max(rib->width - feather, 0.0F) / 2;
        // A band that is thinner than its soft edges fades instead of narrowing.
        const Pixel tint = ToPixel(rib->color.WithAlpha(rib->color.a * Progress(rib->width, feather)));
        // `signbit` still tells the edges apart when `half` is 0, since `-half` is then negative
        // zero.
        const auto add = [&](float offset, Pixel color) {
            AddVertex(region, pose.Apply(rib->position + rib->side * offset), {rib->part, std::signbit(offset) ? 0 : 1},
                      color);
        };
        if (feather > 0) add(-half - feather, {});
        add(-half, tint);
        add(half, tint);
        if (feather > 0) add(half + feather, {});
    }
    const int across = feather > 0 ? 4 : 2;
    for (int i = first; i + 1 < first + across; ++i) AddQuad(i, i + across, i + across + 1, i + 1);
}

}  // namespace engine
