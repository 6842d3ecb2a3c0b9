#pragma once

#include <memory>

#include "engine/scene/component.hpp"

namespace engine {

class SimulatedBody;

enum class BodyType {
    Dynamic,
    /// Goes where its velocity or `MovePosition` takes it, and pushes dynamic bodies out of its way.
    Kinematic,
    Static,
};

/// A force acts for the next physics step; an impulse changes the velocity at once.
enum class ForceMode { Force, Impulse };

/// Moves its object by physics. Its shape is made of the colliders on the object and below it, down to the next body.
/// Writing the object's position or angle teleports it. All of it works from any component's `OnCreated`.
class RigidBody final : public Component {
public:
    static void Describe(Schema<RigidBody>& schema);

    RigidBody();
    ~RigidBody() override;

    BodyType Type() const { return type; }
    void SetType(BodyType value);
    /// A body that is not simulated stays where it is, keeps its velocity, and nothing meets its colliders.
    bool IsSimulated() const { return simulated; }
    void SetSimulated(bool value);

    float Mass() const { return mass; }
    void SetMass(float value);
    void SetGravityScale(float value);
    void SetLinearDrag(float value);
    void SetAngularDrag(float value);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 value);
    /// Degrees per second.
    float AngularVelocity() const;
    void SetAngularVelocity(float value);

    // These act on simulated dynamic bodies only.
    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(float torque, ForceMode mode = ForceMode::Force);

    /// Travels there during the next physics step, pushing and carrying what it touches, and then has its former
    /// velocity again. Jumps instead when that is too far for one step.
    void MovePosition(Vec2 target);

private:
    friend class SimulatedBody;

    void OnEnabled() override;
    void OnDisabled() override;

    template <class T>
    void Change(T& setting, T value);

    BodyType type = BodyType::Dynamic;
    bool simulated = true;
    bool freezeRotation = false;
    /// No body tunnels through static or kinematic colliders; a continuous one not through dynamic ones either.
    bool continuous = false;
    float mass = 1;
    float gravityScale = 1;
    float linearDrag = 0;
    float angularDrag = 0.05F;
    /// These two count only while the body is not in the simulation.
    Vec2 velocity{};
    float angularVelocity = 0;

    std::unique_ptr<SimulatedBody> twin;
};

}  // namespace engine
