/*
 * Sends balls off at a fixed angle and speed while `isDefelecting` holds. A hard enough contact
 * clears that flag, which ends both the deflecting and any further defeat.
 */
#include "game/enemies/bosses/dravenko_boss.hpp"

#include "game/enemies/arena.hpp"

namespace game {

void DravenkoBoss::Describe(Schema<DravenkoBoss>& schema) {
    schema.Extends<Boss>()
        .Field("reflectAngle", &DravenkoBoss::reflectAngle)
        .Field("reflectPower", &DravenkoBoss::reflectPower)
        .Field("isDefelecting", &DravenkoBoss::isDefelecting)
        .Field("killEnemyVelocityThreshold", &DravenkoBoss::killEnemyVelocityThreshold)
        .Field("arrow", &DravenkoBoss::arrow)
        .Operation("OnBulletHit", &DravenkoBoss::OnBulletHit);
}

void DravenkoBoss::OnFirstFrame() {
    direction = Direction(reflectAngle);
    // A mirrored arrow points backwards along its own x axis, so it gets the opposite direction:
    // for 30 degrees, that of 210.
    if (arrow) arrow->SetAngle(AngleOf(arrow->WorldPose().IsMirrored() ? -direction : direction));
}

void DravenkoBoss::OnBulletHit(Collider& bulletCollider) {
    if (isDefelecting && IsBall(bulletCollider) && bulletCollider.Body()) DeflectBall(*bulletCollider.Body());
}

void DravenkoBoss::DeflectBall(RigidBody& ball) const {
    // The ball's incoming velocity is dropped, not reflected.
    ball.SetVelocity(direction * reflectPower);
    ball.Object().SetAngle(reflectAngle);
    Animate("Deflect");
}

void DravenkoBoss::OnContactBegin(const Contact& contact) {
    // The speed is tested first, so a contact at 4 or below with the default threshold leaves the
    // flag alone.
    if (contact.Speed() > killEnemyVelocityThreshold && std::exchange(isDefelecting, false)) Defeat("Dravenko");
}

}  // namespace game
