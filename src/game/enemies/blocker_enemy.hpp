#pragma once

#include "engine/animation/animator.hpp"
#include "game/enemies/enemy_controller.hpp"

namespace game {

/// The goalkeeper: he eats every ball that reaches him, so something else has to fell him.
class BlockerEnemy final : public EnemyController {
public:
    static void Describe(Schema<BlockerEnemy>& schema);

    void OnBulletHit(Collider& bulletCollider);
    void AnimationEnded() { animationInProgress = false; }

private:
    void OnCreated() override;

    void BeginMeal(const RigidBody& ball);

    Ref<Animator> animator;
    Ref<ParticleSystem> linesParticles;
    Ref<ParticleSystem> ballDestructionParticles;
    Ref<SpriteRenderer> ballSpriteRenderer;
    bool animationInProgress = false;
    Ref<AudioSource> ballEatingSound;
};

}  // namespace game
