#pragma once

#include "engine/physics/collider.hpp"
#include "game/enemies/patrol.hpp"

namespace game {

/// The shark, who runs to one end of her line, stays there, and swallows every ball that she meets.
class KettrinBoss final : public Component, public Patrol {
public:
    static void Describe(Schema<KettrinBoss>& schema);

    void OnBulletHitEnemy(Collider& bulletCollider);

private:
    void OnCreated() override { BeginPatrol(Object(), SignOf(startMoveDirection)); }
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

    WiredEvent<> onBallSwallowed;
};

}  // namespace game
