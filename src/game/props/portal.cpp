/*
 * Moves a ball from the portal it touches to the partner, which then holds back further balls
 * until this one has left its trigger. The entry portal flashes on arrival and the exit portal on
 * departure.
 */
#include "game/props/portal.hpp"

#include "game/play/ball.hpp"
#include "game/play/ball_trail.hpp"

namespace game {

void PortalVisuals::Describe(Schema<PortalVisuals>& schema) {
    schema.Field("teleportParticles", &PortalVisuals::teleportParticles);
}

void PortalVisuals::Flash() const {
    if (teleportParticles) teleportParticles.Instantiate({.position = Object().Position()});
}

void PortalBehaviour::Describe(Schema<PortalBehaviour>& schema) {
    using Self = PortalBehaviour;
    schema.Field("otherPortal", &Self::otherPortal).Field("portalSound", &Self::portalSound);
}

void PortalBehaviour::OnTeleportThroughThisPortal(BallBehaviour& ball) {
    teleportedBall = ball.Object();
    waitForTeleport = true;
}

void PortalBehaviour::OnTriggerEnter(Collider& other) {
    auto* ball = other.Object().Find<BallBehaviour>();
    if (!ball || !otherPortal || IsWaiting()) return;

    // The partner must be told before the ball is moved, or its own trigger would send the ball
    // straight back.
    otherPortal->OnTeleportThroughThisPortal(*ball);
    auto& trails = ball->Object().Get<BallTrailController>();
    // The old trail is let go before the jump and a new one made after it, so that no trail is
    // drawn between the portals.
    const SceneObject& oldTrail = trails.LeaveAliveTrail();
    ball->Object().SetPosition(otherPortal->Object().Position());
    trails.CreateNewTrailInstance(oldTrail);
    portalVisuals->Flash();
    if (portalSound) portalSound->Play();
}

void PortalBehaviour::OnTriggerExit(Collider& other) {
    if (!teleportedBall || &*teleportedBall != &other.Object()) return;
    waitForTeleport = false;
    portalVisuals->Flash();
}

}  // namespace game
