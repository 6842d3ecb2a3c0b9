#pragma once

#include "engine/animation/animator.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/prelude.hpp"
#include "game/props/walker_move_direction.hpp"

namespace game {

/// Turns a figure, which is drawn facing left, to the side that `direction` has the sign of.
void Face(SceneObject& figure, float direction);

/// The straight line that a component runs along, from its object's origin to the right, and its place on it.
class Patrol {
public:
    /// The run's animation calls this as the character starts to brake.
    void StopAnimationCallback() { moveDirection *= stoppingSpeedMultiplier; }

    /// What a level sets on a runner, and where his line begins.
    struct Course {
        float runDistance;
        float startPercent;
        float stopAnimationDistance;
        float runSpeed;
        float stoppingSpeedMultiplier;
        WalkerMoveDirection startMoveDirection;
        Vec2 origin;
    };
    Course GetCourse() const;
    /// Where the level stood him.
    Vec2 StartingPoint() const { return Lerp(leftMaxPos, rightMaxPos, startPercent); }

protected:
    template <class Runner>
    static void DescribePatrol(Schema<Runner>& schema) {
        schema.Field("runDistance", &Patrol::runDistance)
            .Field("startPercent", &Patrol::startPercent)
            .Field("stopAnimationDistance", &Patrol::stopAnimationDistance)
            .Field("runSpeed", &Patrol::runSpeed)
            .Field("stoppingSpeedMultiplier", &Patrol::stoppingSpeedMultiplier)
            .Field("startMoveDirection", &Patrol::startMoveDirection)
            .Field("graphicsObject", &Patrol::graphicsObject)
            .Field("animator", &Patrol::animator)
            .Operation("StopAnimationCallback", &Patrol::StopAnimationCallback);
    }

    /// Lays the line out from where the runner stands and puts him on it, facing `direction`.
    void BeginPatrol(SceneObject& runner, float direction) { LayOut(runner, runner.Position(), direction); }
    /// Runs `course` afresh, as from the start of the level.
    void BeginPatrol(SceneObject& runner, const Course& course, float direction);
    /// 0 at the origin and 1 at the far end; not clamped.
    float Fraction() const { return runDistance != 0 ? currentDistance / runDistance : 0; }
    /// Moves the body to that fraction of the line, and advances the distance by one physics step.
    void RunTo(float fraction);
    void SetOff(float direction);
    /// True once for each approach of the end that it runs to.
    bool ShouldBrake();

    Ref<Animator> animator;
    WalkerMoveDirection startMoveDirection = WalkerMoveDirection::Forward;
    float moveDirection = 0;

private:
    void LayOut(SceneObject& runner, Vec2 origin, float direction);

    float runDistance = 0;
    float startPercent = 0;
    float stopAnimationDistance = 0;
    float runSpeed = 1.75F;
    float stoppingSpeedMultiplier = 0.15F;
    Ref<SceneObject> graphicsObject;

    Ref<RigidBody> rigidbody;
    float currentDistance = 0;
    bool waitForAnimation = false;
    Vec2 leftMaxPos{};
    Vec2 rightMaxPos{};
    float targetDistance = 0;
};

}  // namespace game
