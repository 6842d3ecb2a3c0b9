#pragma once

#include <deque>

#include "engine/animation/animator.hpp"
#include "game/enemies/enemy_controller.hpp"
#include "game/enemies/health_pack.hpp"

namespace game {

/// An enemy that throws a health pack at everyone who falls, in the order in which they fell.
class MedicEnemy final : public EnemyController {
public:
    static void Describe(Schema<MedicEnemy>& schema);

    void OnBulletHitEnemy(Collider& bulletCollider) { DieByBall(bulletCollider); }
    void RagdollCreated(Ragdoll2D& ragdoll) { reviveQueue.emplace_back(ragdoll); }

    // The throw animation calls these.
    void ThrowHealthPack();
    void ThrowAnimationEnded() { canThrow = true; }

private:
    void OnCreated() override;
    void OnDisabled() override;
    void OnFrame() override;

    /// Forgets those whom another medic has seen to.
    bool HasPatient();

    Ref<Animator> animator;
    Ref<SceneObject> healthPackSpawnPoint;
    Template<HealthPack> healthPackPrefab;
    std::deque<Ref<Ragdoll2D>> reviveQueue;
    bool canThrow = true;
};

}  // namespace game
