/*
 * Corrects the contacts of ricocheting balls on both sides of the Box2D solver. `BeforeSolving`
 * switches a contact off if a deeper one covers it, and otherwise makes it fully elastic. For a
 * hit on a dynamic body that is no ball itself, it also records the approach speed in `bounces`;
 * `AfterSolving` tops up the ball's speed from that record and drops it.
 */
#include "engine/physics/simulation/ricochets.hpp"

#include <optional>

#include "engine/physics/simulation/shapes.hpp"
#include "engine/physics/simulation/simulated_collider.hpp"

namespace engine {
namespace {

/// Where a ball touches something.
struct Surface {
    b2Vec2 point;
    /// Points at the ball.
    b2Vec2 normal;
    float separation;
};

bool IsBall(b2Fixture& fixture) {
    return Needs(fixture, NEEDS_RICOCHET) && fixture.GetBody()->GetType() == b2_dynamicBody;
}

// Evaluated afresh, because Box2D updates a ball's contacts one at a time.
std::optional<Surface> SurfaceOf(b2Contact& contact, const b2Body& ball) {
    const PlacedShape a(*contact.GetFixtureA());
    const PlacedShape b(*contact.GetFixtureB());
    b2Manifold local{};
    contact.Evaluate(&local, a.transform, b.transform);
    if (local.pointCount == 0) return std::nullopt;

    b2WorldManifold manifold;
    manifold.Initialize(&local, a.transform, a.shape.m_radius, b.transform, b.shape.m_radius);
    // Box2D's normal runs from fixture A to fixture B, so it is turned round when the ball is A.
    const b2Vec2 normal = contact.GetFixtureB()->GetBody() == &ball ? manifold.normal : -manifold.normal;
    const float separation = manifold.separations[0];
    // `points[0]` lies midway between the two surfaces, so half the separation brings it onto the
    // other shape: at -0.02 it moves 0.01 towards the ball.
    return Surface{manifold.points[0] - (separation / 2) * normal, normal, separation};
}

/// Whether `surface` is a corner that lies flush with, or behind, another surface that the ball presses deeper into.
bool IsHidden(const Surface& surface, const b2Contact& contact, b2Body& ball) {
    constexpr float FLUSH = 1e-3F;
    for (b2ContactEdge* edge = ball.GetContactList(); edge; edge = edge->next) {
        if (edge->contact == &contact) continue;
        const auto cover = SurfaceOf(*edge->contact, ball);
        // The strict comparison keeps two equally deep contacts from hiding each other, which
        // would leave nothing to stop the ball.
        if (cover && cover->separation < surface.separation &&
            b2Dot(surface.point - cover->point, cover->normal) < FLUSH) {
            return true;
        }
    }
    return false;
}

}  // namespace

void Ricochets::BeforeSolving(b2Contact& contact) {
    b2Fixture* ballFixture = contact.GetFixtureB();
    b2Fixture* otherFixture = contact.GetFixtureA();
    if (!IsBall(*ballFixture)) std::swap(ballFixture, otherFixture);
    if (!IsBall(*ballFixture)) return;

    b2Body& ball = *ballFixture->GetBody();
    const auto surface = SurfaceOf(contact, ball);
    if (!surface) return;
    if (IsHidden(*surface, contact, ball)) return contact.SetEnabled(false);

    contact.SetRestitution(1);
    contact.SetRestitutionThreshold(0);
    // Box2D can update a contact more than once in a step, and only the latest approach counts.
    std::erase_if(bounces, [&](const Bounce& bounce) { return bounce.contact == &contact; });
    const float approach = -b2Dot(ball.GetLinearVelocity(), surface->normal);
    if (approach > 0 && otherFixture->GetBody()->GetType() == b2_dynamicBody && !IsBall(*otherFixture)) {
        bounces.push_back({&contact, &ball, surface->normal, approach});
    }
}

void Ricochets::AfterSolving(const b2Contact& contact) {
    const auto bounce = std::ranges::find(bounces, &contact, &Bounce::contact);
    if (bounce == bounces.end()) return;
    const b2Vec2 velocity = bounce->ball->GetLinearVelocity();
    // A ball that came in at 5 and leaves at 2 gets 3 more along the normal. Its sideways speed
    // stays, and a faster exit is not slowed.
    const float shortfall = bounce->leavingSpeed - b2Dot(velocity, bounce->normal);
    if (shortfall > 0) bounce->ball->SetLinearVelocity(velocity + shortfall * bounce->normal);
    bounces.erase(bounce);
}

}  // namespace engine
