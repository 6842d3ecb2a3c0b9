#pragma once

#include <optional>
#include <vector>

#include "engine/physics/rigid_body.hpp"
#include "engine/physics/simulation/native.hpp"

namespace engine {

class SimulatedCollider;
class Simulation;

/// A `RigidBody`'s twin in the Box2D world, and the traffic between the two.
class SimulatedBody {
public:
    explicit SimulatedBody(RigidBody& owner);
    ~SimulatedBody();
    SimulatedBody(const SimulatedBody&) = delete;
    SimulatedBody& operator=(const SimulatedBody&) = delete;

    /// Made on first use, which may come before the body's own hooks have run.
    static SimulatedBody& Of(RigidBody& body);

    SceneObject& Object() const { return owner.Object(); }
    /// Null until its object has been active.
    b2Body* Native() const { return native; }
    bool IsPresent() const;
    int Depth() const { return depth; }

    /// Brings the Box2D body up to date with the object.
    void Sync();
    void SyncMass();
    void ApplySettings();
    /// Takes it out of the Box2D world; the next `Sync` puts it into the one there is then.
    void Withdraw();

    void Attach(SimulatedCollider& collider);
    void Detach(SimulatedCollider& collider);
    /// Has the colliders below it look for their body again.
    void RegroupColliders();

    void MoveTo(Vec2 position) { positionTarget = position; }

    void BeginStep();
    /// Marks where it is now as a corner of its way through this step.
    void MarkWaypoint();
    /// Where its origin went in the last step, from start to end.
    const std::vector<Vec2>& Way() const { return way; }
    /// Moves the object to where the step has left the body.
    void EndStep();
    /// Has the object drawn that far between the last two steps.
    void Interpolate(float fraction);

private:
    void Create();
    void FollowObject();
    void RememberPose();
    void BeginMoves();
    void EndMoves();

    RigidBody& owner;
    Simulation& simulation;
    b2Body* native = nullptr;
    std::vector<SimulatedCollider*> colliders;
    bool massIsStale = true;
    int depth = 0;

    /// The object's pose when the two last agreed.
    Pose knownPose;
    std::uint32_t knownVersion = 0;
    bool poseIsSane = true;

    std::optional<Vec2> positionTarget;
    std::optional<b2Vec2> velocityBeforeMove;

    std::vector<Vec2> way;
    b2Vec2 previousPosition{0, 0};
    float previousAngle = 0;
};

}  // namespace engine
