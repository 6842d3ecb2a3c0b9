#pragma once

#include <memory>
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

private:
    friend class SimulatedBody;
    friend class SimulatedCollider;
    friend class SimulatedHinge;

    void OnSceneUnloaded() override;
    void StepPhysics() override;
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

    TouchTracker touches{colliders};
    Ricochets ricochets;
};

}  // namespace engine
