/*
 * Keeps a kicked ball at constant speed, counts its contacts and ends it when it is worn out or
 * leaves the play area. ShootBullet sets it moving, each physics step records the velocity and
 * corrects its length, and contacts lead to Ricochet, which does the counting. LandedOnTarget
 * switches the correction off, so that gravity and drag can take over. The static ball count is
 * shared with the game modes, and listeners hear of each ball's end through OnBulletDestroyed.
 */
#include "game/play/ball.hpp"

#include "engine/physics/contact.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/foundation/game_actions.hpp"
#include "game/play/ball_sprite_adjuster.hpp"
#include "game/play/play_area.hpp"
#include "game/props/bullet_path_changer.hpp"

namespace game {
namespace {

constexpr float SQUARED_SPEED_TOLERANCE = 1e-6F;
constexpr float REVERSAL_TOLERANCE = 1e-5F;

bool HasFullSpeed(Vec2 velocity) {
    constexpr float FULL = BallBehaviour::bulletSpeed * BallBehaviour::bulletSpeed;
    const float squared = Dot(velocity, velocity);
    // Comparing squares avoids a square root in each physics step.
    return std::abs(squared - FULL) < SQUARED_SPEED_TOLERANCE * std::max(squared, FULL);
}

// The sound must ring on when the ball ends right afterwards.
void PlayToItsEnd(const AudioSource& source) {
    source.PlayOneShot(source.Clip());
}

}  // namespace

void BallBehaviour::Describe(Schema<BallBehaviour>& schema) {
    schema.Field("bulletCollisionsLimit", &BallBehaviour::bulletCollisionsLimit)
        .Field("goalPhysicMaterial", &BallBehaviour::goalPhysicMaterial)
        .Field("goalLinearDrag", &BallBehaviour::goalLinearDrag)
        .Field("goalAngularDrag", &BallBehaviour::goalAngularDrag)
        .Field("DesintegrationBall", &BallBehaviour::DesintegrationBall)
        .Field("wallHitParticleID", &BallBehaviour::wallHitParticleID)
        .Field("startSound", &BallBehaviour::startSound)
        .Field("ricochetSounds", &BallBehaviour::ricochetSounds);
}

void BallBehaviour::OnCreated() {
    ++*BULLETS_EXISTS;
    physicalBody = Object().Get<RigidBody>();
    camera = Camera::Main();
    factory = FindInScene<PrefabsFactory>();
    // The sprite is read once, as the ball is made.
    Object().Get<SpriteRenderer>().sprite = BallSpriteAdjuster::GetCurrentBallSkin();
}

void BallBehaviour::OnDestroyed() {
    // The count drops before the event is raised, so a listener that reads it no longer finds this
    // ball in it.
    --*BULLETS_EXISTS;
    GameActions::OnBulletDestroyed.Rise();
}

void BallBehaviour::ShootBullet(Vec2 direction) {
    PlayToItsEnd(*startSound);
    // The speed comes out right only for a direction of length 1.
    physicalBody->SetVelocity(direction * bulletSpeed);
    Object().SetAngle(AngleOf(direction));
}

void BallBehaviour::ReflectVelocity(Vec2 normal) {
    // Normalizing after the reflection brings the ball back to full speed even if the impact
    // slowed it.
    physicalBody->SetVelocity(Normalized(Reflect(physicalBody->Velocity(), normal)) * bulletSpeed);
}

void BallBehaviour::LandedOnTarget() {
    // Without this flag the next physics step would push the ball back to full speed and cancel
    // the drag and gravity set below.
    scoredGoal = true;
    Object().Get<Collider>().SetMaterial(goalPhysicMaterial);
    physicalBody->SetGravityScale(1);
    physicalBody->SetLinearDrag(goalLinearDrag);
    physicalBody->SetAngularDrag(goalAngularDrag);
}

void BallBehaviour::SpawnDesintegrationAnim() {
    DesintegrationBall.Instantiate({.position = Object().Position(), .angle = Object().Angle()});
}

void BallBehaviour::OnPhysicsStep() {
    // Stored before the correction, for OnContactStay to compare with the velocity after the
    // contact.
    bulletVelocity = physicalBody->Velocity();
    if (!scoredGoal && !HasFullSpeed(bulletVelocity)) {
        physicalBody->SetVelocity(Normalized(bulletVelocity) * bulletSpeed);
    }
}

void BallBehaviour::OnFrame() {
    // Without a camera there are no bounds to test against, so only contacts end the ball. Leaving
    // the area shows no disintegration.
    if (camera && IsOutOfPlayArea(Object().Position(), *camera)) DestroyBall();
}

void BallBehaviour::OnContactBegin(const Contact& contact) {
    Ricochet(contact);
}

void BallBehaviour::OnContactStay(const Contact& contact) {
    // Two unit vectors add up to nearly zero only when they are opposite. A ball that went (0, 35)
    // and now goes (0, -35) gives length 0 and counts as a new ricochet within a lasting contact;
    // a right-angled turn gives about 1.41 and doesn't.
    const Vec2 turn = Normalized(physicalBody->Velocity()) + Normalized(bulletVelocity);
    if (Length(turn) < REVERSAL_TOLERANCE) Ricochet(contact);
}

void BallBehaviour::Ricochet(const Contact& contact) {
    if (!ricochetSounds.empty()) PlayToItsEnd(*CosmeticRandom().Pick(ricochetSounds));
    ++bulletCollisionsCount;
    if (*DESTROY_BULLETS) ++afterDestroyColisions;
    ShowHit(contact);
    if (const auto* changer = contact.other.Object().FindInParents<BulletPathChanger>()) {
        // A path changer overrides the direction physics gave the ball, and the ball leaves at
        // full speed.
        physicalBody->SetVelocity(changer->GetReflectionNormal() * bulletSpeed);
    }
    GameActions::OnBallRicochet.Raise();

    // With AFTER_DESTROY_HITS at 2, the third contact after DESTROY_BULLETS is set ends the ball,
    // however few it had before.
    const bool wornOut = bulletCollisionsCount == bulletCollisionsLimit || afterDestroyColisions > AFTER_DESTROY_HITS;
    // A further contact can arrive once the ball is already doomed, and would otherwise spawn a
    // second disintegration.
    if (wornOut && !Object().IsDoomed()) {
        SpawnDesintegrationAnim();
        DestroyBall();
    }
}

void BallBehaviour::ShowHit(const Contact& contact) {
    // A missing factory or an unknown ID costs only the effect; the ricochet itself goes on.
    SceneObject* effect = factory ? factory->GetPrefab(wallHitParticleID) : nullptr;
    if (!effect) return;
    effect->SetPositionAndAngle(contact.point, AngleOf(contact.normal));
    effect->Get<ParticleSystem>().Play();
}

void BulletPath::Describe(Schema<BulletPath>& schema) {
    schema.Field("hitsCount", &BulletPath::HitsCount)
        .Field("raycastMask", &BulletPath::RaycastMask)
        .Field("bulletVelocity", &BulletPath::BulletVelocity)
        .Field("handlePosition", &BulletPath::HandlePosition);
}

void HitEmmiter::Describe(Schema<HitEmmiter>& schema) {
    schema.Field("emmitPrefab", &HitEmmiter::emmitPrefab).Operation("Emmit", &HitEmmiter::Emmit);
}

void HitEmmiter::Emmit(Vec2 position, float rotation) {
    if (emmitPrefab) emmitPrefab.Instantiate({.position = position, .angle = rotation});
}

}  // namespace game
