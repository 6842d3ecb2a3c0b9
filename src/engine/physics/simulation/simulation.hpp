#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/physics/physics_settings.hpp"
#include "engine/physics/simulation/ricochets.hpp"
#include "engine/physics/simulation/simulated_body.hpp"
#include "engine/physics/simulation/simulated_hinge.hpp"
#include "engine/physics/simulation/touch_tracker.hpp"
#include "engine/scene/runtime.hpp"

namespace engine {

/// Steps the Box2D world. Components only record what they want; their twins bring the world up to date before each
/// step and each query, so game code never runs while Box2D is at work.
class Simulation final : public System, b2ContactListener, b2DestructionListener {
public:
    static Simulation& Current() { return SystemOf<Simulation>(); }

    const PhysicsSettings& Settings();
    b2World& World();
    /// The body that hinges take for the world.
    b2Body& Ground();
    TouchTracker& Touches() { return touches; }

    /// Brings every body and collider up to date with its object.
    void Sync();
    /// Whether every body and collider is up to date with its object, as far as `SceneObject::WatchedChanges` tells.
    bool IsInStep() const { return inStepAt && *inStepAt == SceneObject::WatchedChanges(); }

private:
    friend class SimulatedBody;
    friend class SimulatedCollider;
    friend class SimulatedHinge;

    void OnSceneUnloaded() override;
    void StepPhysics() override;
    void PutBodiesInOrder();
    /// Pins the hinges that wait, and takes out those that no longer run.
    void BeginHinges();
    void EndFrame() override;

    void PreSolve(b2Contact* contact, const b2Manifold* /*previous*/) override;
    void PostSolve(b2Contact* contact, const b2ContactImpulse* /*impulse*/) override;
    void SayGoodbye(b2Joint* joint) override { OwnerOf<SimulatedHinge>(*joint).OnNativeDestroyed(); }
    void SayGoodbye(b2Fixture* /*fixture*/) override {}

    std::uint64_t NextSerial() { return ++lastSerial; }

    Asset<PhysicsSettings> settings;
    std::unique_ptr<b2World> world;
    b2Body* ground = nullptr;

    std::vector<SimulatedBody*> bodies;
    std::vector<SimulatedCollider*> colliders;
    std::vector<SimulatedHinge*> hinges;
    std::uint64_t lastSerial = 0;
    /// The colliders that take their shape from something that does not note its changes, so each sync asks them.
    std::vector<SimulatedCollider*> followers;
    /// `SceneObject::WatchedChanges` when all was last known to be up to date.
    std::optional<std::uint32_t> inStepAt;
    /// Whether a body has come, gone or changed its depth since they were last put in order.
    bool orderIsStale = false;
    /// The bodies in the order in which the steps walk them.
    std::vector<SimulatedBody*> stepOrder;
    /// Whether the hinges stand as the last step left them: nothing has needed a sync since, and none waits.
    bool hingesSettled = false;
    /// The hinges that a step may break.
    std::vector<SimulatedHinge*> breakable;

    TouchTracker touches{colliders};
    Ricochets ricochets;
};

}  // namespace engine
