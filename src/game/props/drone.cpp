/*
 * Flies a drone at a set velocity without gravity and pops it on a hard contact. The setters
 * change just the stored velocity, which each physics step writes to the body again, so knocks do
 * not last.
 */
#include "game/props/drone.hpp"

#include "engine/physics/contact.hpp"
#include "game/foundation/game_actions.hpp"
#include "game/props/prop_feedback.hpp"

namespace game {

void BalloonBehaviour::Describe(Schema<BalloonBehaviour>& schema) {
    schema.Field("balloonVelocity", &BalloonBehaviour::balloonVelocity)
        .Field("balloonDestroyVelocityThreshold", &BalloonBehaviour::balloonDestroyVelocityThreshold)
        .Field("destroyObjectParticles", &BalloonBehaviour::destroyObjectParticles)
        .Field("droneHitSound", &BalloonBehaviour::droneHitSound)
        .Operation("SetVelocityX", &BalloonBehaviour::SetVelocityX)
        .Operation("SetVelocityY", &BalloonBehaviour::SetVelocityY)
        .Operation("Pop", &BalloonBehaviour::Pop);
}

void BalloonBehaviour::OnFirstFrame() {
    physicalBody->SetGravityScale(0);
    physicalBody->SetVelocity(balloonVelocity);
}

void BalloonBehaviour::OnContactBegin(const Contact& contact) {
    // Strictly above: at the default of 2, a contact at exactly 2 leaves it flying.
    if (contact.Speed() > balloonDestroyVelocityThreshold) Pop();
}

void BalloonBehaviour::Pop() {
    // Keeps a second contact or call from raising the event again.
    if (Object().IsDoomed()) return;
    GameActions::OnDroneDestroyed.Raise();
    if (destroyObjectParticles) {
        ShowEffect(destroyObjectParticles, Object().Position());
        PlayDetached(droneHitSound);
    }
    Object().Destroy();
}

}  // namespace game
