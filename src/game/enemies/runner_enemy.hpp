#pragma once

#include "game/enemies/enemy_controller.hpp"
#include "game/enemies/patrol.hpp"

namespace game {

/// An enemy that runs to and fro. Its turn animation slows it down and then turns it round.
class RunnerEnemy final : public EnemyController, public Patrol {
public:
    static void Describe(Schema<RunnerEnemy>& schema);

    void OnBulletHitEnemy(Collider& bulletCollider) { DieByBall(bulletCollider); }
    void TurnAroundAnimationCallback() { SetOff(moveDirection >= 0 ? -1 : 1); }

private:
    void OnCreated() override;
    void OnPhysicsStep() override;
    /// The one that a medic brings back runs the course that the level gave this one.
    void PassOnCourse(Ragdoll2D& ragdoll) const;
};

}  // namespace game
