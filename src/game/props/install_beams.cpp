/*
 * Adds the components of portals, moles, trampolines, surfaces, beams, fields and timers to the
 * registry it is handed. Some of them rely on others in the list: MoleController gets MoleInjuries
 * and TimeTrigger from its own object.
 */
#include "game/props/install_beams.hpp"

#include "game/props/electric_wall.hpp"
#include "game/props/emitter_follower.hpp"
#include "game/props/gravity_field.hpp"
#include "game/props/laser.hpp"
#include "game/props/magnet.hpp"
#include "game/props/mole.hpp"
#include "game/props/portal.hpp"
#include "game/props/prismatic_wall.hpp"
#include "game/props/prop_color.hpp"
#include "game/props/removable_blockade.hpp"
#include "game/props/sprinkler.hpp"
#include "game/props/surfaces.hpp"
#include "game/props/timers.hpp"
#include "game/props/trampolines.hpp"

namespace game {

void RegisterBeamsAndSurfaces(ComponentRegistry& registry) {
    registry.Add<PortalBehaviour, PortalVisuals, PrismaticWall, RemovableBlockade, MoleController, MoleInjuries>();
    registry.Add<TrampolineBehaviour, TrampolineTovik>();
    registry.Add<Spikes, AppearingPhysicalObject, BulletproofGlassBehaviour, PhysicalObjectBehaviour>();
    // MagnetBehaviour takes its slice from the CirclePathCreator on the same object.
    // LaserBehaviour looks for a LaserEffector on what it touches, and InstallProps adds that type
    // itself.
    registry.Add<ElectricWall, ElectricWallSegment, LaserBehaviour, MagnetBehaviour, CirclePathCreator>();
    registry.Add<GravityFieldBehaviour, GravityFieldAnimation, Sprinkler, EmmiterFollower>();
    registry.Add<TimeTrigger, PropsTimeTrigger, DestroyObject, PropColor>();
}

}  // namespace game
