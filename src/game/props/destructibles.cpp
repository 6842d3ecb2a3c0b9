/*
 * Three props that end on contact: a box that breaks, a wall that counts hits and a crate that
 * sets off a blast. The layer of the other object decides first, and for the box and the crate a
 * fast enough contact will do as well. Each has a guard against ending twice, because more
 * contacts can arrive once its end has begun, and each shows its effects before it destroys
 * itself.
 */
#include "game/props/destructibles.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/contact.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/foundation/game_actions.hpp"
#include "game/foundation/vibration_controller.hpp"
#include "game/play/game_data.hpp"
#include "game/props/blast.hpp"
#include "game/props/prop_feedback.hpp"

namespace game {
namespace {

constexpr int HEALTH_SORTING_ORDER = 50;

bool IsWith(const Contact& contact, Layer layer) {
    return contact.other.Object().GetLayer() == layer;
}

}  // namespace

void DestructibleBox::Describe(Schema<DestructibleBox>& schema) {
    schema.Field("destroyVelocityThreshold", &DestructibleBox::destroyVelocityThreshold)
        .Field("destructionParticles", &DestructibleBox::destructionParticles)
        .Field("destroyBoxSound", &DestructibleBox::destroyBoxSound)
        .Operation("Break", &DestructibleBox::Break);
}

void DestructibleBox::OnContactBegin(const Contact& contact) {
    if (IsWith(contact, GameData::BULLET_LAYER()) || contact.Speed() >= destroyVelocityThreshold) Break();
}

void DestructibleBox::Break() {
    // Two contacts in one step could both get here, and a doomed box must not raise its event
    // twice.
    if (Object().IsDoomed()) return;
    PlayDetached(destroyBoxSound);
    if (destructionParticles) {
        VibrationController::Haptic(HapticPattern::HeavyImpact);
        // The pieces are an object of their own, so they outlast the box and are removed after
        // their duration.
        ParticleSystem& pieces = destructionParticles.Instantiate({.position = Object().Position(), .angle = 0});
        pieces.Object().DestroyAfter(pieces.duration);
    }
    GameActions::OnBoxDestroyed.Raise();
    Object().Destroy();
}

void DestructibleWall::Describe(Schema<DestructibleWall>& schema) {
    schema.Field("wallHealth", &DestructibleWall::wallHealth)
        .Field("destructionParticles", &DestructibleWall::destructionParticles);
}

void DestructibleWall::OnCreated() {
    text = Object().FindInChildren<TextMesh>();
    if (!text) return;
    text->sortingOrder = HEALTH_SORTING_ORDER;
    // Keeps the number upright on a wall that is placed at an angle.
    text->Object().SetAngle(0);
    ShowHealth();
}

void DestructibleWall::OnContactBegin(const Contact& contact) {
    if (!IsWith(contact, GameData::BULLET_LAYER()) || Object().IsDoomed()) return;
    // A wall with 3 shows 2, then 1, and falls at the third hit. One that starts at 0 or less
    // falls at the first.
    if (--wallHealth > 0) return ShowHealth();
    ShowEffect(destructionParticles, Object().Position());
    Object().Destroy();
}

void DestructibleWall::ShowHealth() {
    if (text) text->SetText(std::to_string(wallHealth));
}

void ExplosionBox::Describe(Schema<ExplosionBox>& schema) {
    schema.Field("explosionRadius", &ExplosionBox::explosionRadius)
        .Field("explosionPower", &ExplosionBox::explosionPower)
        .Field("canExplodeByCollsion", &ExplosionBox::canExplodeByCollsion)
        .Field("explodingVelocityThreshold", &ExplosionBox::explodingVelocityThreshold)
        .Field("explosionParticles", &ExplosionBox::explosionParticles)
        .Field("explosionSound", &ExplosionBox::explosionSound)
        .Field("colliderEdge", &ExplosionBox::colliderEdge)
        .Operation("Explode", &ExplosionBox::Explode)
        .Operation("AdjustColliderSizeToSpriteSize", &ExplosionBox::AdjustColliderSizeToSpriteSize);
}

void ExplosionBox::OnContactBegin(const Contact& contact) {
    // Grenades are ruled out before the speed is looked at, so not even a fast one sets off the
    // crate by contact.
    if (!canExplodeByCollsion || IsWith(contact, GameData::GRENADE_LAYER())) return;
    if (IsWith(contact, GameData::BULLET_LAYER()) || contact.Speed() >= explodingVelocityThreshold) Explode();
}

void ExplosionBox::Explode() {
    // Set before the blast, so that a call that comes back while it runs returns at once.
    if (std::exchange(exploding, true)) return;
    PlayDetached(explosionSound);
    VibrationController::Haptic(HapticPattern::Failure);
    const Blast blast{.center = Object().Position(),
                      .radius = explosionRadius,
                      .power = explosionPower,
                      .push = Blast::Push::GrowsWithDistance,
                      .unmoved = LayerMask::Of(GameData::BULLET_LAYER())};
    blast.Detonate();
    ShowEffect(explosionParticles, blast.center);
    GameActions::OnExplosionBoxDestroyed.Raise();
    Object().Destroy();
}

void ExplosionBox::AdjustColliderSizeToSpriteSize() {
    // A sprite of 2 by 2 with an edge of 0.2 on both axes gives a collider of 1.8 by 1.8.
    Object().Get<BoxCollider>().SetSize(Object().Get<SpriteRenderer>().Size() - colliderEdge);
}

}  // namespace game
