#pragma once

#include "engine/physics/hinge_joint.hpp"
#include "game/prelude.hpp"

namespace game {

/// Keeps its object's angle, counted from 0 to 360, between two limits.
class HingeJointMotorForceLimits final : public Component {
public:
    static void Describe(Schema<HingeJointMotorForceLimits>& schema);

private:
    void OnPhysicsStep() override;

    float lowerLimit = 0;
    float upperLimit = 0;
};

/// Puts the drawing of a pin where its object's hinge is.
class HingeJointSpriteUpdate final : public Component {
public:
    static void Describe(Schema<HingeJointSpriteUpdate>& schema);

private:
    void OnCreated() override;

    Ref<SceneObject> jointSprite;
};

/// Lets switches drive the motor of its object's hinge.
class PinnedPhysicalObject final : public Component {
public:
    static void Describe(Schema<PinnedPhysicalObject>& schema);

    /// Degrees per second.
    void SetMotorSpeed(float speed);

private:
    void OnCreated() override { joint = Object().Get<HingeJoint>(); }

    Ref<HingeJoint> joint;
};

}  // namespace game
