/*
 * Watches a character for fatal events and replaces it with a ragdoll. Contacts, explosions and
 * lasers go through Die, while a ball's handler calls CreateRagdoll directly and reports the death
 * itself. Both end in Collapse, which builds, dresses and pushes the ragdoll and then raises its
 * events. Leaving the camera's view has a path of its own in OnFrame. All of them share isDead,
 * set before Collapse runs, so a character falls only once.
 */
#include "game/enemies/npc_entity.hpp"

#include "engine/physics/collider.hpp"
#include "game/enemies/arena.hpp"
#include "game/foundation/game_actions.hpp"
#include "game/foundation/prefabs_factory.hpp"
#include "game/play/game_controller.hpp"
#include "game/play/game_data.hpp"

namespace game {

namespace {

constexpr Vec2 PARKING_PLACE{-10000, -10000};
constexpr auto HIT_ANIMATION_ID = "enemy_hit_animation";
constexpr float HIT_ANIMATION_LIFETIME = 2;

// Touching these layers doesn't kill, however fast the contact. A ball, for one, does its harm
// through the character's hit handler instead.
bool IsHarmless(Layer layer) {
    return layer == GameData::BULLET_LAYER() || layer == GameData::GRENADE_LAYER() ||
           layer == GameData::ROCKET_LAYER() || layer == GameData::TRAMPOLINE_LAYER();
}

/// Living or fallen.
bool IsEnemy(Layer layer) {
    return layer == GameData::ENEMY_LAYER() || layer == LayerNamed("Ragdoll");
}

}  // namespace

void NPCEntity::Describe(Schema<NPCEntity>& schema) {
    schema.Field("enemyType", &NPCEntity::enemyType)
        .Field("collisionHitForce", &NPCEntity::collisionHitForce)
        .Field("explosionForceMultiplier", &NPCEntity::explosionForceMultiplier)
        .Field("killEnemyVelocityThreshold", &NPCEntity::killEnemyVelocityThreshold)
        .Field("fallingVelocityMultipler", &NPCEntity::fallingVelocityMultipler)
        .Field("ragdollPrefab", &NPCEntity::ragdollPrefab)
        .Field("hitAnimation", &NPCEntity::hitAnimation)
        .Field("bloodParticles", &NPCEntity::bloodParticles)
        .Field("bloodFountainParticles", &NPCEntity::bloodFountainParticles)
        .Field("figure", &NPCEntity::figure)
        .Operation("OnExplosion", &NPCEntity::OnExplosion)
        .Operation("OnLaserEnter", &NPCEntity::OnLaserEnter);
}

void NPCEntity::OnCreated() {
    camera = Camera::Main();
    skinSetter = FindInScene<EnemiesSkinsSetter>();
    factory = FindInScene<PrefabsFactory>();
    // Recorded at creation for Collapse to hand to the ragdoll, since the character may have moved
    // by then.
    startPosition = Object().Position();
    startRotation = Object().Angle();
    startScale = Object().WorldPose().Scale();
    // With no separate drawing, the object itself gives the ragdoll its facing.
    if (!figure) figure = Object();
    Preload();
}

void NPCEntity::Preload() {
    if (const auto* skin = Object().Find<EnemySkin>(); skin && skinSetter) {
        const auto* atlas =
            skinSetter->EnemiesAtlases().GetEnemySkinAtlas(GameController::WorldOfScene(), skin->enemyAtlasType);
        if (atlas) atlas->GetSprites();
    }
    enemyRagdoll = ragdollPrefab.Instantiate({.position = PARKING_PLACE});
    // A kinematic body ignores gravity and forces, so this one stays where it is parked.
    enemyRagdoll->Object().Get<RigidBody>().SetType(BodyType::Kinematic);
}

void NPCEntity::Dress(SceneObject& wearer) const {
    if (skinSetter) skinSetter->Dress(wearer, GameController::WorldOfScene());
}

void NPCEntity::OnFrame() {
    if (isDead || !HasLeftView(camera.Get(), Object().Position())) return;
    isDead = true;
    // Here the event goes out before the ragdoll is made, the reverse of Die. The flag is already
    // set, so a listener can't fell the character a second time.
    OnDeadlyCollision.Raise(DeathCause::OutOfCamera);
    // There is no push, and the simulation is stopped at once, as the fall is out of view.
    Collapse({}, Object().Position()).SetSimulationActive(false);
}

void NPCEntity::OnContactBegin(const Contact& contact) {
    const Layer layer = contact.other.Object().GetLayer();
    // The threshold itself is deadly: with the default of 4, a contact at speed 3.9 is survived
    // and one at 4 kills.
    if (contact.Speed() < killEnemyVelocityThreshold || IsHarmless(layer)) return;
    // The push grows with the impact: with the default multiplier of 4, a contact at speed 5 gives
    // a force of 20 along the normal.
    Die(IsEnemy(layer) ? DeathCause::OtherEnemy : DeathCause::OtherObject,
        contact.normal * fallingVelocityMultipler * contact.Speed(), contact.point);
}

void NPCEntity::OnExplosion(Vec2 explosionForce) {
    // The caller gives no point of impact, so the push acts one step along the character's own up
    // axis, which tilts with it.
    Die(DeathCause::Explosion, explosionForce * explosionForceMultiplier, Object().Position() + Object().Up());
}

void NPCEntity::OnLaserEnter() {
    Die(DeathCause::Laser, {}, Object().Position() + Object().Up());
}

void NPCEntity::Die(DeathCause cause, Vec2 hitForce, Vec2 hitPoint) {
    // The ragdoll comes first because null means dead already, and then the cause is not raised
    // again.
    if (CreateRagdoll(hitForce, hitPoint)) OnDeadlyCollision.Raise(cause);
}

Ragdoll2D* NPCEntity::CreateRagdoll(const RigidBody& collisionBody) {
    // Only the ball's direction counts, not its speed: with the default force of 50, a velocity of
    // (3, 4) becomes (0.6, 0.8) and then a push of (30, 40).
    return CreateRagdoll(Normalized(collisionBody.Velocity()) * collisionHitForce, collisionBody.Object().Position());
}

Ragdoll2D* NPCEntity::CreateRagdoll(Vec2 hitForce, Vec2 hitPoint) {
    // Reads the old flag and sets it in one step, so a listener called from within Collapse can't
    // make a second ragdoll.
    if (std::exchange(isDead, true)) return nullptr;
    return &Collapse(hitForce, hitPoint);
}

Ragdoll2D& NPCEntity::Collapse(Vec2 hitForce, Vec2 hitPoint) {
    // The ragdoll appears inside this body, and would be thrown out of it.
    if (auto* body = Object().Find<RigidBody>()) body->SetSimulated(false);
    SpawnHitAnimation(hitPoint);

    Ragdoll2D& ragdoll = Ragdoll2D::InPlaceOf(*figure, ragdollPrefab);
    ragdoll.SetStartTRS(startPosition, startRotation, startScale);
    Dress(ragdoll.Object());
    ragdoll.EnableRagdoll();
    ragdoll.PlayOnDeathSound();
    ragdoll.AddForceAtPosition(hitForce, hitPoint, ForceMode::Impulse);

    SpawnBlood(ragdoll, {.position = hitPoint, .angle = AngleOf(hitForce)});
    // By now the ragdoll is dressed, enabled and pushed, so listeners to either event get it in
    // motion.
    OnCollapse.Raise(ragdoll);
    GameActions::OnRagdollCreated.Raise(ragdoll);
    return ragdoll;
}

void NPCEntity::SpawnBlood(Ragdoll2D& ragdoll, const Placement& placement) const {
    if (bloodParticles) {
        ParticleSystem& splash = bloodParticles.Instantiate(placement);
        splash.Object().DestroyAfter(splash.duration);
    }
    // The fountain becomes a child of the ragdoll and moves with it, while the splash stays where
    // the hit was and is destroyed after its own duration.
    if (bloodFountainParticles) bloodFountainParticles.Instantiate(placement).Object().SetParent(&ragdoll.Object());
}

void NPCEntity::SpawnHitAnimation(Vec2 position) {
    // A pooled animation is preferred and only moved into place. The template is the fallback when
    // there is no factory or it returns null, and that copy is destroyed after 2 seconds.
    if (SceneObject* pooled = factory ? factory->GetPrefab(HIT_ANIMATION_ID) : nullptr) {
        pooled->SetPositionAndAngle(position, 0);
    } else if (hitAnimation) {
        hitAnimation.Instantiate({.position = position}).DestroyAfter(HIT_ANIMATION_LIFETIME);
    }
}

}  // namespace game
