/*
 * Adds the components of rails, hinges, weapons, breakable boxes, switches and blocks to the
 * registry it is handed. A call takes a list of types, so a new component joins by being named in
 * one of them, with its header included above.
 */
#include "game/props/install_mechanisms.hpp"

#include "game/props/blocks.hpp"
#include "game/props/box_graphic_details.hpp"
#include "game/props/buttons.hpp"
#include "game/props/cannon.hpp"
#include "game/props/destructibles.hpp"
#include "game/props/drone.hpp"
#include "game/props/guideway.hpp"
#include "game/props/hinges.hpp"
#include "game/props/lever.hpp"
#include "game/props/moving_platform.hpp"
#include "game/props/pillar.hpp"
#include "game/props/rocket.hpp"
#include "game/props/rope.hpp"

namespace game {

void RegisterMechanisms(ComponentRegistry& registry) {
    // A GuidewayWalker refers to the Guideway it follows, and GuidewayPlatformAnimation looks for
    // the walker on its own object.
    registry.Add<Guideway, GuidewayWalker, GuidewayAnimation, GuidewayPlatformAnimation, Rope, PillarBehaviour>();
    registry.Add<HingeJointMotorForceLimits, HingeJointSpriteUpdate, PinnedPhysicalObject>();
    registry.Add<BalloonBehaviour, Cannon, CannonBall, RocketBehaviour, RocketProjectileLookAtController>();
    registry.Add<DestructibleBox, DestructibleWall, ExplosionBox, BoxGraphicDetails>();
    // LeverHandleTrigger has no fields to describe; it finds its Lever among its parents.
    registry.Add<ButtonBehaviour, DestructableButton, TimedButton, Lever, LeverHandleTrigger, PlatformBehaviour>();
    registry.Add<BlockShape, SpawningBlockBehaviour, DespawningBlockBehaviour>();
}

}  // namespace game
