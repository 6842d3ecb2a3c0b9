/*
 * Names what felled a character, passed along with the death events.
 */
#pragma once

namespace game {

enum class DeathCause { Bullet, Grenade, OtherEnemy, OtherObject, DeadlySaw, OutOfCamera, Explosion, Laser };

}  // namespace game
