/*
 * Narrows trigger entries down to balls not yet used up, raises OnEnemyHeadshot if the ball's
 * bounds overlap those of the head, and passes the ball to the wired handler.
 */
#include "game/enemies/enemy_trigger_collider.hpp"

#include "game/enemies/arena.hpp"
#include "game/foundation/game_actions.hpp"

namespace game {

void EnemyTriggerCollider::Describe(Schema<EnemyTriggerCollider>& schema) {
    schema.Field("OnBulletHitEnemyTrigger", &EnemyTriggerCollider::OnBulletHitEnemyTrigger)
        .Field("headshotCollider", &EnemyTriggerCollider::headshotCollider)
        .Field("defaultCollider", &EnemyTriggerCollider::defaultCollider)
        .Field("canBeKilledWithBullets", &EnemyTriggerCollider::canBeKilledWithBullets);
}

void EnemyTriggerCollider::OnTriggerEnter(Collider& other) {
    // Without a head collider the flag is cleared on every entry, so each ball gets through. With
    // one, it stays set after the first ball if canBeKilledWithBullets is true.
    if (!headshotCollider) gotShot = false;
    if (!IsBall(other) || gotShot) return;
    // Something else has used up the ball or the character earlier in this step.
    if (other.Object().IsDoomed() || Object().IsDoomed()) return;

    // Raised before the handler runs, so the headshot is known before the death it may bring.
    if (headshotCollider && headshotCollider->Bounds().Overlaps(other.Bounds())) GameActions::OnEnemyHeadshot.Raise();
    OnBulletHitEnemyTrigger.Invoke(other);
    gotShot = canBeKilledWithBullets;
}

}  // namespace game
