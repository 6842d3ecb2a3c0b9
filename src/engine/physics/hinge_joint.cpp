/*
 * Holds the settings of a hinge and passes changes on to its `SimulatedHinge`, which exists from
 * `OnCreated` on. Setters called earlier just store their values. Changes to the connected body or
 * the anchor also make the twin forget its rest, whereas limits and motor settings leave it alone.
 */
#include "engine/physics/hinge_joint.hpp"

#include "engine/physics/simulation/simulated_hinge.hpp"

namespace engine {

HingeJoint::HingeJoint() = default;
HingeJoint::~HingeJoint() = default;

void HingeJoint::Describe(Schema<HingeJoint>& schema) {
    schema.Field("connectedBody", &HingeJoint::connectedBody)
        .Field("anchor", &HingeJoint::anchor)
        .Field("limits", &HingeJoint::limits)
        .Field("motorSpeed", &HingeJoint::motorSpeed)
        .Field("maxMotorTorque", &HingeJoint::maxMotorTorque)
        .Field("breakForce", &HingeJoint::breakForce)
        .Require(
            [](const HingeJoint& hinge) {
                const auto* own = hinge.Object().Find<RigidBody>();
                // A null `connectedBody` passes, since it pins the hinge to the world.
                return own && hinge.connectedBody != own;
            },
            "a hinge joins the RigidBody of its own object to another")
        .Require([](const HingeJoint& hinge) { return !hinge.limits || hinge.limits->x <= hinge.limits->y; },
                 "the lower limit lies above the upper")
        .Require(
            [](const HingeJoint& hinge) {
                // Limits and a motor speed that are not set count as 0 here.
                return IsSane(hinge.limits.value_or(Vec2())) && IsSane(hinge.motorSpeed.value_or(0)) &&
                       IsSane(hinge.maxMotorTorque) && hinge.maxMotorTorque >= 0;
            },
            "a number is out of range");
}

void HingeJoint::OnCreated() {
    // Remembers that there was a body, so that a reference that is null later can be told from a
    // hinge pinned to the world from the start.
    hadBody = hadBody || connectedBody;
    twin = std::make_unique<SimulatedHinge>(*this);
}

void HingeJoint::MarkChanged() {
    if (twin) twin->Withdraw();
    SceneObject::NoteWatchedChange();
}

void HingeJoint::SetBreakForce(float force) {
    breakForce = force;
    SceneObject::NoteWatchedChange();
}

void HingeJoint::Connect(RigidBody* body) {
    connectedBody = body;
    // Connecting to null on purpose must not look like a lost body.
    hadBody = body != nullptr;
    if (twin) twin->ForgetRest();
    MarkChanged();
}

void HingeJoint::SetAnchor(Vec2 value) {
    if (!Accepts(*this, value)) return;
    anchor = value;
    if (twin) twin->ForgetRest();
    MarkChanged();
}

void HingeJoint::SetLimits(float lowerAngle, float upperAngle) {
    if (!Accepts(*this, Vec2(lowerAngle, upperAngle))) return;
    limits = {lowerAngle, upperAngle};
    MarkChanged();
}

void HingeJoint::SetMotorSpeed(float speed) {
    // An unset speed differs from every number, so a first call with 0 still counts as a change
    // and switches the motor on.
    if (Accepts(*this, speed) && std::exchange(motorSpeed, speed) != speed) MarkChanged();
}

void HingeJoint::SetMaxMotorTorque(float torque) {
    // The sign is dropped, so -50 is stored as 50.
    torque = std::abs(torque);
    if (Accepts(*this, torque) && std::exchange(maxMotorTorque, torque) != torque) MarkChanged();
}

}  // namespace engine
