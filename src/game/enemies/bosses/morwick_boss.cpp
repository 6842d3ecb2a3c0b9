/*
 * Walks a boss along x until something stops him. Posts and the lure do not know him directly:
 * they raise wired events, which are meant for his operations. `isRunning` says whether he walks
 * and `wasHit` whether he was defeated, because the lure stops him without defeating him.
 */
#include "game/enemies/bosses/morwick_boss.hpp"

#include "game/enemies/patrol.hpp"

namespace game {

void MorwickBoss::Describe(Schema<MorwickBoss>& schema) {
    schema.Extends<Boss>()
        .Field("startMoveDirection", &MorwickBoss::startMoveDirection)
        .Field("runSpeed", &MorwickBoss::runSpeed)
        .Field("visuals", &MorwickBoss::visuals)
        .Operation("OnBulletHit", &MorwickBoss::OnBulletHit)
        .Operation("OnRedirectCollision", &MorwickBoss::OnRedirectCollision)
        .Operation("OnMorwickEnterPlenshawTrigger", &MorwickBoss::OnMorwickEnterPlenshawTrigger);
}

void MorwickBoss::OnCreated() {
    rigidbody = Object().Get<RigidBody>();
    currentMoveDirection = SignOf(startMoveDirection);
    SetBossVisualsOrientation();
}

void MorwickBoss::OnFirstFrame() {
    if (currentMoveDirection != 0) Animate("Shamble");
}

void MorwickBoss::OnPhysicsStep() {
    if (!isRunning) return;
    // At speed 3 and a step of 0.02 he moves 0.06 per step, left when the direction is -1.
    rigidbody->MovePosition(Object().Position() + Vec2(currentMoveDirection * Time::PHYSICS_STEP * runSpeed, 0));
}

void MorwickBoss::OnRedirectCollision() {
    // Once stopped he must not turn round, even if something still bumps into a post.
    if (!isRunning) return;
    currentMoveDirection = -currentMoveDirection;
    SetBossVisualsOrientation();
}

void MorwickBoss::SetBossVisualsOrientation() {
    // Turns a world direction into the object's own: if the object is rotated by half a turn,
    // `Right().x` is -1 and the sign flips.
    Face(*visuals, currentMoveDirection * Object().Right().x);
}

void MorwickBoss::OnMorwickEnterPlenshawTrigger() {
    if (std::exchange(isRunning, false)) Animate("Feast");
}

void MorwickBoss::OnBulletHit() {
    // Cleared without a look at its old value, so that a ball still defeats him while he feasts;
    // `wasHit` keeps the defeat to one.
    isRunning = false;
    if (!std::exchange(wasHit, true)) Defeat("Morwick");
}

void MorwickRedirectCollision::Describe(Schema<MorwickRedirectCollision>& schema) {
    schema.Field("OnZombieRedirectCollisionEnter", &MorwickRedirectCollision::OnZombieRedirectCollisionEnter);
}

void PlenshawController::Describe(Schema<PlenshawController>& schema) {
    schema.Field("OnMorwickEnterTrigger", &PlenshawController::OnMorwickEnterTrigger);
}

void PlenshawController::OnTriggerEnter(Collider& other) {
    // Anything else passes through and leaves the lure in place.
    if (!other.Object().Find<MorwickBoss>()) return;
    OnMorwickEnterTrigger.Invoke();
    Object().Destroy();
}

}  // namespace game
