/*
 * Answers shots with particle effects and notices a ball that returns through the player.
 * GunFireParticles plays when called, while the other two components listen to OnPlayerShoot.
 * SelfshotAchievementController ignores balls for a moment after each shot, then reports one that
 * enters its trigger.
 */
#include "game/play/shot_listeners.hpp"

#include "engine/physics/collider.hpp"
#include "game/foundation/game_actions.hpp"
#include "game/play/game_data.hpp"

namespace game {
namespace {

/// By then a ball has left the player, whichever way it was kicked.
constexpr float TIME_TO_LEAVE_PLAYER = 0.4F;

}  // namespace

void GunFireParticles::Describe(Schema<GunFireParticles>& schema) {
    schema.Field("fireParticles", &GunFireParticles::fireParticles);
}

void GunFireParticles::Play() const {
    for (const auto& particles : fireParticles) particles->Play();
}

void RocketFiredEffectController::Describe(Schema<RocketFiredEffectController>& schema) {
    schema.Field("muzzleParticleSystem", &RocketFiredEffectController::muzzleParticleSystem);
}

void RocketFiredEffectController::OnFirstFrame() {
    GameActions::OnPlayerShoot.Register(this, &RocketFiredEffectController::PlayMuzzleEffect);
}

void SelfshotAchievementController::OnEnabled() {
    GameActions::OnPlayerShoot.Register(this, &SelfshotAchievementController::OnPlayerShoot);
}

void SelfshotAchievementController::OnDisabled() {
    GameActions::OnPlayerShoot.Unregister(this, &SelfshotAchievementController::OnPlayerShoot);
}

void SelfshotAchievementController::OnPlayerShoot(SceneObject& /*projectile*/) {
    ignoreBallCollision = true;
    // Each shot restarts the wait: after shots at 0 and 0.3 s, balls count from 0.7 s. Without the
    // cancel, the first call would end it at 0.4 s, with the second ball just leaving.
    CancelDelayedCalls();
    CallAfter(TIME_TO_LEAVE_PLAYER, [this] { ignoreBallCollision = false; });
}

void SelfshotAchievementController::OnTriggerEnter(Collider& other) {
    // The flag starts out true, so no ball counts before the first shot either.
    if (!ignoreBallCollision && other.Object().GetLayer() == GameData::BULLET_LAYER()) {
        GameActions::OnBallReturnThroughPlayer.Raise();
    }
}

}  // namespace game
