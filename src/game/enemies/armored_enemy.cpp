/*
 * Gives an enemy one extra life in the form of a suit. While `hasArmor` holds, a ball that `Repel`
 * turns back swaps the big figure and trigger for the small ones and scatters the suit; after
 * that, balls go straight to `DieByBall`. `SpawnArmorParts` clears the flag, whether a ball or a
 * death from another cause sets it off.
 */
#include "game/enemies/armored_enemy.hpp"

#include "engine/physics/queries.hpp"
#include "game/foundation/game_actions.hpp"
#include "game/play/game_controller.hpp"

namespace game {

void ArmoredEnemy::Describe(Schema<ArmoredEnemy>& schema) {
    schema.Extends<EnemyController>()
        .Field("bigDude", &ArmoredEnemy::bigDude)
        .Field("smallDude", &ArmoredEnemy::smallDude)
        .Field("armorParts", &ArmoredEnemy::armorParts)
        .Field("armorDecompositionForce", &ArmoredEnemy::armorDecompositionForce)
        .Field("triggerMask", &ArmoredEnemy::triggerMask)
        .Field("Trigger_Big", &ArmoredEnemy::Trigger_Big)
        .Field("Trigger_Small", &ArmoredEnemy::Trigger_Small)
        .Field("suitTakedownSound", &ArmoredEnemy::suitTakedownSound)
        .Operation("OnBulletHit", &ArmoredEnemy::OnBulletHit);
}

void ArmoredEnemy::OnFirstFrame() {
    if (!hasArmor) return;
    SetArmorPartsSkin();
    SetSmallDudeSkin();
}

int ArmoredEnemy::GetCurrentWorldId() {
    return GameController::WorldOfScene();
}

void ArmoredEnemy::OnBulletHit(Collider& bulletCollider) {
    if (!hasArmor) {
        DieByBall(bulletCollider);
        return;
    }
    RigidBody* ball = bulletCollider.Body();
    // `Repel` comes last because it moves and turns the ball; a dead enemy must not deflect
    // anything. When it returns false the suit stays on and the ball flies on untouched.
    if (entity->IsDead() || !ball || !Repel(*ball)) return;

    bigDude->SetActive(false);
    smallDude->SetActive(true);
    entity->SpawnHitAnimation(ball->Object().Position());
    SpawnArmorParts();
    Trigger_Big->Object().SetActive(false);
    Trigger_Small->Object().SetActive(true);
    GameActions::OnArmoredGuyUndressed.Raise();
}

bool ArmoredEnemy::Repel(RigidBody& ball) const {
    const Vec2 velocity = ball.Velocity();
    // Steps back along the flight to find where the ball met the suit. At speed 10 and a step of
    // 0.02 the stride is 0.2, so the ray starts 0.2 behind the ball and reaches 0.2 beyond it.
    const Vec2 stride = velocity * Time::PHYSICS_STEP;
    const auto hit = RayCast(ball.Object().Position() - stride, velocity, 2 * Length(stride), triggerMask);
    if (!hit) return false;

    // From the surface, however deep the step took it: or it would touch the man inside as he appears.
    ball.Object().SetPosition(hit->point);
    ball.SetVelocity(Reflect(velocity, hit->normal));
    return true;
}

void ArmoredEnemy::SpawnArmorParts() {
    // Clears the flag as it tests it, so a death after the suit is gone does not scatter the
    // pieces again.
    if (!std::exchange(hasArmor, false)) return;
    armorParts->SetActive(true);
    // Detached, the pieces no longer follow the enemy.
    armorParts->SetParent(nullptr);
    suitTakedownSound->Play();
    for (RigidBody* piece : armorParts->FindAllInChildren<RigidBody>()) {
        piece->AddForce(Normalized(piece->Object().Position() - Object().Position()) * armorDecompositionForce);
    }
}

void ArmoredEnemy::KillEnemy(DeathCause deathCause) {
    SpawnArmorParts();
    EnemyController::KillEnemy(deathCause);
}

}  // namespace game
