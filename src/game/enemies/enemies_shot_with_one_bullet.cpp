/*
 * Counts one ball's kills: with three, the achievement advances on the second and the third.
 */
#include "game/enemies/enemies_shot_with_one_bullet.hpp"

#include "game/meta/achievements_manager.hpp"

namespace game {

void EnemiesShotWithOneBullet::EnemyKilled() {
    if (++oneShotKills > 1) AchievementsManager::instance()->ProgressAchievement(GPGSIds::achievement_hitman, 1);
}

}  // namespace game
