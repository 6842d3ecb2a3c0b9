#include "game/enemies/enemies_shot_with_one_bullet.hpp"

namespace game {

void EnemiesShotWithOneBullet::EnemyKilled() {
    ++oneShotKills;
}

}  // namespace game
