/*
 * Flies a rocket, counts its contacts and decides at each whether it vanishes, explodes or just
 * bounces. Both endings go through RemoveRocket, which hides the rocket at once but keeps its
 * object for a while so that the trail can fade. A second component turns projectiles that are
 * drawn nose down.
 */
#include "game/props/rocket.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/contact.hpp"
#include "game/play/game_data.hpp"
#include "game/props/blast.hpp"
#include "game/props/prop_feedback.hpp"

namespace game {
namespace {

constexpr float RANGE = 15;
constexpr float ARMING_TIME = 0.3F;
constexpr float TRAIL_FADE_TIME = 1;
constexpr float QUARTER_TURN = 90;

bool SetsOffRockets(Layer layer) {
    return layer == GameData::BULLET_LAYER() || layer == GameData::ROCKET_LAYER() ||
           layer == GameData::PLAYER_LAYER() || layer == GameData::ENEMY_LAYER();
}

}  // namespace

void RocketBehaviour::Describe(Schema<RocketBehaviour>& schema) {
    schema.Field("bulletHitParticles", &RocketBehaviour::bulletHitParticles)
        .Field("explosionParticles", &RocketBehaviour::explosionParticles)
        .Operation("ShootRocket", &RocketBehaviour::ShootRocket);
}

void RocketBehaviour::OnCreated() {
    creationTime = Time::Now();
    ++*ROCKETS_EXISTS;
    rocketRig = Object().Get<RigidBody>();
    RocketSprite = Object().Get<SpriteRenderer>();
    TrailParticle = Object().FindInChildren<ParticleSystem>();
}

void RocketBehaviour::OnFrame() {
    const Vec2 velocity = rocketRig->Velocity();
    // The drawing points up: flight along (0, 1) has an angle of 90 and needs no turn.
    Object().SetAngle(velocity == Vec2() ? 0 : AngleOf(velocity) - QUARTER_TURN);
    // Measured from the world's origin, not from where the rocket was launched.
    if (Length(Object().Position()) > RANGE) Object().Destroy();
}

void RocketBehaviour::OnContactBegin(const Contact& contact) {
    ++rocketCollisionsCount;
    SceneObject& other = contact.other.Object();
    if (*DESTROY_ROCKETS) {
        RemoveRocket();
    } else if (rocketCollisionsCount == *rocketCollisionsLimit) {
        Explode();
    } else if (!SetsOffRockets(other.GetLayer())) {
        ShowEffect(bulletHitParticles, contact.point, AngleOf(contact.normal));
    } else if (Time::Now() - creationTime >= ARMING_TIME) {
        Explode();
        if (other.GetLayer() == GameData::BULLET_LAYER()) other.Destroy();
    }
}

void RocketBehaviour::Explode() {
    // Set before the blast, so that another contact cannot detonate the same rocket twice.
    if (std::exchange(exploding, true)) return;
    const Blast blast{.center = Object().Position(),
                      .radius = *explosionRadius,
                      .power = *explosionPower,
                      .push = Blast::Push::GrowsWithDistance,
                      .unmoved = LayerMask::Of(GameData::BULLET_LAYER()),
                      .mode = ForceMode::Force,
                      .tellsExplodables = false};
    blast.Detonate();
    ShowEffect(explosionParticles, blast.center);
    RemoveRocket();
}

void RocketBehaviour::RemoveRocket() {
    rocketRig->SetSimulated(false);
    RocketSprite->SetEnabled(false);
    if (TrailParticle) TrailParticle->SetEmission(false);
    Object().DestroyAfter(TRAIL_FADE_TIME);
}

void RocketProjectileLookAtController::OnFrame() {
    const Vec2 velocity = body->Velocity();
    // At rest the last angle is kept, as a zero velocity has no direction.
    if (velocity == Vec2()) return;
    Object().SetMirrored(velocity.x > 0);
    Object().SetAngle(AngleOf(velocity) + QUARTER_TURN);
}

}  // namespace game
