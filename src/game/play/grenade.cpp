/*
 * Runs a thrown grenade from launch to blast, along with the countdown that follows it. On
 * creation the grenade makes its countdown and hands itself over, and the countdown then reads the
 * remaining time in each late frame. Frames burn the fuse, while physics steps lay a trail of dots
 * until the first contact. The explosion comes from the fuse or from an outside call, and it ends
 * in the destruction of the grenade.
 */
#include "game/play/grenade.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/contact.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/foundation/game_actions.hpp"
#include "game/foundation/particle_detacher.hpp"
#include "game/foundation/sound_players.hpp"
#include "game/play/ball_sprite_adjuster.hpp"
#include "game/play/level_view.hpp"
#include "game/play/play_area.hpp"
#include "game/props/blast.hpp"

namespace game {
namespace {

constexpr int COUNTDOWN_SORTING_ORDER = 1200;
constexpr float QUIETEST_BOUNCE_SPEED = 2;

}  // namespace

void GrenadeCountdown::Describe(Schema<GrenadeCountdown>& schema) {
    schema.Field("offset", &GrenadeCountdown::offset).Field("tickSound", &GrenadeCountdown::tickSound);
}

void GrenadeCountdown::OnCreated() {
    text = Object().FindInChildren<TextMesh>();
    text->sortingOrder = COUNTDOWN_SORTING_ORDER;
}

void GrenadeCountdown::SetConnections(GrenadeBehaviour& grenade) {
    grenadeController = grenade;
    grenadeTransform = grenade.Object();
}

void GrenadeCountdown::OnLateFrame() {
    // There is nothing to follow before SetConnections or once the grenade is gone.
    if (!grenadeController) return;
    Object().SetPosition(grenadeTransform->Position() + offset);

    // Rounded up and held at 1 or more: 2.1 seconds left show as 3, 0.4 as 1, and an expired fuse
    // still as 1.
    const int seconds = std::max(static_cast<int>(std::ceil(grenadeController->TimeLeftToExplode())), 1);
    std::string shown = std::to_string(seconds);
    // The tick marks a change of the number, so the comparison must come before the new text is
    // set.
    if (tickSound && shown != text->Text()) tickSound->Play();
    text->SetText(std::move(shown));
}

void GrenadeBehaviour::Describe(Schema<GrenadeBehaviour>& schema) {
    schema.Field("timeToExplode", &GrenadeBehaviour::timeToExplode)
        .Field("explosionRadius", &GrenadeBehaviour::explosionRadius)
        .Field("explosionPower", &GrenadeBehaviour::explosionPower)
        .Field("explosionMask", &GrenadeBehaviour::explosionMask)
        .Field("throwRotationSpeed", &GrenadeBehaviour::throwRotationSpeed)
        .Field("wallHitPrefab", &GrenadeBehaviour::wallHitPrefab)
        .Field("explosionPrefab", &GrenadeBehaviour::explosionPrefab)
        .Field("grenadeCountdownPrefab", &GrenadeBehaviour::grenadeCountdownPrefab)
        .Field("wallHitSound", &GrenadeBehaviour::wallHitSound)
        .Field("explodeSound", &GrenadeBehaviour::explodeSound);
}

void GrenadeBehaviour::OnCreated() {
    ++*GRENADES_EXISTS;
    physicalBody = Object().Get<RigidBody>();
    timeLeftToExplode = timeToExplode;
    // The countdown gets no parent, so the grenade's spin does not turn it. That is also why
    // OnDestroyed has to remove it explicitly.
    grenadeCountdown = grenadeCountdownPrefab.Instantiate({.position = Object().Position(), .angle = 0});
    grenadeCountdown->SetConnections(*this);
    camera = Camera::Main();
    Object().Get<SpriteRenderer>().sprite = BallSpriteAdjuster::GetCurrentBallSkin();
}

void GrenadeBehaviour::OnDestroyed() {
    // Balances the increment in OnCreated. It comes before the event, so listeners find a count
    // without this grenade.
    --*GRENADES_EXISTS;
    if (grenadeCountdown) grenadeCountdown->Object().Destroy();
    GameActions::OnBulletDestroyed.Rise();
}

void GrenadeBehaviour::Shoot(Vec2 force) {
    physicalBody->AddForce(force, ForceMode::Impulse);
    // A throw to the right or straight up gets a negative spin, a throw to the left a positive
    // one.
    physicalBody->SetAngularVelocity(force.x >= 0 ? -throwRotationSpeed : throwRotationSpeed);
}

void GrenadeBehaviour::SetTrajectoryTrail(const std::vector<Ref<SceneObject>>& points, float timeStep) {
    trajectoryPoints.assign(points.begin(), points.end());
    trajectoryTimeStep = timeStep;
    drawTrajectory = true;
}

void GrenadeBehaviour::OnPhysicsStep() {
    if (trajectoryPoints.empty() || !drawTrajectory) return;
    trajectoryTimer += Time::Delta();
    if (trajectoryTimer < trajectoryTimeStep) return;

    // Time beyond the interval is dropped, not carried over. With a timeStep of 0.05 and physics
    // steps of 0.02, a dot appears at every third step, 0.06 apart.
    trajectoryTimer = 0;
    SceneObject& dot = *trajectoryPoints.front();
    // Each dot is used once; when the queue is empty the trail ends even if nothing was touched.
    trajectoryPoints.pop_front();
    dot.SetActive(true);
    dot.SetPosition(Object().Position());
}

void GrenadeBehaviour::OnFrame() {
    timeLeftToExplode -= Time::Delta();
    if (camera && IsOutOfPlayArea(Object().Position(), *camera)) Object().Destroy();
    if (timeLeftToExplode <= 0) Explode();
}

void GrenadeBehaviour::OnContactBegin(const Contact& contact) {
    drawTrajectory = false;
    // A slow contact has already ended the trail above; it only goes without particles and sound.
    if (contact.Speed() <= QUIETEST_BOUNCE_SPEED) return;
    wallHitPrefab.Instantiate({.position = contact.point, .angle = 0});
    wallHitSound->Play();
}

void GrenadeBehaviour::Explode() {
    // Set before the blast, so a call that comes back through OnAnotherGrenadeExplosion while it
    // goes off ends here instead of exploding again.
    if (std::exchange(exploding, true)) return;

    Blast{.center = Object().Position(), .radius = explosionRadius, .power = explosionPower, .reaches = explosionMask}
        .Detonate();
    // The particles must be detached before the grenade is destroyed, or they would vanish with
    // it.
    for (ParticleDetacher* particles : Object().FindAllInChildren<ParticleDetacher>()) particles->Detach();
    if (auto* shake = FindInScene<CameraShake>()) shake->StartShake();
    AudioIndividualPlayer::CreateIndividualPlayer(*explodeSound);
    Object().Destroy();

    // The explosion prefab is optional; the blast, shake and sound have happened without it.
    if (!explosionPrefab) return;
    ParticleSystem& explosion = explosionPrefab.Instantiate({.position = Object().Position(), .angle = 0});
    explosion.Object().DestroyAfter(explosion.duration);
}

}  // namespace game
