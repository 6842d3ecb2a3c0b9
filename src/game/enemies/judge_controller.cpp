/*
 * Reports the referee's fall as a hostage death, by two routes. A ball comes through OnBulletHit,
 * which asks for the ragdoll itself and leaves this object in place; other causes come through the
 * entity's OnDeadlyCollision, and there the object is destroyed.
 */
#include "game/enemies/judge_controller.hpp"

#include "engine/physics/collider.hpp"
#include "game/foundation/game_actions.hpp"

namespace game {

void JudgeController::Describe(Schema<JudgeController>& schema) {
    schema.Field("animator", &JudgeController::animator).Operation("OnBulletHit", &JudgeController::OnBulletHit);
}

void JudgeController::OnCreated() {
    entity = Object().Get<NPCEntity>();
    entity->OnDeadlyCollision.Subscribe(this, &JudgeController::KillAndDestroyJudge);
}

void JudgeController::OnBulletHit(Collider& bulletCollider) {
    const RigidBody* ball = bulletCollider.Body();
    // Tested before anything else, so that a dead referee neither uses up a ball nor reports a
    // second death.
    if (entity->IsDead() || !ball) return;
    // The ball's body is still read below for the ragdoll's push, so this must not free it at
    // once.
    bulletCollider.Object().Destroy();
    animator->SetTrigger("BallHit");
    entity->CreateRagdoll(*ball);
    KillJudge();
    GameActions::OnJudgeHitWithBall.Raise();
}

void JudgeController::KillJudge() {
    GameActions::OnHostageDie.Rise();
}

void JudgeController::KillAndDestroyJudge(DeathCause /*cause*/) {
    KillJudge();
    Object().Destroy();
}

}  // namespace game
