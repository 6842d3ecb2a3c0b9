#pragma once

#include "game/enemies/npc_entity.hpp"

namespace game {

/// An enemy that has to fall before the level is won. It announces its arrival and its death.
class EnemyController : public Component {
public:
    static void Describe(Schema<EnemyController>& schema);

    virtual void KillEnemy(DeathCause deathCause);

protected:
    void OnCreated() override;

    /// False when it was dead already.
    bool DieByBall(const Collider& bulletCollider);

    Ref<NPCEntity> entity;

private:
    std::vector<AudioClip> deathSounds;
    std::vector<AudioClip> bigDeathSounds;
    Ref<AudioSource> enemyDeathSound;
};

/// An enemy that stands still and falls to one ball.
class StandardEnemy final : public EnemyController {
public:
    static void Describe(Schema<StandardEnemy>& schema);

    void OnBulletHitEnemy(Collider& bulletCollider);
};

}  // namespace game
