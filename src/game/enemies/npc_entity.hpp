#pragma once

#include "engine/render/particle_system.hpp"
#include "game/enemies/death_cause.hpp"
#include "game/enemies/enemy_skin.hpp"
#include "game/enemies/ragdoll.hpp"

namespace game {

class PrefabsFactory;

/// Chooses the death sounds.
enum class EnemyType { Standard, Big };

/// A killable character's body. It dies of everything but a ball by itself, and turns into a ragdoll exactly once.
class NPCEntity final : public Component {
public:
    static void Describe(Schema<NPCEntity>& schema);

    bool IsDead() const { return isDead; }
    /// Puts the kit of the level's world on a part of it.
    void Dress(SceneObject& wearer) const;

    /// These two return null when the character is dead already.
    Ragdoll2D* CreateRagdoll(const RigidBody& collisionBody);
    Ragdoll2D* CreateRagdoll(Vec2 hitForce, Vec2 hitPoint);

    void OnExplosion(Vec2 explosionForce);
    void OnLaserEnter();
    void SpawnHitAnimation(Vec2 position);

    Event<DeathCause> OnDeadlyCollision;
    /// The ragdoll is made, before the game hears of it.
    Event<Ragdoll2D&> OnCollapse;
    EnemyType enemyType = EnemyType::Standard;

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnContactBegin(const Contact& contact) override;

    void Preload();
    void Die(DeathCause cause, Vec2 hitForce, Vec2 hitPoint);
    Ragdoll2D& Collapse(Vec2 hitForce, Vec2 hitPoint);
    void SpawnBlood(Ragdoll2D& ragdoll, const Placement& placement) const;

    float collisionHitForce = 50;
    /// Bones are far heavier than the props that a blast is tuned to throw.
    float explosionForceMultiplier = 1;
    float killEnemyVelocityThreshold = 4;
    float fallingVelocityMultipler = 4;
    Template<Ragdoll2D> ragdollPrefab;
    Template<> hitAnimation;
    Template<ParticleSystem> bloodParticles;
    Template<ParticleSystem> bloodFountainParticles;
    /// What the ragdoll takes its facing from, for a character that turns only its drawing.
    Ref<SceneObject> figure;

    Ref<Camera> camera;
    bool isDead = false;
    Vec2 startPosition{};
    float startRotation = 0;
    Vec2 startScale{1, 1};
    Ref<EnemiesSkinsSetter> skinSetter;
    Ref<PrefabsFactory> factory;
    Ref<Ragdoll2D> enemyRagdoll;
};

}  // namespace game
