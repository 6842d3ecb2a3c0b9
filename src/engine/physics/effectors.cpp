/*
 * Finds the bodies that overlap the collider on the effector's object in each physics step and
 * adds a force to each. The base class picks the bodies and scales the force; the derived classes
 * supply its direction.
 */
#include "engine/physics/effectors.hpp"

#include "engine/physics/queries.hpp"

namespace engine {

void Effector::Describe(Schema<Effector>& schema) {
    schema.Field("forceMagnitude", &Effector::forceMagnitude)
        .Field("layers", &Effector::layers)
        .Require([](const Effector& effector) { return effector.Object().Find<Collider>() != nullptr; },
                 "an effector needs a collider on its object");
}

void Effector::OnPhysicsStep() {
    auto* area = Object().Find<Collider>();
    if (!area) return;
    // A body is pushed once, however many colliders it has; the effector's own is not.
    std::vector<RigidBody*> done{nullptr, area->Body()};
    for (const Collider* collider : OverlapCollider(*area, {layers, Triggers::Skip})) {
        RigidBody* body = collider->Body();
        // The null in `done` also skips colliders without a body, so `body` can be used below.
        if (std::ranges::count(done, body) > 0) continue;
        done.push_back(body);
        body->AddForce(DirectionAt(body->Object().Position()) * forceMagnitude);
    }
}

Vec2 PointEffector::DirectionAt(Vec2 position) const {
    return Normalized(position - Object().Position());
}

void AreaEffector::Describe(Schema<AreaEffector>& schema) {
    schema.Extends<Effector>().Field("forceAngle", &AreaEffector::forceAngle);
}

Vec2 AreaEffector::DirectionAt(Vec2) const {
    const Vec2 local = Direction(forceAngle);
    // Takes the direction from the object's axes into world space, so the push turns with the
    // object.
    return Object().Right() * local.x + Object().Up() * local.y;
}

}  // namespace engine
