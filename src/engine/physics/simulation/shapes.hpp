#pragma once

#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "engine/physics/simulation/native.hpp"

namespace engine {

/// Turns a collider's measures into Box2D shapes under a pose. What Box2D could not handle is left out.
class ShapeList {
public:
    explicit ShapeList(const Pose& pose) : pose(pose) {}

    void AddBox(const Rect& box);
    void AddCircle(float radius);
    void AddCapsule(Vec2 size);
    void AddPath(std::span<const Vec2> path);

    bool IsEmpty() const { return shapes.empty(); }
    Rect Bounds() const;

    template <class Visit>
    void ForEach(Visit visit) const {
        for (const auto& shape : shapes) std::visit(visit, shape);
    }

private:
    void AddPlacedCircle(Vec2 center, float radius);
    void AddPlacedPath(std::vector<Vec2> path);

    Pose pose;
    std::vector<std::variant<b2CircleShape, b2PolygonShape>> shapes;
};

/// A shape somewhere in the world.
struct PlacedShape {
    PlacedShape(const b2Shape& shape, const b2Transform& transform) : shape(shape), transform(transform) {}
    explicit PlacedShape(const b2Fixture& fixture)
        : PlacedShape(*fixture.GetShape(), fixture.GetBody()->GetTransform()) {}

    /// The box around all that it covers while it moves by `travel`.
    b2AABB Bounds(Vec2 travel = {}) const;
    bool Overlaps(const PlacedShape& other) const;

    const b2Shape& shape;
    b2Transform transform;
};

struct Impact {
    /// Of the travel; 0 for shapes that overlap from the start.
    float fraction;
    Vec2 point;
    /// Out of the obstacle.
    Vec2 normal;
};

/// Where `mover` first meets `obstacle` as it moves by `travel`.
std::optional<Impact> Sweep(PlacedShape mover, Vec2 travel, const PlacedShape& obstacle);

}  // namespace engine
