/*
 * Destroys each ball that hits the living goalkeeper and plays a meal for it.
 * `animationInProgress` links the two ends of a meal: `BeginMeal` sets it and `AnimationEnded`
 * clears it. Until that call comes, further balls vanish without the event, the particles or the
 * sound.
 */
#include "game/enemies/blocker_enemy.hpp"

#include "engine/physics/collider.hpp"
#include "game/foundation/game_actions.hpp"
#include "game/play/ball_sprite_adjuster.hpp"

namespace game {

void BlockerEnemy::Describe(Schema<BlockerEnemy>& schema) {
    schema.Extends<EnemyController>()
        .Field("animator", &BlockerEnemy::animator)
        .Field("linesParticles", &BlockerEnemy::linesParticles)
        .Field("ballDestructionParticles", &BlockerEnemy::ballDestructionParticles)
        .Field("ballSpriteRenderer", &BlockerEnemy::ballSpriteRenderer)
        .Field("ballEatingSound", &BlockerEnemy::ballEatingSound)
        .Operation("OnBulletHit", &BlockerEnemy::OnBulletHit)
        .Operation("AnimationEnded", &BlockerEnemy::AnimationEnded);
}

void BlockerEnemy::OnCreated() {
    // The base class has its own set-up, which this override would otherwise replace.
    EnemyController::OnCreated();
    ballSpriteRenderer->sprite = BallSpriteAdjuster::GetCurrentBallSkin();
}

void BlockerEnemy::OnBulletHit(Collider& bulletCollider) {
    if (entity->IsDead()) return;
    if (!animationInProgress && bulletCollider.Body()) BeginMeal(*bulletCollider.Body());
    // Set for a ball in mid-meal too; only the effects in `BeginMeal` are held back.
    animator->SetTrigger("EatBall");
    bulletCollider.Object().Destroy();
}

void BlockerEnemy::BeginMeal(const RigidBody& ball) {
    GameActions::OnGoalkeeperEatBall.Raise();
    Object().SetMirrored(ball.Velocity().x < 0);
    // One physics step ahead of the ball: at x = 3 with speed 10 and a step of 0.02, the burst
    // appears at 3.2.
    ballDestructionParticles->Object().SetPosition(ball.Object().Position() + ball.Velocity() * Time::PHYSICS_STEP);
    ballDestructionParticles->Play();
    linesParticles->Play();
    ballEatingSound->Play();
    animationInProgress = true;
}

}  // namespace game
