#pragma once

#include "game/enemies/enemy_controller.hpp"
#include "game/enemies/enemy_trigger_collider.hpp"

namespace game {

/// An enemy in a padded suit: the first ball bounces off and knocks the suit to pieces, the next one fells him.
class ArmoredEnemy final : public EnemyController {
public:
    static void Describe(Schema<ArmoredEnemy>& schema);

    void OnBulletHit(Collider& bulletCollider);
    void KillEnemy(DeathCause deathCause) override;

    void SpawnArmorParts();
    void SetArmorPartsSkin() { entity->Dress(*armorParts); }
    void SetSmallDudeSkin() { entity->Dress(*smallDude); }
    static int GetCurrentWorldId();

private:
    void OnFirstFrame() override;

    /// False for a ball that only grazes the suit.
    bool Repel(RigidBody& ball) const;

    Ref<SceneObject> bigDude;
    Ref<SceneObject> smallDude;
    Ref<SceneObject> armorParts;
    float armorDecompositionForce = 200;
    LayerMask triggerMask;
    bool hasArmor = true;
    Ref<EnemyTriggerCollider> Trigger_Big;
    Ref<EnemyTriggerCollider> Trigger_Small;
    Ref<AudioSource> suitTakedownSound;
};

}  // namespace game
