/*
 * Holds a turning object's angle between two limits, places a pin's drawing at the hinge, and
 * hands motor speeds from outside on to the joint. The three components work apart from one
 * another.
 */
#include "game/props/hinges.hpp"

namespace game {

void HingeJointMotorForceLimits::Describe(Schema<HingeJointMotorForceLimits>& schema) {
    schema.Field("lowerLimit", &HingeJointMotorForceLimits::lowerLimit)
        .Field("upperLimit", &HingeJointMotorForceLimits::upperLimit);
}

void HingeJointMotorForceLimits::OnPhysicsStep() {
    constexpr float FULL_TURN = 360;
    // Taking off whole turns brings the angle into a single turn before it is compared: -30 gives
    // 330, and 400 gives 40.
    const float angle = Object().Angle() - FULL_TURN * std::floor(Object().Angle() / FULL_TURN);
    const float allowed = std::min(std::max(angle, lowerLimit), upperLimit);
    // An angle within the limits is not written back.
    if (allowed != angle) Object().SetAngle(allowed);
}

void HingeJointSpriteUpdate::Describe(Schema<HingeJointSpriteUpdate>& schema) {
    schema.Field("jointSprite", &HingeJointSpriteUpdate::jointSprite);
}

void HingeJointSpriteUpdate::OnCreated() {
    if (jointSprite) jointSprite->SetPosition(Object().Get<HingeJoint>().WorldAnchor());
}

void PinnedPhysicalObject::Describe(Schema<PinnedPhysicalObject>& schema) {
    schema.Operation("SetMotorSpeed", &PinnedPhysicalObject::SetMotorSpeed);
}

void PinnedPhysicalObject::SetMotorSpeed(float speed) {
    if (joint) joint->SetMotorSpeed(speed);
}

}  // namespace game
