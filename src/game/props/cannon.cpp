/*
 * Swings a barrel, takes in a ball that enters its trigger and fires it again after a wait; a
 * shell that blows up on its first trigger contact is here too. The shot routine is the cannon's
 * state: while it runs, the barrel stands still and no further ball is taken. The shell ends
 * either in its blast or by leaving the play area.
 */
#include "game/props/cannon.hpp"

#include "engine/physics/collider.hpp"
#include "game/foundation/particle_detacher.hpp"
#include "game/play/ball.hpp"
#include "game/play/play_area.hpp"
#include "game/props/blast.hpp"

namespace game {

void Cannon::Describe(Schema<Cannon>& schema) {
    schema.Field("startAngle", &Cannon::startAngle)
        .Field("rotationAngle", &Cannon::rotationAngle)
        .Field("rotateAround", &Cannon::rotateAround)
        .Field("rotationSpeed", &Cannon::rotationSpeed)
        .Field("timeToFire", &Cannon::timeToFire)
        .Field("barrelTransform", &Cannon::barrelTransform)
        .Field("barrelEnd", &Cannon::barrelEnd)
        .Field("OnLoaded", &Cannon::OnLoaded)
        .Field("OnFired", &Cannon::OnFired)
        .Require([](const Cannon& cannon) { return cannon.barrelTransform && cannon.barrelEnd; },
                 "a cannon needs its barrelTransform and barrelEnd");
}

void Cannon::OnFirstFrame() {
    currentAngle = startAngle;
    // Taken once, so a later change of timeToFire does not reach the shots.
    fireWait = timeToFire;
    AimBarrel();
}

void Cannon::OnFrame() {
    if (shot.IsRunning()) return;
    const auto direction = static_cast<float>(rotationDirection);
    currentAngle += rotationSpeed * Time::Delta() * direction;
    // With a startAngle of 10 and a rotationAngle of 30, an angle of 41 is set back to 40 before
    // the turn. Otherwise a shorter next step could leave it past the limit, and the direction
    // would flip again.
    if (!rotateAround && std::abs(currentAngle - startAngle) > rotationAngle) {
        currentAngle = startAngle + std::copysign(rotationAngle, currentAngle - startAngle);
        rotationDirection = -rotationDirection;
    }
    AimBarrel();
}

void Cannon::AimBarrel() {
    // The muzzle lies below the barrel's origin.
    constexpr float QUARTER_TURN = 90;
    barrelTransform->SetAngle(currentAngle + QUARTER_TURN);
}

void Cannon::OnTriggerEnter(Collider& other) {
    auto* ball = other.Object().Find<BallBehaviour>();
    if (ball && !shot.IsRunning()) shot = Start(Shoot(ball));
}

Routine Cannon::Shoot(Ref<BallBehaviour> ball) {
    ball->Object().SetActive(false);
    OnLoaded.Invoke();
    co_await Seconds(fireWait);
    // The ball may be destroyed during the wait; the shot then ends without OnFired.
    if (!ball) co_return;

    // Moved while still inactive, so that it appears at the muzzle.
    ball->Object().SetPosition(barrelEnd->Position());
    ball->Object().SetActive(true);
    ball->ShootBullet(barrelEnd->Up());
    OnFired.Invoke();
}

void CannonBall::Describe(Schema<CannonBall>& schema) {
    schema.Field("explosionRange", &CannonBall::explosionRange)
        .Field("explosionForce", &CannonBall::explosionForce)
        .Field("explosionParticles", &CannonBall::explosionParticles)
        .Field("OnLaunched", &CannonBall::OnLaunched)
        .Field("OnExploded", &CannonBall::OnExploded)
        .Operation("SetVelocity", &CannonBall::SetVelocity);
}

void CannonBall::OnCreated() {
    physicalBody = Object().Get<RigidBody>();
    camera = Camera::Main();
}

void CannonBall::SetVelocity(float speed) {
    // Raised only when it starts from rest; a new speed in flight raises nothing.
    if (physicalBody->Velocity() == Vec2()) OnLaunched.Invoke();
    physicalBody->SetVelocity(Object().Up() * speed);
}

void CannonBall::OnFrame() {
    if (camera && IsOutOfPlayArea(Object().Position(), *camera)) Object().Destroy();
}

void CannonBall::OnTriggerEnter(Collider& /*other*/) {
    // Several triggers can be touched before the object is gone; only the first sets off the
    // blast.
    if (std::exchange(exploaded, true)) return;
    Blast{.center = Object().Position(), .radius = explosionRange, .power = explosionForce}.Detonate();
    if (explosionParticles) explosionParticles->Play();
    OnExploded.Invoke();
    for (ParticleDetacher* particles : Object().FindAllInChildren<ParticleDetacher>()) particles->Detach();
    Object().Destroy();
}

}  // namespace game
