/*
 * Turns a figure into a chain of hinged bodies, and later flies that chain back and replaces it
 * with a living character. InPlaceOf makes the copy, and EnableRagdoll gives the bones bodies and
 * hinges and starts the routine that keeps the joints closed. Meanwhile the physics step caps
 * speeds, or freezes a ragdoll that has left the camera's view. Revive stops the bodies and starts
 * FlyBack, which ends in StandUp. The flight and the landing read the stored alive pose, so it has
 * to be set before Revive.
 */
#include "game/enemies/ragdoll.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/hinge_joint.hpp"
#include "game/enemies/arena.hpp"

namespace game {

namespace {

constexpr float BONE_MASS = 25;
/// Keeps limbs from swinging for ever.
constexpr float JOINT_FRICTION = 15;
/// Hinges hold up to these speeds. A blast would give each bone many times as much.
constexpr float MAX_BONE_SPEED = 16;
constexpr float MAX_BONE_SPIN = 1500;
constexpr float MAX_JOINT_GAP = 0.08F;
/// From the feet to a ragdoll's origin.
constexpr Vec2 HIPS{0, 1};
constexpr Vec2 REVIVE_LIFT{0, 0.5F};

void Halt(RigidBody& body) {
    body.SetVelocity({});
    body.SetAngularVelocity(0);
}

void LimitSpeed(RigidBody& body) {
    // Shortens the velocity but keeps its direction: {30, 40} has length 50 and becomes {9.6,
    // 12.8}.
    if (Length(body.Velocity()) > MAX_BONE_SPEED) body.SetVelocity(ClampLength(body.Velocity(), MAX_BONE_SPEED));
    const float spin = body.AngularVelocity();
    if (std::abs(spin) > MAX_BONE_SPIN) body.SetAngularVelocity(std::copysign(MAX_BONE_SPIN, spin));
}

// Splits a signed scale into a size and a mirror flag: {-2, 1} becomes a scale of {2, 1} on a
// mirrored object.
void SetSignedScale(SceneObject& object, Vec2 scale) {
    object.SetLocalScale({std::abs(scale.x), scale.y});
    object.SetMirrored(scale.x < 0);
}

}  // namespace

void RagdollBone::Describe(Schema<RagdollBone>& schema) {
    schema.Field("boneAngleLimitMin", &RagdollBone::boneAngleLimitMin)
        .Field("boneAngleLimitMax", &RagdollBone::boneAngleLimitMax)
        .Field("ParentRig", &RagdollBone::ParentRig)
        .Field("hasNoJoint", &RagdollBone::hasNoJoint);
}

void RagdollBone::OnCreated() {
    rigidbody = Object().Find<RigidBody>();
    startingPos = Object().LocalPosition();
    startingRot = Object().LocalAngle();
}

void RagdollBone::EnableBone() {
    // DisableBone removes the body of a hinged bone, so each enabling looks for one again and adds
    // it if there is none.
    rigidbody = Object().Find<RigidBody>();
    if (!rigidbody) rigidbody = Object().Add<RigidBody>();
    rigidbody->SetType(BodyType::Dynamic);
    rigidbody->SetMass(BONE_MASS);
    if (auto* collider = Object().Find<Collider>()) collider->SetEnabled(true);
    if (hasNoJoint) return;

    const SceneObject* rig = ParentRig ? ParentRig.Get() : Object().Parent();
    auto& hinge = Object().Add<HingeJoint>();
    hinge.SetLimits(boneAngleLimitMin, boneAngleLimitMax);
    // A motor that aims at speed 0 with limited torque works as friction in the joint.
    hinge.SetMotorSpeed(0);
    hinge.SetMaxMotorTorque(JOINT_FRICTION);
    hinge.Connect(rig ? rig->FindInParents<RigidBody>() : nullptr);
}

void RagdollBone::DisableBone() {
    // The pose is restored before the check for a body, so that a bone without one returns to its
    // place too.
    Object().SetLocalAngle(startingRot);
    Object().SetLocalPosition(startingPos);
    if (!rigidbody) return;

    Halt(*rigidbody);
    rigidbody->SetType(BodyType::Kinematic);
    // A bone without a joint keeps its body, now kinematic, and its collider. The others lose
    // their body and hinge and are plain scenery again.
    if (hasNoJoint) return;

    if (auto* collider = Object().Find<Collider>()) collider->SetEnabled(false);
    if (auto* hinge = Object().Find<HingeJoint>()) hinge->Remove();
    rigidbody->Remove();
}

void RagdollBone::CloseJoint() {
    const bool isAjar = Distance(Object().LocalPosition(), startingPos) > MAX_JOINT_GAP;
    // A bone without a hinge may drift as far as it likes. This is what lets the limbs come apart
    // after DisconnectBody.
    if (isAjar && Object().Find<HingeJoint>()) Object().SetLocalPosition(startingPos);
}

void RagdollBone::AddForce(Vec2 force, ForceMode mode) {
    if (rigidbody) rigidbody->AddForce(force, mode);
}

void RagdollBone::AddForceOnPosition(Vec2 force, Vec2 position, ForceMode mode) {
    if (rigidbody) rigidbody->AddForceAtPosition(force, position, mode);
}

void RagdollBone::ResetVelocity() {
    if (rigidbody) Halt(*rigidbody);
}

void Ragdoll2D::Describe(Schema<Ragdoll2D>& schema) {
    schema.Field("enableOnStart", &Ragdoll2D::enableOnStart)
        .Field("alivePrefab", &Ragdoll2D::alivePrefab)
        .Field("reviveEffect", &Ragdoll2D::reviveEffect)
        .Field("reviveExplosion", &Ragdoll2D::reviveExplosion)
        .Field("reviveSpeed", &Ragdoll2D::reviveSpeed)
        .Field("reviveRotationSpeed", &Ragdoll2D::reviveRotationSpeed)
        .Field("deathSound", &Ragdoll2D::deathSound)
        .Operation("EnableRagdoll", &Ragdoll2D::EnableRagdoll)
        .Operation("DisableRagdoll", &Ragdoll2D::DisableRagdoll)
        .Operation("Revive", &Ragdoll2D::Revive)
        .Require([](const Ragdoll2D& ragdoll) { return ragdoll.reviveSpeed > 0; }, "reviveSpeed must be above 0");
}

Ragdoll2D& Ragdoll2D::InPlaceOf(const SceneObject& figure, const Template<Ragdoll2D>& prefab) {
    const Pose& pose = figure.WorldPose();
    Ragdoll2D& ragdoll = prefab.Instantiate({.position = pose.Apply(HIPS)});
    SetSignedScale(ragdoll.Object(), pose.Scale());
    ragdoll.Object().SetAngle(pose.Angle());
    return ragdoll;
}

template <class Visit>
void Ragdoll2D::ForEachBody(Visit visit) const {
    visit(*rootBone);
    for (const auto& bone : ragdollBones) {
        // A bone may share the root's body, which has been visited already. Without this check,
        // ExpandMass(2) would make the root four times as heavy. Bones that have no body yet are
        // passed over.
        if (bone->Body() && rootBone != bone->Body()) visit(*bone->Body());
    }
}

void Ragdoll2D::OnCreated() {
    for (RagdollBone* bone : Object().FindAllInChildren<RagdollBone>()) ragdollBones.emplace_back(bone);
    rootBone = Object().Get<RigidBody>();
    camera = Camera::Main();
}

void Ragdoll2D::OnFirstFrame() {
    if (enableOnStart) EnableRagdoll();
}

void Ragdoll2D::OnPhysicsStep() {
    // A frozen ragdoll is not looked at again, so it stays frozen even if the camera returns,
    // until something calls SetSimulationActive(true). A reviving one is exempt, because its
    // flight may begin or pass out of view.
    if (!ragdollEnabled || reviving || !rootBone->IsSimulated()) return;
    if (HasLeftView(camera.Get(), Object().Position())) {
        SetSimulationActive(false);
    } else {
        ForEachBody(LimitSpeed);
    }
}

void Ragdoll2D::OnDestroyed() {
    // If the ragdoll goes before StandUp has cleared comingBack, those who wait for the revive
    // still hear that it has ended.
    if (std::exchange(comingBack, false)) OnReviveEnded.Raise();
}

void Ragdoll2D::EnableRagdoll() {
    // A second pass would add another hinge to each jointed bone and start a second HoldTogether.
    if (std::exchange(ragdollEnabled, true)) return;
    for (const auto& bone : ragdollBones) bone->EnableBone();
    holdingTogether = Start(HoldTogether());
}

// Physics stops a fast bone at a wall without regard to its hinges, while the rest of the body flies on.
Routine Ragdoll2D::HoldTogether() {
    while (true) {
        co_await NextPhysicsStep();
        for (const auto& bone : ragdollBones) bone->CloseJoint();
    }
}

void Ragdoll2D::DisableRagdoll() {
    if (!std::exchange(ragdollEnabled, false)) return;
    holdingTogether.Stop();
    for (const auto& bone : ragdollBones) bone->DisableBone();
}

void Ragdoll2D::SetSimulationActive(bool active) {
    ForEachBody([active](RigidBody& body) { body.SetSimulated(active); });
}

void Ragdoll2D::PlayOnDeathSound() {
    if (deathSound) deathSound->Play();
}

void Ragdoll2D::AddForce(Vec2 force, ForceMode mode) {
    for (const auto& bone : ragdollBones) bone->AddForce(force, mode);
}

void Ragdoll2D::AddForceAtPosition(Vec2 force, Vec2 position, ForceMode mode) {
    for (const auto& bone : ragdollBones) bone->AddForceOnPosition(force, position, mode);
}

void Ragdoll2D::ApplyRootVelocity(Vec2 velocity) {
    rootBone->SetVelocity(velocity);
}

void Ragdoll2D::ResetVelocity() {
    ForEachBody(Halt);
}

void Ragdoll2D::ExpandMass(float multiply) {
    ForEachBody([multiply](RigidBody& body) { body.SetMass(body.Mass() * multiply); });
}

void Ragdoll2D::DisconnectBody() {
    for (HingeJoint* hinge : Object().FindAllInChildren<HingeJoint>()) hinge->Remove();
}

void Ragdoll2D::SetStartTRS(Vec2 position, float rotation, Vec2 scale) {
    alivePosition = position;
    aliveRotation = rotation;
    aliveScale = scale;
}

void Ragdoll2D::Revive() {
    if (std::exchange(reviving, true)) return;
    comingBack = true;
    for (Collider* collider : Object().FindAllInChildren<Collider>()) collider->SetEnabled(false);
    if (reviveEffect) reviveEffectInstance = reviveEffect.Instantiate({.position = alivePosition});
    // The ragdoll may have been frozen out of view, so its bodies are switched on again before the
    // flight.
    SetSimulationActive(true);
    // The flight carries the whole body, so gravity must not pull at it meanwhile.
    ResetVelocity();
    ForEachBody([](RigidBody& body) { body.SetType(BodyType::Kinematic); });
    Start(FlyBack());
}

Routine Ragdoll2D::FlyBack() {
    const Vec2 start = Object().Position();
    const Vec2 target = alivePosition + REVIVE_LIFT;
    // Tumbling can add up to several turns. Only the remainder counts here, so 725 degrees start
    // the flight at 5.
    const float startAngle = DeltaAngle(0, Object().Angle());
    for (float travelled = 0, fraction = 0; fraction < 1;) {
        // The fraction comes from the distance travelled so far, so the first pass leaves the body
        // at its start. The loop ends only because reviveSpeed is above 0, which Describe
        // requires: 2 units at 0.5 take about 4 seconds.
        fraction = Progress(travelled, Distance(start, target));
        // reviveRotationSpeed is the angle at the end of the flight, not a rate: from 90 to 1800,
        // the body is at 945 halfway.
        Object().SetPositionAndAngle(Lerp(start, target, fraction), Lerp(startAngle, reviveRotationSpeed, fraction));
        travelled += Time::Delta() * reviveSpeed;
        co_await NextFrame();
    }
    if (reviveExplosion) reviveExplosion.Instantiate({.position = target});
    StandUp();
}

void Ragdoll2D::StandUp() {
    if (alivePrefab) {
        // Made below an object in the alive pose, the character has that pose already when it notes it for next time.
        SetSignedScale(Object(), aliveScale);
        Object().SetPositionAndAngle(alivePosition, aliveRotation);
        SceneObject& revived = alivePrefab.Instantiate({.parent = &Object()});
        // Detached before the ragdoll is destroyed, or the new character would go with its parent.
        revived.SetParent(nullptr);
        if (settleRevived) settleRevived(revived);
    }
    if (reviveEffectInstance) reviveEffectInstance->Destroy();
    Object().Destroy();
    // Cleared before the event, so that a listener that asks IsComingBack already gets false.
    comingBack = false;
    OnReviveEnded.Raise();
}

}  // namespace game
