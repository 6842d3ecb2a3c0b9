/*
 * Turns a character's fatal hit into a death that the game hears of. Causes other than a ball
 * arrive through the entity's OnDeadlyCollision and lead to KillEnemy; a ball goes through
 * DieByBall, which calls KillEnemy only if the entity gave it a ragdoll. As the entity gives just
 * one, a second ball can't announce the same death again.
 */
#include "game/enemies/enemy_controller.hpp"

#include "engine/physics/collider.hpp"
#include "game/enemies/enemies_shot_with_one_bullet.hpp"
#include "game/foundation/game_actions.hpp"
#include "game/foundation/sound_players.hpp"
#include "game/foundation/vibration_controller.hpp"

namespace game {

void EnemyController::Describe(Schema<EnemyController>& schema) {
    schema.Field("deathSounds", &EnemyController::deathSounds)
        .Field("bigDeathSounds", &EnemyController::bigDeathSounds)
        .Field("enemyDeathSound", &EnemyController::enemyDeathSound);
}

void EnemyController::OnCreated() {
    entity = Object().Get<NPCEntity>();
    entity->OnDeadlyCollision.Subscribe(this, &EnemyController::KillEnemy);
    // Listeners get the enemy with its entity set, but before its death clip is chosen below.
    GameActions::OnEnemySpawned.Raise(*this);

    const auto& clips = entity->enemyType == EnemyType::Big ? bigDeathSounds : deathSounds;
    // Picked once per enemy; an empty list leaves the source with the clip it had.
    if (enemyDeathSound && !clips.empty()) enemyDeathSound->SetClip(CosmeticRandom().Pick(clips));
}

bool EnemyController::DieByBall(const Collider& bulletCollider) {
    const RigidBody* ball = bulletCollider.Body();
    if (!ball || !entity->CreateRagdoll(*ball)) return false;
    KillEnemy(DeathCause::Bullet);
    return true;
}

void EnemyController::KillEnemy(DeathCause deathCause) {
    if (enemyDeathSound) AudioIndividualPlayer::CreateIndividualPlayer(*enemyDeathSound);
    VibrationController::Haptic(HapticPattern::MediumImpact);
    GameActions::OnSpecificEnemyDie.Raise(*this);
    GameActions::OnEnemyDeath.Rise(deathCause);
    // Comes last, so that both events above hand out an enemy that this method has not yet
    // destroyed.
    Object().Destroy();
}

void StandardEnemy::Describe(Schema<StandardEnemy>& schema) {
    schema.Extends<EnemyController>().Operation("OnBulletHitEnemy", &StandardEnemy::OnBulletHitEnemy);
}

void StandardEnemy::OnBulletHitEnemy(Collider& bulletCollider) {
    if (!DieByBall(bulletCollider)) return;
    // The counter sits on the ball, so it adds up kills across enemies. Hits on the dead have
    // returned above and don't count.
    if (auto* counter = bulletCollider.Object().Find<EnemiesShotWithOneBullet>()) counter->EnemyKilled();
}

}  // namespace game
