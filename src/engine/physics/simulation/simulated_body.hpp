#pragma once

#include <optional>
#include <vector>

#include "engine/physics/rigid_body.hpp"
#include "engine/physics/simulation/native.hpp"

namespace engine {

class SimulatedCollider;
class Simulation;

/// A `RigidBody`'s twin in the Box2D world, and the traffic between the two.
class alignas(64) SimulatedBody {
public:
    explicit SimulatedBody(RigidBody& owner);
    ~SimulatedBody();
    SimulatedBody(const SimulatedBody&) = delete;
    SimulatedBody& operator=(const SimulatedBody&) = delete;

    /// Made on first use, which may come before the body's own hooks have run.
    static SimulatedBody& Of(RigidBody& body);

    SceneObject& Object() const { return object; }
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
    /// The version of its object's pose once the last step had put the object where the body is.
    std::uint32_t VersionAfterStep() const { return versionAfterStep; }

    /// `followWay` has it note its way through the step, for the sweeps through triggers.
    void BeginStep(bool followWay);
    /// Marks where it is now as a corner of its way through this step.
    void MarkWaypoint();
    /// Where its origin went in the last step, from start to end, if it followed its way.
    const std::vector<Vec2>& Way() const { return way; }
    /// Moves the object to where the step has left the body, and tells whether the two agree now.
    bool EndStep(bool followWay);
    /// Asks the caches for what `EndStep` reads first.
    void PrefetchForEndStep() const;
    /// Has the object drawn that far between the last two steps. `inStep` spares it a sync that would change nothing.
    void Interpolate(float fraction, bool inStep);

private:
    void Create();
    void FollowObject();
    void RememberPose();
    void BeginMoves();
    void EndMoves();

    // What each step reads and writes comes first: the first cache line serves every step and frame, the second only
    // the bodies that move.
    SceneObject& object;
    b2Body* native = nullptr;
    std::vector<Vec2> way;
    b2Vec2 previousPosition{0, 0};
    float previousAngle = 0;
    std::optional<Vec2> positionTarget;

    /// The object's pose when the two last agreed.
    Pose knownPose;
    std::uint32_t knownVersion = 0;
    std::uint32_t versionAfterStep = 0;
    /// Of `colliders`, those on objects below the body's own.
    int carriedColliders = 0;
    std::optional<b2Vec2> velocityBeforeMove;
    bool poseIsSane = true;
    bool massIsStale = true;
    int depth = 0;

    RigidBody& owner;
    Simulation& simulation;
    std::vector<SimulatedCollider*> colliders;
};

}  // namespace engine
