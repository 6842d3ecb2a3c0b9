/*
 * Keeps the Box2D fixtures of a collider in line with its settings, its pose and the body it
 * belongs to. `Sync` withdraws a collider that is not wanted and otherwise calls `Refit` after a
 * change or a move, which rebuilds the fixtures only if their place within the body, the body or
 * the layer differs. Fixtures hang on the twin of the collider's rigid body, or on a Box2D body of
 * their own if there is none. `MarkChanged` and `Withdraw` both leave `changed` set, which forces
 * a rebuild.
 */
#include "engine/physics/simulation/simulated_collider.hpp"

#include "engine/physics/simulation/shapes.hpp"
#include "engine/physics/simulation/simulation.hpp"

namespace engine {
namespace {

/// `pose` as seen from a body at `frame`. A Box2D body has no scale, so all of it stays with the shape.
Pose Within(const Pose& frame, const Pose& pose) {
    // With the frame at (10, 0) turned by 90 degrees, a pose at (10, 2) with the same angle
    // becomes (2, 0) with angle 0.
    return {Rotated(pose.Position() - frame.Position(), -frame.Angle()), pose.Angle() - frame.Angle(), pose.Scale()};
}

/// Whether two poses differ by no more than moving their common body can make them through rounding.
bool AreAlike(const Pose& a, const Pose& b) {
    constexpr float DISTANCE = 1e-3F;
    constexpr float ANGLE = 0.01F;
    // Angles are not wrapped, so a full turn counts as a difference and costs a rebuild. Scales
    // must match exactly, since a moving body does not alter them.
    return Distance(a.Position(), b.Position()) < DISTANCE && std::abs(a.Angle() - b.Angle()) < ANGLE &&
           a.Scale() == b.Scale();
}

bool AnyHears(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) { return component->HearsContacts(); });
}

}  // namespace

SimulatedCollider::SimulatedCollider(Collider& owner)
    : serial(Simulation::Current().NextSerial()), owner(owner), simulation(Simulation::Current()) {
    simulation.colliders.push_back(this);
    owner.Object().Watch();
    SceneObject::NoteWatchedChange();
}

SimulatedCollider::~SimulatedCollider() {
    // Comes first, while the simulation still knows this collider and its trigger can be counted
    // out.
    Withdraw();
    std::erase(simulation.colliders, this);
    std::erase(simulation.followers, this);
    simulation.Touches().Forget(*this);
    SceneObject::NoteWatchedChange();
}

SimulatedCollider& SimulatedCollider::Of(Collider& collider) {
    if (!collider.twin) collider.twin = std::make_unique<SimulatedCollider>(collider);
    return *collider.twin;
}

bool SimulatedCollider::IsWanted() const {
    // Decides whether fixtures exist at all. A body that is not simulated does not matter here, so
    // its colliders keep their fixtures and need no rebuild when it returns.
    return owner.IsEnabled() && owner.Object().IsActive() && !owner.Object().IsDoomed();
}

bool SimulatedCollider::IsPresent() const {
    return IsWanted() && (!body || body->IsPresent());
}

void SimulatedCollider::Sync() {
    if (!IsWanted()) return Withdraw();
    // Comes before the tests below, so that a change it makes is dealt with in the same sync.
    owner.Follow();
    if (owner.IsFollowing()) simulation.followers.push_back(this);
    if (changed || HasMoved()) Refit();
    // `Build` has already done this if it ran; this is for fixtures that stay while a new listener
    // has appeared.
    if (heardComponents != SceneObject::HearingComponentsAdded()) NoteNeeds();
}

void SimulatedCollider::MarkChanged() {
    changed = true;
    SceneObject::NoteWatchedChange();
}

bool SimulatedCollider::HasMoved() const {
    const std::uint32_t version = owner.Object().PoseVersion();
    // Colliders on objects below the body get their version from the body's `RememberPose`, so a
    // step alone does not count as a move for them either.
    if (version == knownVersion) return false;
    // The last step put the body's own object where the body is, and so where these fixtures are.
    return !body || &body->Object() != &owner.Object() || version != body->VersionAfterStep();
}

bool SimulatedCollider::HearsContacts() {
    // Components that hear are added seldom once a level has begun, so this is nearly always known.
    if (heardComponents != SceneObject::HearingComponentsAdded() || heardBody != body) {
        heardComponents = SceneObject::HearingComponentsAdded();
        heardBody = body;
        hears = AnyHears(owner.Object()) || (body && AnyHears(body->Object()));
    }
    return hears;
}

void SimulatedCollider::NoteNeeds() {
    const FixtureNeeds needs =
        (ricochets ? NEEDS_RICOCHET : NEEDS_NOTHING) | (HearsContacts() ? NEEDS_HEARING : NEEDS_NOTHING);
    // `SetOwner` replaces the whole pointer, so both needs have to be worked out together.
    for (b2Fixture* fixture : fixtures) SetOwner(fixture->GetUserData(), *this, needs);
}

void SimulatedCollider::RememberPose() {
    owner.Object().WorldPose();
    knownVersion = owner.Object().PoseVersion();
}

void SimulatedCollider::Refit() {
    const SceneObject& object = owner.Object();
    RememberPose();
    RigidBody* rigidBody = owner.Body();
    SimulatedBody* newBody = rigidBody ? &SimulatedBody::Of(*rigidBody) : nullptr;
    // `Build` needs the Box2D body to exist, and the object's pose to have reached it.
    if (newBody) newBody->Sync();

    const Pose& pose = object.WorldPose();
    // `Withdraw` leaves `changed` set, so each sync tries again until the pose is sane.
    if (!IsSane(pose)) return Withdraw();
    // Without a body the frame is the pose itself, which leaves only the scale. Moving or turning
    // a lone collider therefore needs no rebuild, just the transform below.
    const Pose newPlace = Within(newBody ? newBody->Object().WorldPose() : pose, pose);
    if (changed || newBody != body || object.GetLayer() != layer || !AreAlike(newPlace, place)) {
        Build(newBody, newPlace);
    }
    // Also gives a newly built body its angle, as `Build` sets the position only.
    if (!body) native->SetTransform(ToNative(pose.Position()), Radians(pose.Angle()));
}

void SimulatedCollider::Build(SimulatedBody* newBody, const Pose& newPlace) {
    Withdraw();
    // Has to follow `Withdraw`, which sets it.
    changed = false;
    body = newBody;
    place = newPlace;
    layer = owner.Object().GetLayer();
    ricochets = owner.Material().Ricochets();
    // Remembered because `owner.isTrigger` may have changed by the time `Withdraw` has to take
    // back the count made below.
    trigger = owner.isTrigger;
    if (body) {
        native = body->Native();
        body->Attach(*this);
    } else {
        // A Box2D body is static unless told otherwise.
        b2BodyDef definition;
        definition.position = ToNative(owner.Object().Position());
        native = simulation.World().CreateBody(&definition);
    }

    b2FixtureDef definition;
    SetOwner(definition.userData, *this);
    // The density stays at its default of 0; `SyncMass` spreads the owner's mass over the shapes
    // instead.
    definition.friction = owner.Material().friction;
    definition.restitution = owner.Material().bounciness;
    definition.isSensor = owner.isTrigger;
    definition.filter.categoryBits = LayerMask::Of(layer).bits;
    // Box2D's sensors miss fast and kinematic bodies, so it only keeps triggers at hand for our own tests.
    definition.filter.maskBits = owner.isTrigger ? 0 : simulation.Settings().CollidingWith(layer).bits;

    // The offset is applied within the collider's place, so it turns and scales with the object.
    ShapeList shapes(place * Pose(owner.offset, 0));
    owner.AddShapes(shapes);
    shapes.ForEach([&](const b2Shape& shape) {
        definition.shape = &shape;
        // Box2D copies the shape, so the list may go out of scope afterwards.
        fixtures.push_back(native->CreateFixture(&definition));
    });
    // Goes through the fixtures, so they have to exist by now.
    NoteNeeds();
    // A trigger whose shapes were all left out is not counted; `Withdraw` makes the same test,
    // which keeps the count balanced.
    if (trigger && !fixtures.empty()) simulation.Touches().CountTrigger(1);
}

void SimulatedCollider::Withdraw() {
    changed = true;
    if (!native) return;
    // Has to come before the fixtures are cleared, since the test looks at them.
    if (trigger && !fixtures.empty()) simulation.Touches().CountTrigger(-1);
    if (body) {
        // A shared body outlives this collider, so only its own fixtures go. A lone one takes its
        // fixtures with it.
        for (b2Fixture* fixture : fixtures) native->DestroyFixture(fixture);
        body->Detach(*this);
    } else {
        native->GetWorld()->DestroyBody(native);
    }
    fixtures.clear();
    body = nullptr;
    native = nullptr;
}

}  // namespace engine
