/*
 * Keeps a Box2D body and its scene object in agreement, in both directions. `Sync` carries changes
 * of the object to the body, creating it when needed, and compares pose versions to notice them.
 * Around a physics step, `BeginStep` notes the starting pose and starts a requested move, and
 * `EndStep` writes the result to the object and remembers its new version, so that the next `Sync`
 * does not take it for a teleport. `Interpolate` then draws the object between the two poses.
 */
#include "engine/physics/simulation/simulated_body.hpp"

#include "engine/physics/simulation/simulation.hpp"

namespace engine {
namespace {

b2BodyType ToNative(BodyType type) {
    if (type == BodyType::Dynamic) return b2_dynamicBody;
    return type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

int DepthOf(const SceneObject& object) {
    return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
}

/// The turn, in radians, that takes `body` the short way to an angle in degrees.
float TurnTowards(const b2Body& body, float angle) {
    // Box2D angles are not wrapped: a body at 350 degrees whose object is set to 10 turns by 20
    // and ends at 370.
    return Radians(DeltaAngle(Degrees(body.GetAngle()), angle));
}

}  // namespace

SimulatedBody::SimulatedBody(RigidBody& owner)
    : object(owner.Object()), owner(owner), simulation(Simulation::Current()) {
    // The simulation holds plain pointers to this twin, which the destructor has to take out
    // again. The Box2D body itself comes with the first `Sync` on an active object.
    simulation.bodies.push_back(this);
    simulation.orderIsStale = true;
    Object().Watch();
    SceneObject::NoteWatchedChange();
}

SimulatedBody::~SimulatedBody() {
    // Writes the velocities back to the owner, whose fields still exist because `twin` is its last
    // member and so the first to be destroyed.
    Withdraw();
    std::erase(simulation.bodies, this);
    std::erase(simulation.stepOrder, this);
    SceneObject::NoteWatchedChange();
}

SimulatedBody& SimulatedBody::Of(RigidBody& body) {
    if (!body.twin) {
        body.twin = std::make_unique<SimulatedBody>(body);
        // Colliders that so far stood alone or belonged to a body further up have to move to this
        // one.
        body.twin->RegroupColliders();
    }
    return *body.twin;
}

bool SimulatedBody::IsPresent() const {
    // When this is false, an existing Box2D body is kept but disabled, with its fixtures and
    // velocity.
    return owner.simulated && owner.IsEnabled() && Object().IsActive() && !Object().IsDoomed() && poseIsSane;
}

void SimulatedBody::Sync() {
    if (!native) {
        if (!Object().IsActive()) return;
        Create();
    } else if (Object().PoseVersion() != knownVersion) {
        FollowObject();
    }
    // Comes after `FollowObject`, which decides `poseIsSane`. `SetEnabled` is called on a change
    // only.
    if (const bool present = IsPresent(); present != native->IsEnabled()) native->SetEnabled(present);
}

void SimulatedBody::Create() {
    b2BodyDef definition;
    definition.type = ToNative(owner.type);
    native = simulation.World().CreateBody(&definition);
    ApplySettings();
    // A new Box2D body sits at the origin with angle 0. Values left from an earlier one could make
    // `FollowObject` skip a move that this one needs.
    knownPose = {};
    previousPosition.SetZero();
    previousAngle = 0;
    FollowObject();
    native->SetLinearVelocity(ToNative(owner.velocity));
    // Fixed rotation stops torques in Box2D but not a spin that is already there.
    native->SetAngularVelocity(owner.freezeRotation ? 0 : Radians(owner.angularVelocity));
}

void SimulatedBody::Withdraw() {
    if (!native) return;
    // The velocities live in the Box2D body while there is one; `Create` puts them back. The
    // colliders must let go before the body is destroyed, because Box2D frees its fixtures with
    // it. Each one detaches itself, which ends the loop.
    owner.velocity = FromNative(native->GetLinearVelocity());
    owner.angularVelocity = Degrees(native->GetAngularVelocity());
    while (!colliders.empty()) colliders.back()->Withdraw();
    simulation.World().DestroyBody(std::exchange(native, nullptr));
}

void SimulatedBody::ApplySettings() {
    if (!native) return;
    native->SetType(ToNative(owner.type));
    native->SetFixedRotation(owner.freezeRotation);
    native->SetBullet(owner.continuous);
    native->SetGravityScale(owner.gravityScale);
    native->SetLinearDamping(owner.linearDrag);
    native->SetAngularDamping(owner.angularDrag);
    // Box2D works out the mass from the fixtures again when the type or the fixed rotation
    // changes, so ours has to be set afterwards.
    massIsStale = true;
    SyncMass();
}

void SimulatedBody::SyncMass() {
    // Attaching or detaching many colliders only sets the flag, so the sum is done once for all of
    // them.
    if (!native || !std::exchange(massIsStale, false)) return;

    // The mass is spread evenly over the solid shapes.
    b2MassData total{0, {0, 0}, 0};
    for (const b2Fixture* fixture = native->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->IsSensor()) continue;
        b2MassData part{};
        fixture->GetShape()->ComputeMass(&part, 1);
        total.mass += part.mass;
        total.center += part.mass * part.center;
        total.I += part.I;
    }
    // A body without solid shapes, such as one with triggers only, still needs a mass and an
    // inertia.
    if (total.mass == 0) total = {1, {0, 0}, 1};
    const b2Vec2 center = (1 / total.mass) * total.center;
    // Box2D takes the centre's share off the inertia, and aborts unless something is left after rounding.
    constexpr float MARGIN = 1e-4F;
    // Two 1 by 1 boxes centred at (-1, 0) and (1, 0) have a total mass of 2 and an inertia of 7/3
    // about the origin, so 7/6 per unit of mass; an owner's mass of 6 makes that 7.
    const float inertia = std::max(total.I / total.mass, center.LengthSquared() * (1 + MARGIN) + MARGIN);
    const b2MassData mass{owner.mass, center, owner.mass * inertia};
    native->SetMassData(&mass);
}

void SimulatedBody::FollowObject() {
    const Pose pose = Object().WorldPose();
    // Noted even for a pose that is not sane, so the pose is not looked at again until it changes.
    knownVersion = Object().PoseVersion();
    if (const int newDepth = DepthOf(Object()); newDepth != depth) {
        depth = newDepth;
        simulation.orderIsStale = true;
    }
    poseIsSane = IsSane(pose);
    // `knownPose` stays at the last good pose, and `Sync` disables the body until a sane one
    // arrives.
    if (!poseIsSane) return;

    const bool moved = pose.Position() != knownPose.Position();
    const bool turned = pose.Angle() != knownPose.Angle();
    // Moving the start of the interpolation along makes a teleport show at once instead of as a
    // slide.
    if (moved) previousPosition = ToNative(pose.Position());
    // Turning the short way keeps hinges, which count whole turns, within their limits.
    if (turned) previousAngle = native->GetAngle() + TurnTowards(*native, pose.Angle());
    if (moved || turned) {
        // A part that has not changed keeps the body's own value, so a new position does not
        // disturb the angle or its whole turns.
        native->SetTransform(moved ? previousPosition : native->GetPosition(),
                             turned ? previousAngle : native->GetAngle());
    }
    if (pose.Scale() != knownPose.Scale()) {
        while (native->GetJointList()) OwnerOf<SimulatedHinge>(*native->GetJointList()->joint).Withdraw();
    }
    knownPose = pose;
}

void SimulatedBody::RememberPose() {
    knownPose = Object().WorldPose();
    knownVersion = Object().PoseVersion();
    // Unlike `knownVersion`, this is left alone by `FollowObject`, so colliders can tell a
    // teleport from the step's own movement.
    versionAfterStep = knownVersion;
    // Colliders on the body's own object compare their object with `versionAfterStep`; only those on objects below
    // it need to be told.
    if (carriedColliders == 0) return;
    for (SimulatedCollider* collider : colliders) {
        if (&collider->Owner().Object() != &Object()) collider->RememberPose();
    }
}

void SimulatedBody::Attach(SimulatedCollider& collider) {
    colliders.push_back(&collider);
    // Has to match `Detach` exactly: at 0, `RememberPose` skips the colliders altogether.
    if (&collider.Owner().Object() != &Object()) ++carriedColliders;
    massIsStale = true;
    SceneObject::NoteWatchedChange();
}

void SimulatedBody::Detach(SimulatedCollider& collider) {
    if (std::erase(colliders, &collider) > 0 && &collider.Owner().Object() != &Object()) --carriedColliders;
    massIsStale = true;
    SceneObject::NoteWatchedChange();
}

void SimulatedBody::RegroupColliders() {
    // Only marks them; each collider asks for its body again in its next `Refit`.
    for (Collider* collider : Object().FindAllInChildren<Collider>()) SimulatedCollider::Of(*collider).MarkChanged();
}

void SimulatedBody::BeginStep(bool followWay) {
    way.clear();
    if (!native) return;
    // Comes before the start is noted, because a move that is too long jumps here, and the jump is
    // not part of the step's way.
    if (positionTarget) BeginMoves();
    previousPosition = native->GetPosition();
    previousAngle = native->GetAngle();
    if (followWay) way.push_back(FromNative(previousPosition));
}

void SimulatedBody::BeginMoves() {
    const Vec2 target = *std::exchange(positionTarget, std::nullopt);
    const b2Vec2 travel = ToNative(target) - native->GetPosition();
    const bool canMove = native->IsEnabled() && native->GetType() != b2_staticBody;
    // Box2D cuts a body's travel in one step to this length, so a longer move would fall short.
    const bool travels = canMove && travel.Length() < b2_maxTranslation;
    if (!travels) Object().SetPosition(target);
    Sync();

    if (travels) {
        velocityBeforeMove = native->GetLinearVelocity();
        // The speed that covers the distance in one step: 0.5 in a step of 0.02 seconds would take
        // 25. Gravity and drag would change it on the way, so both are off until `EndMoves`.
        native->SetLinearVelocity((1 / Time::PHYSICS_STEP) * travel);
        native->SetGravityScale(0);
        native->SetLinearDamping(0);
    }
}

void SimulatedBody::EndMoves() {
    // Whatever collisions did to the velocity during the move is discarded. The empty optional
    // also tells `EndStep` that no move is under way.
    native->SetLinearVelocity(*std::exchange(velocityBeforeMove, std::nullopt));
    native->SetGravityScale(owner.gravityScale);
    native->SetLinearDamping(owner.linearDrag);
}

void SimulatedBody::MarkWaypoint() {
    // An empty way means that it is not being followed, since `BeginStep` puts the start in
    // otherwise.
    if (way.empty()) return;
    const Vec2 position = FromNative(native->GetPosition());
    if (position != way.back()) way.push_back(position);
}

void SimulatedBody::PrefetchForEndStep() const {
    // Reading `native` below already fetches the first cache line, so only the second is asked
    // for. Prefetches are mere hints and do not change any result.
    __builtin_prefetch(reinterpret_cast<const char*>(this) + 64);
    __builtin_prefetch(&object);
    __builtin_prefetch(reinterpret_cast<const char*>(&object) + 64);
    if (native) {
        __builtin_prefetch(native);
        __builtin_prefetch(reinterpret_cast<const char*>(native) + 64);
    }
}

bool SimulatedBody::EndStep(bool followWay) {
    // Only the next sync takes a body out of the world, and it does so while its object is inactive.
    if (!native) return true;
    // False tells the caller that the object has been moved since and the body needs a sync.
    if (!native->IsEnabled()) return Object().PoseVersion() == knownVersion;
    if (velocityBeforeMove) EndMoves();
    if (followWay) MarkWaypoint();
    // Any other body that stood still goes, at the next sync, wherever its parent has carried it.
    if (native->GetType() != b2_dynamicBody && native->GetPosition() == previousPosition &&
        native->GetAngle() == previousAngle) {
        return Object().PoseVersion() == knownVersion;
    }
    const b2Transform& placed = native->GetTransform();
    // A dynamic body is written back even if it stood still, which undoes what a moving parent did
    // to its object.
    Object().SetPositionAndAngle(FromNative(placed.p), Degrees(native->GetAngle()), {placed.q.c, placed.q.s});
    RememberPose();
    return true;
}

void SimulatedBody::Interpolate(float fraction, bool inStep) {
    if (!inStep) Sync();
    if (!native || !native->IsEnabled()) return Object().ClearDrawOffset();
    // At fraction 0.25, a body that went from 2 to 3 is shifted by -0.75 and drawn at 2.25; at 1
    // it is drawn where it is.
    const Vec2 shift = FromNative(previousPosition - native->GetPosition()) * (1 - fraction);
    const float turn = Degrees(previousAngle - native->GetAngle()) * (1 - fraction);
    if (native->GetType() != b2_dynamicBody && shift == Vec2() && turn == 0) return Object().ClearDrawOffset();
    Object().SetDrawOffset(shift, turn);
}

}  // namespace engine
