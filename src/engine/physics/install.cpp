/*
 * Adds the simulation to the runtime as a system and registers the physics components, with the
 * concrete colliders and effectors but not their abstract bases.
 */
#include "engine/physics/install.hpp"

#include "engine/physics/effectors.hpp"
#include "engine/physics/simulation/simulation.hpp"
#include "engine/scene/registry.hpp"

namespace engine {

void InstallPhysics(Runtime& runtime) {
    runtime.AddSystem<Simulation>();
    runtime.Registry()
        .Add<RigidBody, BoxCollider, CircleCollider, CapsuleCollider, PolygonCollider, HingeJoint, PointEffector,
             AreaEffector>();
}

}  // namespace engine
