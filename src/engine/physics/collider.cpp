/*
 * Declares the colliders' fields and checks, computes their bounds and reports their changes to
 * the physics simulation. Each kind of collider supplies its geometry through AddShapes, which
 * Bounds uses to fill a ShapeList. Setters store a value and call MarkChanged, which passes the
 * news to the twin if there is one. Enabling marks the simulated side as changed, and destruction
 * ends the twin's touches.
 */
#include "engine/physics/collider.hpp"

#include "engine/physics/simulation/shapes.hpp"
#include "engine/physics/simulation/simulation.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene.hpp"

namespace engine {
namespace {

/// Whether `add` makes any shape at all.
template <class Measure>
bool MakesShape(void (ShapeList::*add)(Measure), std::type_identity_t<Measure> measure) {
    // Tries the measure on an empty list with the same function that AddShapes uses, so the rule
    // for what counts as a shape stays in one place.
    ShapeList shapes{Pose()};
    (shapes.*add)(measure);
    return !shapes.IsEmpty();
}

// Each side is tested by itself, since two negative sides would still multiply to a positive area.
bool IsPositive(Vec2 size) {
    return size.x > 0 && size.y > 0;
}

}  // namespace

void PhysicsMaterial::Describe(Schema<PhysicsMaterial>& schema) {
    static constexpr float LARGEST = 100;
    schema.Field("friction", &PhysicsMaterial::friction)
        .Field("bounciness", &PhysicsMaterial::bounciness)
        .Require(
            [](const PhysicsMaterial& material) {
                // NaN makes these comparisons false and so fails the check as well.
                return material.friction >= 0 && material.friction <= LARGEST && material.bounciness >= 0 &&
                       material.bounciness <= LARGEST;
            },
            "friction and bounciness must lie between 0 and 100");
}

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::Describe(Schema<Collider>& schema) {
    schema.Field("offset", &Collider::offset)
        .Field("isTrigger", &Collider::isTrigger)
        .Field("material", &Collider::material);
}

// Climbs from the collider's own object through its parents and passes over disabled bodies, so
// the nearest enabled one is found. Null when there is none.
RigidBody* Collider::Body() const {
    for (const SceneObject* holder = &Object(); holder; holder = holder->Parent()) {
        auto* body = holder->Find<RigidBody>();
        if (body && body->IsEnabled()) return body;
    }
    return nullptr;
}

// The shapes are built anew at each call, so the result follows the current pose and offset and
// needs no MarkChanged.
Rect Collider::Bounds() const {
    ShapeList shapes(Object().WorldPose() * Pose(offset, 0));
    AddShapes(shapes);
    return shapes.Bounds();
}

void Collider::SetTrigger(bool value) {
    // std::exchange stores the new value and returns the old one, so setting an equal value
    // reports nothing. The setters for offset, size and radius work the same way.
    if (std::exchange(isTrigger, value) != value) MarkChanged();
}

const PhysicsMaterial& Collider::Material() const {
    // Static, because a reference to it is returned. It holds the default friction and bounciness
    // for colliders without a material.
    static constexpr PhysicsMaterial PLAIN;
    return material ? *material : PLAIN;
}

// Reports a change even when the same material is set again.
void Collider::SetMaterial(Asset<PhysicsMaterial> value) {
    material = std::move(value);
    MarkChanged();
}

void Collider::SetOffset(Vec2 value) {
    if (std::exchange(offset, value) != value) MarkChanged();
}

void Collider::MarkChanged() {
    if (twin) twin->MarkChanged();
}

void Collider::OnEnabled() {
    // Goes through Of, because the collider's own MarkChanged does nothing while twin is unset.
    SimulatedCollider::Of(*this).MarkChanged();
}

void Collider::OnDisabled() {
    // Any other collider's touches end with the next step. This is the last moment at which a doomed object is whole.
    if (Object().IsDoomed()) OnDestroyed();
}

void Collider::OnDestroyed() {
    // Both tests come first, so the current simulation is not even asked for while the scene
    // unloads.
    if (twin && !IsSceneUnloading()) Simulation::Current().Touches().End(*twin);
}

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    schema.Extends<Collider>()
        .Field("size", &BoxCollider::size)
        .Field("followsSprite", &BoxCollider::followsSprite)
        .Require(
            [](const BoxCollider& box) {
                return IsPositive(box.size) && MakesShape(&ShapeList::AddBox, Rect::Around({}, box.size));
            },
            "the box has no area")
        .Require([](const BoxCollider& box) { return !box.followsSprite || box.Object().Find<SpriteRenderer>(); },
                 "there is no SpriteRenderer to follow");
}

void BoxCollider::SetSize(Vec2 value) {
    if (std::exchange(size, value) != value) MarkChanged();
}

// With followsSprite set, size counts only when the object has no SpriteRenderer.
Rect BoxCollider::Area() const {
    const auto* renderer = followsSprite ? Object().Find<SpriteRenderer>() : nullptr;
    return renderer ? renderer->LocalBounds() : Rect::Around({}, size);
}

// The offset plays no part here, since Bounds has already put it into the pose of the list.
void BoxCollider::AddShapes(ShapeList& shapes) const {
    shapes.AddBox(Area());
}

// A sprite's bounds can change without any setter of this class being called. This compares them
// with the area seen at the previous call, so a change is noticed only when Follow runs again.
void BoxCollider::Follow() {
    if (!followsSprite) return;
    const Rect area = Area();
    if (std::exchange(followedArea, area) != area) MarkChanged();
}

void CircleCollider::Describe(Schema<CircleCollider>& schema) {
    schema.Extends<Collider>()
        .Field("radius", &CircleCollider::radius)
        .Require([](const CircleCollider& circle) { return MakesShape(&ShapeList::AddCircle, circle.radius); },
                 "the circle has no area");
}

void CircleCollider::SetRadius(float value) {
    if (std::exchange(radius, value) != value) MarkChanged();
}

void CircleCollider::AddShapes(ShapeList& shapes) const {
    shapes.AddCircle(radius);
}

void CapsuleCollider::Describe(Schema<CapsuleCollider>& schema) {
    schema.Extends<Collider>()
        .Field("size", &CapsuleCollider::size)
        .Require(
            [](const CapsuleCollider& capsule) {
                // The signs are tested first, so AddCapsule is not tried with a zero or negative
                // side.
                return IsPositive(capsule.size) && MakesShape(&ShapeList::AddCapsule, capsule.size);
            },
            "the capsule has no area");
}

void CapsuleCollider::SetSize(Vec2 value) {
    if (std::exchange(size, value) != value) MarkChanged();
}

void CapsuleCollider::AddShapes(ShapeList& shapes) const {
    shapes.AddCapsule(size);
}

void PolygonCollider::Describe(Schema<PolygonCollider>& schema) {
    schema.Extends<Collider>()
        .Field("points", &PolygonCollider::points)
        .Require(
            [](const PolygonCollider& polygon) {
                // An empty path is accepted and makes no claim to a shape; a path with points must
                // make one.
                return polygon.points.empty() || MakesShape(&ShapeList::AddPath, polygon.points);
            },
            "the path encloses nothing or crosses itself");
}

// Takes over the path and reports a change without comparing it with the old one.
void PolygonCollider::SetPath(std::vector<Vec2> path) {
    points = std::move(path);
    MarkChanged();
}

void PolygonCollider::AddShapes(ShapeList& shapes) const {
    shapes.AddPath(points);
}

}  // namespace engine
