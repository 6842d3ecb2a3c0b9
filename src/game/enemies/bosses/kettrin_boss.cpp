/*
 * Drives the shared patrol in one direction with run and stop animations, and destroys whatever
 * its bullet operation is handed.
 */
#include "game/enemies/bosses/kettrin_boss.hpp"

namespace game {

void KettrinBoss::Describe(Schema<KettrinBoss>& schema) {
    DescribePatrol(schema);
    schema.Field("onBallSwallowed", &KettrinBoss::onBallSwallowed)
        .Operation("OnBulletHitEnemy", &KettrinBoss::OnBulletHitEnemy);
}

void KettrinBoss::OnFirstFrame() {
    if (moveDirection != 0) animator->SetTrigger("Run");
}

void KettrinBoss::OnPhysicsStep() {
    // Clamping holds the target on the line: a fraction of 1.2 becomes 1.
    RunTo(Clamp01(Fraction()));
    if (ShouldBrake()) animator->SetTrigger("Stop");
}

void KettrinBoss::OnBulletHitEnemy(Collider& bulletCollider) {
    bulletCollider.Object().Destroy();
    onBallSwallowed.Invoke();
}

}  // namespace game
