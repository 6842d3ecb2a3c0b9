/*
 * Two components answer a hit on a board by invoking their own onHit and then raising the
 * game-wide OnCoachBoardHit. The detector acts on solid contacts and leaves the ball's motion
 * alone, while the shield is a trigger, which stops nothing, so it has to turn the projectile's
 * velocity itself.
 */
#include "game/enemies/coach_board.hpp"

#include "engine/physics/collider.hpp"
#include "game/enemies/arena.hpp"
#include "game/foundation/game_actions.hpp"
#include "game/play/game_data.hpp"

namespace game {

void EnemyCoachBoardHitDetector::Describe(Schema<EnemyCoachBoardHitDetector>& schema) {
    schema.Field("onHit", &EnemyCoachBoardHitDetector::onHit);
}

void EnemyCoachBoardHitDetector::OnContactBegin(const Contact& contact) {
    if (!IsBall(contact.other)) return;
    onHit.Invoke();
    GameActions::OnCoachBoardHit.Raise();
}

void ReflectShield::Describe(Schema<ReflectShield>& schema) {
    schema.Field("onHit", &ReflectShield::onHit);
}

void ReflectShield::OnCreated() {
    projectileMask = LayerMask::Of(GameData::BULLET_LAYER()) | LayerMask::Of(GameData::GRENADE_LAYER());
}

void ReflectShield::OnTriggerEnter(Collider& other) {
    RigidBody* projectile = other.Body();
    // Colliders without a body have no velocity to turn, and a shield already marked for
    // destruction deflects nothing more.
    if (!projectile || !projectileMask.Contains(other.Object().GetLayer()) || Object().IsDoomed()) return;
    projectile->SetVelocity(Reflect(projectile->Velocity(), Object().Right()));
    onHit.Invoke();
    GameActions::OnCoachBoardHit.Raise();
}

}  // namespace game
