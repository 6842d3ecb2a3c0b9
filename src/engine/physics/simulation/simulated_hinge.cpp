/*
 * Pins two bodies together, or one body to the ground body, with a Box2D revolute joint that lasts
 * while the hinge runs. BeginStep makes or destroys the joint ahead of a step, and EndStep may
 * break the hinge after it. The rest pose outlives the joint, so one made anew goes on from the
 * first pinning.
 */
#include "engine/physics/simulation/simulated_hinge.hpp"

#include "engine/physics/simulation/simulation.hpp"

namespace engine {

SimulatedHinge::SimulatedHinge(HingeJoint& owner) : owner(owner), simulation(Simulation::Current()) {
    simulation.hinges.push_back(this);
    SceneObject::NoteWatchedChange();
}

SimulatedHinge::~SimulatedHinge() {
    Withdraw();
    std::erase(simulation.hinges, this);
    std::erase(simulation.breakable, this);
    SceneObject::NoteWatchedChange();
}

void SimulatedHinge::BeginStep() {
    if (!owner.IsRunning()) return Withdraw();
    if (!native && !owner.HasLostBody()) Create();
}

void SimulatedHinge::Create() {
    RigidBody* own = owner.Object().Find<RigidBody>();
    RigidBody* connected = owner.ConnectedBody();
    // Giving up leaves `native` null, so a later BeginStep can try again.
    if (!own || own == connected) return;

    b2RevoluteJointDef definition;
    definition.bodyA = connected ? SimulatedBody::Of(*connected).Native() : &simulation.Ground();
    definition.bodyB = SimulatedBody::Of(*own).Native();
    const Pose& pose = owner.Object().WorldPose();
    const Pose frame = connected ? connected->Object().WorldPose() : Pose();
    if (!definition.bodyA || !definition.bodyB || !IsSane(pose) || !IsSane(frame)) return;

    const float side = pose.IsMirrored() ? -1 : 1;
    const float angle = definition.bodyB->GetAngle() - definition.bodyA->GetAngle();
    if (!rest) rest = {frame.Unapply(owner.WorldAnchor()), side * Degrees(angle)};
    const Vec2 connectedAnchor = rest->connectedAnchor * frame.Scale();
    const Vec2 anchor = owner.anchor * pose.Scale();
    if (!IsWithinReach(connectedAnchor) || !IsWithinReach(anchor)) return;

    definition.localAnchorA = ToNative(connectedAnchor);
    definition.localAnchorB = ToNative(anchor);
    // The rest angle plus whole turns, so that the joint starts within half a turn of it: with 10
    // degrees at rest and 380 now, the difference is 10, the reference 370, and the joint reads 10
    // instead of 370.
    definition.referenceAngle = angle - Radians(DeltaAngle(side * rest->angle, Degrees(angle)));
    if (owner.limits) {
        definition.enableLimit = true;
        // Mirroring swaps the ends: limits of -30 and 60 become 30 and -60, and Box2D wants the
        // lower one first.
        definition.lowerAngle = Radians(std::min(side * owner.limits->x, side * owner.limits->y));
        definition.upperAngle = Radians(std::max(side * owner.limits->x, side * owner.limits->y));
    }
    if (owner.motorSpeed) {
        definition.enableMotor = true;
        definition.motorSpeed = Radians(side * *owner.motorSpeed);
        definition.maxMotorTorque = owner.maxMotorTorque;
    }
    SetOwner(definition.userData, *this);
    native = simulation.World().CreateJoint(&definition);
}

void SimulatedHinge::EndStep() {
    if (!native || !owner.breakForce) return;
    // Box2D stores the step's impulse; the inverse step length turns it into a force.
    if (native->GetReactionForce(1 / Time::PHYSICS_STEP).Length() <= *owner.breakForce) return;
    owner.SetEnabled(false);
    owner.Remove();
}

void SimulatedHinge::Withdraw() {
    if (native) simulation.World().DestroyJoint(std::exchange(native, nullptr));
}

}  // namespace engine
