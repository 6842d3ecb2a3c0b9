/*
 * Puts the component types of the props into the runtime's registry: two groups through helper
 * functions, and the two types between them directly.
 */
#include "game/props/install.hpp"

#include "engine/scene/registry.hpp"
#include "engine/scene/runtime.hpp"
#include "game/props/explodable.hpp"
#include "game/props/install_beams.hpp"
#include "game/props/install_mechanisms.hpp"
#include "game/props/laser_effector.hpp"

namespace game {

void InstallProps(Runtime& runtime) {
    ComponentRegistry& registry = runtime.Registry();
    RegisterBeamsAndSurfaces(registry);
    registry.Add<Explodable, LaserEffector>();
    RegisterMechanisms(registry);
}

}  // namespace game
