#pragma once

#include <memory>
#include <vector>

#include "engine/physics/contact.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/scene/resources.hpp"

namespace engine {

class ShapeList;
class SimulatedCollider;

/// How a surface rubs and bounces. Two surfaces take the geometric mean of their frictions and the larger bounciness.
struct PhysicsMaterial {
    static void Describe(Schema<PhysicsMaterial>& schema);

    /// A dynamic body of such a material leaves whatever it strikes as light leaves a mirror, at any speed.
    bool Ricochets() const { return friction == 0 && bounciness == 1; }

    float friction = 0.4F;
    float bounciness = 0;
};

/// A shape that follows its object's pose, scale and mirroring. It belongs to the nearest body on or above its object;
/// without one it is static.
///
/// Two solid colliders make contacts when one is dynamic and "Settings/Physics" lets their layers collide. A trigger
/// notices solid colliders of every layer, unless both are static; it does not notice other triggers.
class Collider : public Component {
public:
    static void Describe(Schema<Collider>& schema);

    ~Collider() override;

    /// Null for a collider without a body.
    RigidBody* Body() const;
    /// The upright rectangle around it, in world space.
    Rect Bounds() const;

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value);
    const PhysicsMaterial& Material() const;
    void SetMaterial(Asset<PhysicsMaterial> value);
    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 value);

protected:
    Collider();

    void MarkChanged();

private:
    friend class SimulatedCollider;

    /// Adds its shape, as it is around the offset before any scaling.
    virtual void AddShapes(ShapeList& shapes) const = 0;
    /// Called before the shape is used, for one that depends on something else.
    virtual void Follow() {}
    /// Whether `Follow` has anything to follow.
    virtual bool IsFollowing() const { return false; }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    Vec2 offset{};
    bool isTrigger = false;
    Asset<PhysicsMaterial> material;

    std::unique_ptr<SimulatedCollider> twin;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Schema<BoxCollider>& schema);

    Vec2 Size() const { return Area().Size(); }
    /// A box without area touches nothing.
    void SetSize(Vec2 value);

private:
    void AddShapes(ShapeList& shapes) const override;
    void Follow() override;
    bool IsFollowing() const override { return followsSprite; }
    Rect Area() const;

    Vec2 size{1, 1};
    /// Covers what the sprite renderer of its object draws, whatever `size` says.
    bool followsSprite = false;
    Rect followedArea;
};

/// Stays round under an uneven scale, of which it takes the larger part.
class CircleCollider final : public Collider {
public:
    static void Describe(Schema<CircleCollider>& schema);

    float Radius() const { return radius; }
    void SetRadius(float value);

private:
    void AddShapes(ShapeList& shapes) const override;

    float radius = 0.5F;
};

/// A box whose two shorter sides are half circles.
class CapsuleCollider final : public Collider {
public:
    static void Describe(Schema<CapsuleCollider>& schema);

    Vec2 Size() const { return size; }
    void SetSize(Vec2 value);

private:
    void AddShapes(ShapeList& shapes) const override;

    Vec2 size{1, 2};
};

/// The inside of a closed path, which may be concave and run either way round, but must not cross itself.
class PolygonCollider final : public Collider {
public:
    static void Describe(Schema<PolygonCollider>& schema);

    const std::vector<Vec2>& Points() const { return points; }
    /// With a path that encloses nothing or crosses itself, it touches nothing.
    void SetPath(std::vector<Vec2> path);

private:
    void AddShapes(ShapeList& shapes) const override;

    /// A template may leave them out, for a component that sets the path.
    std::vector<Vec2> points;
};

}  // namespace engine
