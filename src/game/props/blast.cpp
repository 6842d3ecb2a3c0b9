/*
 * Applies a blast once, at the moment of the call, to whatever a circle query finds. The work is
 * done per collider, so an object with two colliders in the result is pushed and told twice.
 */
#include "game/props/blast.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/queries.hpp"
#include "game/props/explodable.hpp"

namespace game {

void Blast::Detonate() const {
    for (const Collider* collider : OverlapCircle(center, radius, reaches)) {
        const SceneObject& victim = collider->Object();
        const Vec2 offset = victim.Position() - center;
        // With an offset of (3, 4) and a power of 2, Even gives (1.2, 1.6) and GrowsWithDistance
        // gives (6, 8).
        const Vec2 force = (push == Push::Even ? Normalized(offset) : offset) * power;

        auto* body = victim.Find<RigidBody>();
        if (body && !unmoved.Contains(victim.GetLayer())) body->AddForce(force, mode);
        const auto* explodable = victim.Find<Explodable>();
        if (explodable && tellsExplodables) explodable->OnExplosion(force);
    }
}

}  // namespace game
