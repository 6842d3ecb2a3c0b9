/*
 * Moves a body back and forth along a straight line and tells its user when to brake for the turn.
 * Laying out the line fixes both ends and the starting distance. After that, RunTo is meant for
 * each physics step, followed by ShouldBrake. The stored distance decides the position and is not
 * read back from the body, so being pushed aside does not change the progress.
 */
#include "game/enemies/patrol.hpp"

namespace game {

void Face(SceneObject& figure, float direction) {
    // Zero has no side, yet copysign would still pick one, so the figure keeps its facing.
    if (direction == 0) return;
    const Vec2 scale = figure.LocalScale();
    figure.SetLocalScale({std::copysign(scale.x, -direction), scale.y});
}

Patrol::Course Patrol::GetCourse() const {
    return {.runDistance = runDistance,
            .startPercent = startPercent,
            .stopAnimationDistance = stopAnimationDistance,
            .runSpeed = runSpeed,
            .stoppingSpeedMultiplier = stoppingSpeedMultiplier,
            .startMoveDirection = startMoveDirection,
            .origin = leftMaxPos};
}

void Patrol::BeginPatrol(SceneObject& runner, const Course& course, float direction) {
    runDistance = course.runDistance;
    startPercent = course.startPercent;
    stopAnimationDistance = course.stopAnimationDistance;
    runSpeed = course.runSpeed;
    stoppingSpeedMultiplier = course.stoppingSpeedMultiplier;
    startMoveDirection = course.startMoveDirection;
    // The layout reads runDistance and startPercent, so the course has to be copied in first.
    LayOut(runner, course.origin, direction);
}

void Patrol::LayOut(SceneObject& runner, Vec2 origin, float direction) {
    rigidbody = runner.Get<RigidBody>();
    leftMaxPos = origin;
    rightMaxPos = leftMaxPos + runner.Right() * runDistance;
    currentDistance = runDistance * startPercent;
    SetOff(direction);
    // Getting there within the first physics step would be fast enough to kill whatever stands in between.
    runner.SetPosition(Lerp(leftMaxPos, rightMaxPos, Fraction()));
}

void Patrol::SetOff(float direction) {
    moveDirection = direction;
    targetDistance = direction < 0 ? 0 : runDistance;
    waitForAnimation = false;
    if (graphicsObject) Face(*graphicsObject, direction);
}

void Patrol::RunTo(float fraction) {
    rigidbody->MovePosition(Lerp(leftMaxPos, rightMaxPos, fraction));
    // moveDirection holds the braking factor as well as the sign: after a multiplier of 0.15, a
    // speed of 1.75 covers 0.2625 a second.
    currentDistance += moveDirection * Time::PHYSICS_STEP * runSpeed;
}

bool Patrol::ShouldBrake() {
    // Multiplying by the direction makes one test serve both ends: at -0.1, running towards 0 with
    // direction -1, the product is 0.1, which is past the end.
    const bool isPastTheEnd = (currentDistance - targetDistance) * moveDirection > 0;
    const bool isNear = std::abs(currentDistance - targetDistance) < stopAnimationDistance;
    return (isNear || isPastTheEnd) && !std::exchange(waitForAnimation, true);
}

}  // namespace game
