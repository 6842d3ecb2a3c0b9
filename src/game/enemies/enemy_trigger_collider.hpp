#pragma once

#include "engine/physics/collider.hpp"
#include "game/prelude.hpp"

namespace game {

using CollisionEventRelay2D = WiredEvent<Collider&>;

/// The trigger through which balls reach a character's hit handler. With a head collider it also notices headshots.
class EnemyTriggerCollider final : public Component {
public:
    static void Describe(Schema<EnemyTriggerCollider>& schema);

private:
    void OnTriggerEnter(Collider& other) override;

    CollisionEventRelay2D OnBulletHitEnemyTrigger;
    Ref<Collider> headshotCollider;
    Ref<Collider> defaultCollider;
    bool gotShot = false;
    /// With a head collider as well, only the first ball is passed on.
    bool canBeKilledWithBullets = true;
};

}  // namespace game
