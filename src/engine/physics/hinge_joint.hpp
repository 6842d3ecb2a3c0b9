#pragma once

#include <memory>
#include <optional>

#include "engine/physics/rigid_body.hpp"

namespace engine {

class SimulatedHinge;

/// Pins the body of its object to another body, or to the world, as the two stand at its first physics step. Its
/// angles count from there, counter-clockwise, and clockwise on a mirrored object.
class HingeJoint final : public Component {
public:
    static void Describe(Schema<HingeJoint>& schema);

    HingeJoint();
    ~HingeJoint() override;

    /// Null when it is pinned to the world, or has lost its body.
    RigidBody* ConnectedBody() const { return connectedBody.Get(); }
    /// Null pins it to the world.
    void Connect(RigidBody* body);
    /// Whether the connected body was destroyed. The hinge then holds nothing.
    bool HasLostBody() const { return hadBody && !connectedBody; }

    /// The pin, in the object's own space.
    Vec2 Anchor() const { return anchor; }
    void SetAnchor(Vec2 value);
    Vec2 WorldAnchor() const { return Object().WorldPose().Apply(anchor); }

    void SetLimits(float lowerAngle, float upperAngle);
    /// Switches the motor on, in degrees per second.
    void SetMotorSpeed(float speed);
    /// With a motor speed of 0, this is the friction in the hinge.
    void SetMaxMotorTorque(float torque);
    /// The hinge removes itself when it has to hold more than this.
    void SetBreakForce(float force);

private:
    friend class SimulatedHinge;

    void OnCreated() override;

    void MarkChanged();

    Ref<RigidBody> connectedBody;
    Vec2 anchor{};
    /// The lower and the upper angle.
    std::optional<Vec2> limits;
    std::optional<float> motorSpeed;
    float maxMotorTorque = 10000;
    std::optional<float> breakForce;

    bool hadBody = false;
    std::unique_ptr<SimulatedHinge> twin;
};

}  // namespace engine
