/*
 * Builds convex Box2D shapes from boxes, circles, capsules and paths, and answers bounds, overlap
 * and sweep queries about placed shapes. The public adders work the pose's position, angle and
 * scale into the points themselves, so the finished shapes need no further transform within their
 * body. All of them end in `AddPlacedCircle` or `AddPlacedPath`, which drop what is too far out or
 * too small.
 */
#include "engine/physics/simulation/shapes.hpp"

#include <box2d/b2_distance.h>
#include <glm/common.hpp>

#include "engine/physics/convex_pieces.hpp"

namespace engine {
namespace {

constexpr float SMALLEST_RADIUS = b2_linearSlop;
// A piece of 0.003 by 0.003 has an area of 9e-6 and is dropped, while its larger neighbours stay.
constexpr float SMALLEST_AREA = 1e-5F;

// Filled in by hand: Box2D's own `Set` aborts on slivers.
b2PolygonShape MakePolygon(const Outline& corners) {
    // Needs a convex piece that fits the fixed vertex array and has a real area, because
    // `ComputeMass` divides by it to find the centre.
    b2PolygonShape polygon;
    polygon.m_count = static_cast<int>(corners.size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        polygon.m_vertices[i] = ToNative(corners[i]);
        polygon.m_normals[i] = ToNative(-Perpendicular(Normalized(corners[(i + 1) % corners.size()] - corners[i])));
    }
    b2MassData mass{};
    polygon.ComputeMass(&mass, 1);
    polygon.m_centroid = mass.center;
    return polygon;
}

}  // namespace

void ShapeList::AddBox(const Rect& box) {
    AddPath(std::array{box.min, Vec2(box.max.x, box.min.y), box.max, Vec2(box.min.x, box.max.y)});
}

void ShapeList::AddCircle(float radius) {
    // A circle cannot become an ellipse, so the larger scale wins: radius 0.5 under a scale of (2,
    // -3) gives 1.5.
    AddPlacedCircle(pose.Position(), radius * std::max(std::abs(pose.Scale().x), std::abs(pose.Scale().y)));
}

void ShapeList::AddCapsule(Vec2 size) {
    const Vec2 half{std::abs(size.x * pose.Scale().x) / 2, std::abs(size.y * pose.Scale().y) / 2};
    // The size includes the round ends. Unscaled, (1, 3) gives radius 0.5, an upright axis and end
    // circles 1 away from the centre on either side; equal sides leave a single circle.
    const float radius = std::min(half.x, half.y);
    const Vec2 axis = Direction(pose.Angle() + (half.y > half.x ? 90.0F : 0.0F));
    const Vec2 along = axis * (std::max(half.x, half.y) - radius);
    // Box2D puts a skin around polygons; without it the middle would stand proud of the ends.
    const Vec2 across = Perpendicular(axis) * std::max(radius - b2_polygonRadius, 0.0F);

    const Vec2 first = pose.Position() - along;
    const Vec2 second = pose.Position() + along;
    AddPlacedCircle(first, radius);
    if (first == second) return;
    AddPlacedCircle(second, radius);
    AddPlacedPath({first - across, second - across, second + across, first + across});
}

void ShapeList::AddPath(std::span<const Vec2> path) {
    Outline placed;
    for (const Vec2 point : path) placed.push_back(pose.Apply(point));
    AddPlacedPath(std::move(placed));
}

void ShapeList::AddPlacedCircle(Vec2 center, float radius) {
    // Written so that a radius or centre that is not a number fails the reach test too.
    if (!IsWithinReach(center) || !IsWithinReach(Vec2(radius)) || radius < SMALLEST_RADIUS) return;
    b2CircleShape circle;
    circle.m_p = ToNative(center);
    circle.m_radius = radius;
    shapes.emplace_back(circle);
}

void ShapeList::AddPlacedPath(Outline path) {
    // One point out of reach drops the whole path, before it is split into pieces.
    if (!std::ranges::all_of(path, IsWithinReach)) return;
    for (const Outline& piece : ConvexPieces(std::move(path), b2_maxPolygonVertices)) {
        if (SignedArea(piece) >= SMALLEST_AREA) shapes.emplace_back(MakePolygon(piece));
    }
}

Rect ShapeList::Bounds() const {
    std::optional<Rect> bounds;
    ForEach([&](const b2Shape& shape) {
        const b2AABB box = PlacedShape(shape, {{0, 0}, b2Rot(0)}).Bounds();
        // Box2D's box around a polygon includes its skin, which is taken off again here. A
        // circle's radius is its real size and stays.
        const float skin = shape.GetType() == b2Shape::e_polygon ? shape.m_radius : 0;
        const Rect part{FromNative(box.lowerBound) + skin, FromNative(box.upperBound) - skin};
        bounds = bounds ? Rect{glm::min(bounds->min, part.min), glm::max(bounds->max, part.max)} : part;
    });
    return bounds.value_or(Rect{pose.Position(), pose.Position()});
}

b2AABB PlacedShape::Bounds(Vec2 travel) const {
    b2AABB box{};
    shape.ComputeAABB(&box, transform, 0);
    // Joins the boxes at both ends of the way: one from 0 to 1 that travels by 3 covers 0 to 4.
    box.Combine({box.lowerBound + ToNative(travel), box.upperBound + ToNative(travel)});
    return box;
}

bool PlacedShape::Overlaps(const PlacedShape& other) const {
    return b2TestOverlap(&shape, 0, &other.shape, 0, transform, other.transform);
}

std::optional<Impact> Sweep(PlacedShape mover, Vec2 travel, const PlacedShape& obstacle) {
    constexpr float CLOSE_ENOUGH = 1e-4F;
    constexpr int MOST_ADVANCES = 24;

    b2DistanceInput input;
    input.proxyA.Set(&mover.shape, 0);
    input.proxyB.Set(&obstacle.shape, 0);
    input.transformA = mover.transform;
    input.transformB = obstacle.transform;
    // Distances are measured between the cores, and the radii come off in `gap`, so the nearest
    // points still give a direction when the skins touch.
    input.useRadii = false;
    b2SimplexCache cache{};

    // Two convex shapes cannot meet before the gap along their nearest points is closed, so advance by that much.
    float fraction = 0;
    for (int advance = 0; advance < MOST_ADVANCES && fraction <= 1; ++advance) {
        input.transformA.p = mover.transform.p + ToNative(travel * fraction);
        b2DistanceOutput nearest{};
        b2Distance(&nearest, &cache, &input);

        // A circle of radius 0.5 that travels 10 towards an equal one 5 away has a gap of 4, so it
        // advances to fraction 0.4, finds the gap closed and reports the impact there.
        const float gap = nearest.distance - mover.shape.m_radius - obstacle.shape.m_radius;
        const Vec2 normal = Normalized(FromNative(nearest.pointA - nearest.pointB));
        const Vec2 point = FromNative(nearest.pointB) + normal * obstacle.shape.m_radius;
        if (gap <= 0 && advance == 0) return Impact{0, point, -Normalized(travel)};

        const float closing = -Dot(travel, normal);
        if (gap <= 0 || (gap <= CLOSE_ENOUGH && closing > 0)) return Impact{fraction, point, normal};
        // The gap does not shrink along the normal, and convex shapes that part or slide in this
        // way never meet.
        if (closing <= 0) break;
        fraction += gap / closing;
    }
    return std::nullopt;
}

}  // namespace engine
