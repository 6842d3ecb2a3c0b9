/*
 * Draws a filled or open curve by turning its points into an outline, the outline into trapezoids,
 * and those into one fan for each repeat of the fill. The outline and the patches are kept in
 * mutable members between frames, and SetPoints drops both. Draw calls Outline before anything
 * else, because the patches and the edge strip are both made from its result.
 */
#include "engine/render/spline_shape.hpp"

namespace engine {
namespace {

constexpr int CORNER_PIECES = 6;

/// The part of a convex polygon where `side * (point[axis] - limit)` is not negative.
std::vector<Vec2> Cut(const std::vector<Vec2>& polygon, int axis, float limit, float side) {
    // Walks the edges once, keeping corners on the wanted side and adding a point where an edge
    // passes the limit. A corner exactly on the limit has depth 0, so it is kept once and adds no
    // crossing.
    std::vector<Vec2> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        const float depthA = side * (a[axis] - limit);
        const float depthB = side * (b[axis] - limit);
        if (depthA >= 0) kept.push_back(a);
        // From x = 0 to x = 4 with limit 1 and side 1, the depths are -1 and 3, so the share is -1
        // / -4 = 0.25 and the new point lies at x = 1.
        if (depthA * depthB < 0) kept.push_back(Lerp(a, b, depthA / (depthA - depthB)));
    }
    return kept;
}

/// The inside of any outline, as the trapezoids between the heights of its points.
std::vector<std::vector<Vec2>> Trapezoids(const std::vector<Vec2>& outline) {
    std::vector<float> heights;
    heights.reserve(outline.size());
    for (const Vec2 point : outline) heights.push_back(point.y);
    std::ranges::sort(heights);

    std::vector<std::vector<Vec2>> pieces;
    for (std::size_t level = 1; level < heights.size(); ++level) {
        const float low = heights[level - 1];
        const float high = heights[level];
        // Points of equal height make a slab without height. Skipping it also means that a level
        // edge never spans a slab, so xAt does not divide by zero.
        if (low == high) continue;

        // Where each edge that spans this slab meets its bottom and its top.
        std::vector<Vec2> crossings;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec2 a = outline[i];
            const Vec2 b = outline[(i + 1) % outline.size()];
            const auto xAt = [&](float y) { return Lerp(a.x, b.x, (y - a.y) / (b.y - a.y)); };
            if (std::min(a.y, b.y) <= low && std::max(a.y, b.y) >= high) crossings.emplace_back(xAt(low), xAt(high));
        }
        // The sum is twice the x at half the slab's height, which orders even edges that meet at
        // the top or the bottom.
        std::ranges::sort(crossings, {}, [](Vec2 crossing) { return crossing[0] + crossing[1]; });
        // Going from left to right, the inside lies between the first and second edge, the third
        // and fourth, and so on. CutPatches relies on the corner order used here: bottom left,
        // bottom right, top right, top left.
        for (std::size_t i = 1; i < crossings.size(); i += 2) {
            const Vec2 left = crossings[i - 1];
            const Vec2 right = crossings[i];
            pieces.push_back({{left[0], low}, {right[0], low}, {right[1], high}, {left[1], high}});
        }
    }
    return pieces;
}

/// A sprite's border in world units: `min` at the left and the bottom, `max` at the right and the top.
Rect MarginsOf(const Sprite& sprite) {
    const Border border = sprite ? sprite.GetBorder() : Border();
    return {Vec2(border.left, border.bottom) / PIXELS_PER_UNIT, Vec2(border.right, border.top) / PIXELS_PER_UNIT};
}

}  // namespace

void ShapeProfile::Describe(Schema<ShapeProfile>& schema) {
    schema.Field("fill", &ShapeProfile::fill)
        .Field("fillColor", &ShapeProfile::fillColor)
        .Field("edge", &ShapeProfile::edge)
        .Field("edgeColor", &ShapeProfile::edgeColor)
        .Field("edgeWidth", &ShapeProfile::edgeWidth);
}

void SplineShape::Describe(Schema<SplineShape>& schema) {
    schema.Extends<Renderer>()
        .Field("profile", &SplineShape::profile)
        .Field("points", &SplineShape::points)
        .Field("closed", &SplineShape::closed)
        .Field("rounding", &SplineShape::rounding);
}

// Both caches depend on the points: the empty outline is rebuilt by the next Outline, and the
// reset tile size makes Draw cut the patches again.
void SplineShape::SetPoints(std::vector<Vec2> value) {
    points = std::move(value);
    outline.clear();
    patchedTileSize.reset();
}

const std::vector<Vec2>& SplineShape::Outline() const {
    if (!outline.empty()) return outline;
    const auto add = [&](Vec2 point) {
        // Drops a point that has no usable direction from the one before it, as when two curves
        // meet in the middle of an edge.
        if (outline.empty() || Normalized(point - outline.back()) != Vec2()) outline.push_back(point);
    };
    const std::size_t count = points.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 corner = points[i];
        // The ends of an open line have a neighbour on one side only, so they stay sharp.
        if (rounding <= 0 || (!closed && (i == 0 || i + 1 == count))) {
            add(corner);
            continue;
        }
        // A curve starts at most halfway to the neighbour, so two curves on one edge cannot
        // overlap: on an edge of length 10, a rounding of 8 is held to 5. Adding count before the
        // subtraction keeps the unsigned index from wrapping at i = 0.
        const Vec2 from = MoveTowards(corner, (corner + points[(i + count - 1) % count]) / 2.0F, rounding);
        const Vec2 to = MoveTowards(corner, (corner + points[(i + 1) % count]) / 2.0F, rounding);
        for (int piece = 0; piece <= CORNER_PIECES; ++piece) {
            const float t = static_cast<float>(piece) / CORNER_PIECES;
            // A quadratic curve that starts at `from`, ends at `to` and is pulled towards the
            // corner.
            add(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
        }
    }
    if (closed && outline.size() > 1 && Normalized(outline.front() - outline.back()) == Vec2()) outline.pop_back();
    return outline;
}

void SplineShape::CutPatches(Vec2 tileSize) const {
    patchedTileSize = tileSize;
    patches.clear();
    const Rect margins = MarginsOf(profile->fill);
    for (const std::vector<Vec2>& piece : Trapezoids(Outline())) {
        const glm::ivec2 first = glm::floor(glm::min(piece[0], piece[3]) / tileSize);
        const glm::ivec2 end = glm::ceil(glm::max(piece[1], piece[2]) / tileSize);
        for (int y = first.y; y < end.y; ++y) {
            for (int x = first.x; x < end.x; ++x) {
                Patch patch{{Vec2(x, y) * tileSize, Vec2(x + 1, y + 1) * tileSize}, piece};
                for (const int axis : {0, 1}) {
                    // The fan must be cut to the bare cell before the tile grows by its border, or
                    // neighbouring patches would overlap.
                    patch.fan = Cut(Cut(patch.fan, axis, patch.tile.min[axis], 1), axis, patch.tile.max[axis], -1);
                }
                patch.tile = {patch.tile.min - margins.min, patch.tile.max + margins.max};
                // Fan points become shares of the widened tile. For a sprite 1 unit wide with
                // borders of 0.1, cells are 0.8 wide, and a point on a cell's left side ends up at
                // 0.1.
                for (Vec2& point : patch.fan) point = (point - patch.tile.min) / patch.tile.Size();
                patches.push_back(std::move(patch));
            }
        }
    }
}

void SplineShape::Draw(DrawList& list) const {
    if (!profile || Outline().empty()) return;
    const Pose pose = Object().DrawnPose();

    if (closed) {
        constexpr Vec2 PLAIN_TILE(64, 64);
        const Rect margins = MarginsOf(profile->fill);
        const Vec2 tileSize = profile->fill ? profile->fill.Bounds().Size() - margins.min - margins.max : PLAIN_TILE;
        // Holds after SetPoints too, since an empty optional differs from every size.
        if (patchedTileSize != tileSize) CutPatches(tileSize);
        for (const Patch& patch : patches)
            list.Fan(profile->fill, pose, patch.tile, patch.fan, profile->fillColor * Tint());
    }
    if (profile->edgeWidth > 0) {
        band.clear();
        for (const Vec2 point : outline) band.push_back({point, profile->edgeWidth, profile->edgeColor * Tint()});
        // The strip does not close itself, so the first point is repeated at the end.
        if (closed) band.push_back(band.front());
        const Vec2 edgeSize = profile->edge.Size();
        // One repeat keeps the edge picture's proportions: a picture of 200 by 50 at width 0.5
        // repeats every 2 units. Without a picture the size is zero, and the test avoids dividing
        // by it.
        list.Strip(profile->edge, pose, band, profile->edge ? profile->edgeWidth * edgeSize.x / edgeSize.y : 0);
    }
}

}  // namespace engine
