/*
 * Joins the patrol to an enemy: each physics step moves the runner and, near an end, triggers the
 * turn animation, whose callbacks slow him and send him back. When he collapses, his course goes
 * to the ragdoll for his successor.
 */
#include "game/enemies/runner_enemy.hpp"

#include "engine/physics/collider.hpp"

namespace game {

void RunnerEnemy::Describe(Schema<RunnerEnemy>& schema) {
    DescribePatrol(schema);
    schema.Extends<EnemyController>()
        .Operation("OnBulletHitEnemy", &RunnerEnemy::OnBulletHitEnemy)
        .Operation("TurnAroundAnimationCallback", &RunnerEnemy::TurnAroundAnimationCallback);
}

void RunnerEnemy::OnCreated() {
    EnemyController::OnCreated();
    BeginPatrol(Object(), -SignOf(startMoveDirection));
    entity->OnCollapse.Subscribe(this, &RunnerEnemy::PassOnCourse);
}

void RunnerEnemy::PassOnCourse(Ragdoll2D& ragdoll) const {
    ragdoll.SetAlivePosition(StartingPoint());
    // The course is captured by value, because the hook may run after this runner is gone.
    ragdoll.PassOn([course = GetCourse()](SceneObject& revived) {
        if (auto* runner = revived.Find<RunnerEnemy>()) {
            runner->BeginPatrol(revived, course, -SignOf(course.startMoveDirection));
        }
    });
}

void RunnerEnemy::OnPhysicsStep() {
    RunTo(Fraction());
    if (ShouldBrake()) animator->SetTrigger("TurnAround");
}

}  // namespace game
