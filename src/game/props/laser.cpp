/*
 * Runs a laser beam: a ray cast on each physics step sets its length, and two separate flags
 * decide whether it shows. Switches set turnedOff and the timer flips isActive; the beam is on
 * when isActive holds and turnedOff does not. Both paths end in RefreshAloud, which brings the
 * scene objects in line with the flags and plays a sound if the outcome changed. The length is not
 * stored apart: the beam sprite's height holds it.
 */
#include "game/props/laser.hpp"

#include "engine/physics/queries.hpp"
#include "game/props/laser_effector.hpp"

namespace game {

void LaserBehaviour::Describe(Schema<LaserBehaviour>& schema) {
    using Self = LaserBehaviour;
    schema.Field("PerformExplosion", &Self::PerformExplosion)
        .Field("beamTransform", &Self::beamTransform)
        .Field("beamSpriteRenderer", &Self::beamSpriteRenderer)
        .Field("beamCollider", &Self::beamCollider)
        .Field("shineSpriteRenderer", &Self::shineSpriteRenderer)
        .Field("laserEndParticles", &Self::laserEndParticles)
        .Field("particles", &Self::particles)
        .Field("instantDisableParticles", &Self::instantDisableParticles)
        .Field("laserCollisionIdleSound", &Self::laserCollisionIdleSound)
        .Field("turnOnSound", &Self::turnOnSound)
        .Field("turnOffSound", &Self::turnOffSound)
        .Field("burnSound", &Self::burnSound)
        .Field("maxBeamSize", &Self::maxBeamSize)
        .Field("beamLayerMask", &Self::beamLayerMask)
        .Field("isOnTimer", &Self::isOnTimer)
        .Field("startDisabled", &Self::startDisabled)
        .Field("startWait", &Self::startWait)
        .Field("activeTime", &Self::activeTime)
        .Field("inactiveTime", &Self::inactiveTime)
        .Operation("ToggleLaser", &Self::ToggleLaser)
        .Operation("TurnOnLaser", &Self::TurnOnLaser)
        .Operation("TurnOffLaser", &Self::TurnOffLaser)
        .Operation("StopSoundPlaying", &Self::StopSoundPlaying);
}

void LaserBehaviour::OnFirstFrame() {
    MeasureBeam();
    // The flag is shared by the lasers of a run, so the first one to get here starts the hum and
    // the rest stay quiet until StopSoundPlaying clears it.
    if (!std::exchange(*InteractionSoundPlaying, true)) laserCollisionIdleSound->Play();
    isActive = !(isOnTimer && startDisabled);
    // Without a timer, a disabled start goes into turnedOff and isActive stays true, so
    // TurnOnLaser is enough to light the beam. With a timer it goes into isActive, which the timer
    // flips by itself.
    turnedOff = !isOnTimer && startDisabled;
    // The wait stretches the first phase alone: with activeTime 2, inactiveTime 3 and startWait 1,
    // a beam that starts lit stays so for 3 seconds, then is dark for 3 and lit for 2 in turn.
    timer = StateTime() + startWait;
    // The silent version, so that a level does not open with switching sounds.
    Refresh();
}

void LaserBehaviour::OnFrame() {
    if (!isOnTimer) return;
    timer -= Time::Delta();
    if (timer >= 0) return;
    isActive = !isActive;
    // Comes after the flip, because StateTime reads isActive and must give the length of the new
    // phase.
    timer = StateTime();
    RefreshAloud();
}

void LaserBehaviour::OnTriggerEnter(Collider& other) {
    const auto* effector = other.Object().Find<LaserEffector>();
    if (!effector) return;
    if (burnSound) burnSound->Play();
    effector->OnLaserEnter(PerformExplosion);
}

void LaserBehaviour::SetTurnedOff(bool value) {
    turnedOff = value;
    RefreshAloud();
}

void LaserBehaviour::MeasureBeam() const {
    // The beam points against the transform's up axis. Trigger colliders are skipped, so they do
    // not cut it short.
    const auto hit =
        RayCast(beamTransform->Position(), -beamTransform->Up(), maxBeamSize, {beamLayerMask, Triggers::Skip});
    const float length = hit ? hit->distance : maxBeamSize;
    // With nothing hit the beam takes its full maxBeamSize. An unchanged length leaves the sprites
    // and collider untouched.
    if (length != BeamDistance()) SetBeamLength(length);
}

void LaserBehaviour::SetBeamLength(float length) const {
    beamSpriteRenderer->SetSize({beamSpriteRenderer->Size().x, length});
    shineSpriteRenderer->SetSize({shineSpriteRenderer->Size().x, length});
    beamCollider->SetSize({beamCollider->Size().x, length});
    // The box is centred on its offset, so half the length down makes it start at the origin: a
    // length of 10 gives -5 and covers 0 to -10.
    beamCollider->SetOffset({beamCollider->Offset().x, -length / 2});
    laserEndParticles->SetPosition(beamTransform->Position() - beamTransform->Up() * length);
}

void LaserBehaviour::Refresh() const {
    const bool on = IsOn();
    beamSpriteRenderer->Object().SetActive(on);
    beamCollider->Object().SetActive(on);
    shineSpriteRenderer->Object().SetActive(on);
    for (const auto& system : particles) on ? system->Play() : system->Stop();
    for (const auto& system : instantDisableParticles) system->Object().SetActive(on);
}

void LaserBehaviour::RefreshAloud() const {
    // Read before Refresh, which overwrites this state.
    const bool wasOn = beamSpriteRenderer->Object().IsActiveSelf();
    Refresh();
    const Ref<AudioSource>& sound = IsOn() ? turnOnSound : turnOffSound;
    // The timer keeps running while a switch holds the laser off; IsOn then stays false through
    // each flip and no sound is heard.
    if (sound && IsOn() != wasOn) sound->Play();
}

}  // namespace game
