/*
 * Keeps a body's settings and passes them to its `SimulatedBody`, the twin that owns access to the
 * Box2D body. Velocities are read from Box2D once that body exists and from the fields before
 * then. Pushes first bring the twin up to date; those that can turn the body also sync the whole
 * simulation, because they depend on the centre of mass. Angles are in degrees here and in radians
 * in Box2D.
 */
#include "engine/physics/rigid_body.hpp"

#include "engine/physics/simulation/simulation.hpp"

namespace engine {
namespace {

constexpr float SMALLEST_MASS = 1e-4F;

/// The Box2D body, up to date; null while the object has never been active.
b2Body* NativeOf(RigidBody& body) {
    SimulatedBody& twin = SimulatedBody::Of(body);
    // The sync comes first, so that the pointer is fetched as it stands afterwards.
    twin.Sync();
    return twin.Native();
}

b2Body* Pushable(RigidBody& body) {
    b2Body* native = NativeOf(body);
    // A disabled body takes no pushes; callers get null and drop them.
    return native && native->IsEnabled() ? native : nullptr;
}

/// For a push that turns the body, and so depends on the shape that it has by now.
b2Body* Turnable(RigidBody& body) {
    b2Body* native = Pushable(body);
    Simulation::Current().Sync();
    return native;
}

}  // namespace

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::Describe(Schema<RigidBody>& schema) {
    schema.Field("type", &RigidBody::type)
        .Field("simulated", &RigidBody::simulated)
        .Field("freezeRotation", &RigidBody::freezeRotation)
        .Field("continuous", &RigidBody::continuous)
        .Field("mass", &RigidBody::mass)
        .Field("gravityScale", &RigidBody::gravityScale)
        .Field("linearDrag", &RigidBody::linearDrag)
        .Field("angularDrag", &RigidBody::angularDrag)
        .Field("velocity", &RigidBody::velocity)
        .Field("angularVelocity", &RigidBody::angularVelocity)
        .Operation("SetType", &RigidBody::SetType)
        .Operation("SetSimulated", &RigidBody::SetSimulated)
        .Operation("SetGravityScale", &RigidBody::SetGravityScale)
        .Require([](const RigidBody& body) { return body.mass >= SMALLEST_MASS; }, "the mass must be positive")
        .Require([](const RigidBody& body) { return body.linearDrag >= 0 && body.angularDrag >= 0; },
                 "a drag must not be negative")
        .Require(
            [](const RigidBody& body) {
                return IsSane(body.mass) && IsSane(body.gravityScale) && IsSane(body.velocity) &&
                       IsSane(body.angularVelocity);
            },
            "a number is out of range");
}

void RigidBody::OnEnabled() {
    // Colliders may belong to another body or to none until now, so an existing twin sorts them
    // anew.
    if (twin) twin->RegroupColliders();
    SimulatedBody::Of(*this);
}

void RigidBody::OnDisabled() {
    Object().ClearDrawOffset();
    // While the component itself still counts as enabled, its colliders stay grouped as they are.
    if (twin && !IsEnabled()) twin->RegroupColliders();
}

template <class T>
void RigidBody::Change(T& setting, T value) {
    // `exchange` stores the new value and returns the old one, so setting the same value again
    // costs nothing. Without a twin the field alone keeps the setting.
    if (std::exchange(setting, value) != value && twin) twin->ApplySettings();
}

void RigidBody::SetType(BodyType value) {
    Change(type, value);
}

void RigidBody::SetSimulated(bool value) {
    // Does not go through `Change`: the twin's settings are not applied here, the change is only
    // noted.
    if (std::exchange(simulated, value) != value) SceneObject::NoteWatchedChange();
}

void RigidBody::SetMass(float value) {
    // Keeps to the minimum that `Describe` demands: a mass of 0 or -2 becomes 0.0001.
    if (Accepts(*this, value)) Change(mass, std::max(value, SMALLEST_MASS));
}

void RigidBody::SetGravityScale(float value) {
    if (Accepts(*this, value)) Change(gravityScale, value);
}

void RigidBody::SetLinearDrag(float value) {
    // A negative drag becomes 0, in line with the rule in `Describe`.
    if (Accepts(*this, value)) Change(linearDrag, std::max(value, 0.0F));
}

void RigidBody::SetAngularDrag(float value) {
    if (Accepts(*this, value)) Change(angularDrag, std::max(value, 0.0F));
}

Vec2 RigidBody::Velocity() const {
    return twin && twin->Native() ? FromNative(twin->Native()->GetLinearVelocity()) : velocity;
}

void RigidBody::SetVelocity(Vec2 value) {
    if (!Accepts(*this, value)) return;
    // Stored even when Box2D has the body, though `Velocity` then reads from there.
    velocity = value;
    if (twin && twin->Native()) twin->Native()->SetLinearVelocity(ToNative(value));
}

float RigidBody::AngularVelocity() const {
    return twin && twin->Native() ? Degrees(twin->Native()->GetAngularVelocity()) : angularVelocity;
}

void RigidBody::SetAngularVelocity(float value) {
    // A body with frozen rotation ignores the call and keeps its stored value.
    if (!Accepts(*this, value) || freezeRotation) return;
    // Were its centre of mass to settle only afterwards, the spin would turn into a drift.
    Turnable(*this);
    angularVelocity = value;
    // `Turnable` has gone through `SimulatedBody::Of`, on which the unchecked use of `twin` rests.
    // Its result is not used, so a disabled body takes the spin too.
    if (twin->Native()) twin->Native()->SetAngularVelocity(Radians(value));
}

void RigidBody::AddForce(Vec2 force, ForceMode mode) {
    b2Body* native = Accepts(*this, force) ? Pushable(*this) : nullptr;
    if (!native) return;
    // An impulse changes the velocity at once, while a force works over the next step. The `true`
    // wakes a sleeping body, and Box2D ignores both on a body that is not dynamic.
    if (mode == ForceMode::Impulse) return native->ApplyLinearImpulseToCenter(ToNative(force), true);
    native->ApplyForceToCenter(ToNative(force), true);
}

void RigidBody::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode) {
    // Away from the centre of mass a push also turns the body, hence `Turnable`, where `AddForce`
    // makes do with `Pushable`.
    b2Body* native = Accepts(*this, force) && Accepts(*this, worldPoint) ? Turnable(*this) : nullptr;
    if (!native) return;
    if (mode == ForceMode::Impulse) return native->ApplyLinearImpulse(ToNative(force), ToNative(worldPoint), true);
    native->ApplyForce(ToNative(force), ToNative(worldPoint), true);
}

void RigidBody::AddTorque(float torque, ForceMode mode) {
    b2Body* native = Accepts(*this, torque) ? Turnable(*this) : nullptr;
    if (!native) return;
    if (mode == ForceMode::Impulse) return native->ApplyAngularImpulse(torque, true);
    native->ApplyTorque(torque, true);
}

void RigidBody::MovePosition(Vec2 target) {
    // Leaves the move to the twin and does not set the object's position here.
    if (Accepts(*this, target)) SimulatedBody::Of(*this).MoveTo(target);
}

}  // namespace engine
