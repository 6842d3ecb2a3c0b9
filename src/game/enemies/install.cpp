/*
 * Adds the component types of enemies, bosses, ragdolls and skins to the runtime's registry in a
 * single call. The types are grouped by line only for reading, as each line calls the same Add on
 * the same registry.
 */
#include "game/enemies/install.hpp"

#include "engine/scene/registry.hpp"
#include "engine/scene/runtime.hpp"
#include "game/enemies/armored_enemy.hpp"
#include "game/enemies/blocker_enemy.hpp"
#include "game/enemies/bosses/brisval_boss.hpp"
#include "game/enemies/bosses/dravenko_boss.hpp"
#include "game/enemies/bosses/eldermoss_boss.hpp"
#include "game/enemies/bosses/kettrin_boss.hpp"
#include "game/enemies/bosses/morwick_boss.hpp"
#include "game/enemies/bosses/ostrel_vannick_boss.hpp"
#include "game/enemies/bosses/quennel_boss.hpp"
#include "game/enemies/bosses/tabrizo_boss.hpp"
#include "game/enemies/coach_board.hpp"
#include "game/enemies/enemies_shot_with_one_bullet.hpp"
#include "game/enemies/enemy_animation.hpp"
#include "game/enemies/judge_controller.hpp"
#include "game/enemies/medic_enemy.hpp"
#include "game/enemies/ragdoll_preloader.hpp"
#include "game/enemies/runner_enemy.hpp"
#include "game/enemies/sprite_disapearer.hpp"
#include "game/enemies/wounds.hpp"

namespace game {

void InstallEnemies(Runtime& runtime) {
    ComponentRegistry& registry = runtime.Registry();
    // EnemyController is added in its own right, although StandardEnemy and MedicEnemy derive from
    // it.
    registry.Add<NPCEntity, EnemyController, EnemyTriggerCollider, EnemiesShotWithOneBullet, EnemyAnimation>();
    registry.Add<StandardEnemy, RunnerEnemy, ArmoredEnemy, BlockerEnemy, MedicEnemy, JudgeController>();
    // HealthPack has no include of its own here: it comes in through medic_enemy.hpp, which also
    // brings NPCEntity and EnemyController.
    registry.Add<EnemyCoachBoardHitDetector, ReflectShield, HealthPack>();
    registry.Add<Ragdoll2D, RagdollBone, RagdollPreloader>();
    // EnemyAtlas and EnemyAtlasesList describe a schema as well, but they are plain data and not
    // components, so they don't belong here.
    registry.Add<EnemySkin, EnemiesSkinsSetter, EnemyWound, WoundsManager, SpriteDisapearer>();
    // TabrizoBoss is added under its own type; its base, Boss, is in none of these lists.
    registry.Add<DravenkoBoss, OstrelVannickBoss, OstrelVannickPupil, QuennelBoss, EldermossBoss, PathCreator,
                 BrisvalBoss, KettrinBoss, MorwickBoss, MorwickRedirectCollision, PlenshawController, TabrizoBoss>();
}

}  // namespace game
