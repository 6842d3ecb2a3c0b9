/*
 * Drives a platform by giving its body a velocity, then watches its distance from the middle of
 * the way to tell when an end is passed. Creation fixes the way of travel and lays out the rail,
 * the first frame starts the endless mode, and the physics step turns the platform back or stops
 * it. A requested action just sets flags, which the next physics step acts on.
 */
#include "game/props/moving_platform.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "game/foundation/extensions.hpp"
#include "game/props/prop_feedback.hpp"

namespace game {
namespace {

constexpr float DRIVE_FACTOR = 100;

RigidBody* FindPlatform(const SceneObject& root) {
    return GetComponentFromChild::GetComponentFromNamedChild<RigidBody>(root, "Platform");
}

}  // namespace

void PlatformBehaviour::Describe(Schema<PlatformBehaviour>& schema) {
    schema.Field("AllowMovement", &PlatformBehaviour::AllowMovement)
        .Field("AllowRotation", &PlatformBehaviour::AllowRotation)
        .Field("SingleAction", &PlatformBehaviour::SingleAction)
        .Field("Distance", &PlatformBehaviour::Distance)
        .Field("Angle", &PlatformBehaviour::Angle)
        .Field("movementSpeed", &PlatformBehaviour::movementSpeed)
        .Field("rotationSpeed", &PlatformBehaviour::rotationSpeed)
        .Field("rotationDirection", &PlatformBehaviour::rotationDirection)
        .Field("rotationAngle", &PlatformBehaviour::rotationAngle)
        .Field("actionSound", &PlatformBehaviour::actionSound)
        .Operation("PerformSingleAction", &PlatformBehaviour::PerformSingleAction)
        .Operation("Rotate", &PlatformBehaviour::Rotate)
        .Require([](const PlatformBehaviour& platform) { return FindPlatform(platform.Object()) != nullptr; },
                 "it needs a child named Platform with a RigidBody");
}

void PlatformBehaviour::OnCreated() {
    body = FindPlatform(Object());
    direction = Direction(static_cast<float>(Angle));
    // The platform starts on one end, so the middle lies one Distance ahead: from (0, 0) with
    // Angle 0 and Distance 3 it is (3, 0), and the far end is (6, 0).
    finishPos = body->Object().Position() + direction * Distance;
    if (!AllowMovement || Distance <= 0) {
        Distance = 0;
        Angle = 0;
        movementSpeed = 0;
    }
    if (!AllowRotation) rotationSpeed = 0;
    // Comes after the zeroing above, so a platform that may not move gets a rail of no length. The
    // rail is optional, unlike the Platform child.
    if (SceneObject* rail = TransformDeepChildExtension::FindDeepChild(Object(), "Rail")) LayOutRail(*rail);
}

void PlatformBehaviour::LayOutRail(SceneObject& rail) const {
    auto& drawing = rail.Get<SpriteRenderer>();
    drawing.SetSize(drawing.Size() * Vec2(2 * Distance, 1));
    // The way of travel does not turn with the platform, so neither does the rail.
    rail.SetPositionAndAngle(finishPos, static_cast<float>(Angle));
}

void PlatformBehaviour::OnFirstFrame() {
    if (SingleAction) return;
    StartMoving();
    if (body->Type() == BodyType::Dynamic) {
        body->AddTorque(rotationSpeed * DRIVE_FACTOR);
    } else {
        body->SetAngularVelocity(TurningSpeed());
    }
}

void PlatformBehaviour::StartMoving() {
    body->SetVelocity(direction * Time::PHYSICS_STEP * movementSpeed * DRIVE_FACTOR);
}

// What one step of the torque gives a body of unit inertia.
float PlatformBehaviour::TurningSpeed() const {
    return Degrees(rotationSpeed * DRIVE_FACTOR * Time::PHYSICS_STEP);
}

void PlatformBehaviour::PerformSingleAction() {
    MovementAction = true;
    RotationAction = true;
    PlayIfSet(actionSound);
}

void PlatformBehaviour::OnPhysicsStep() {
    if (!body) return;
    const Vec2 fromMiddle = body->Object().Position() - finishPos;
    distanceBuffor = Length(fromMiddle);
    if (std::exchange(MovementAction, false)) StartMoving();

    // It starts right on one end, where rounding alone must not stop it or turn it back.
    if (distanceBuffor > Distance && Dot(fromMiddle, body->Velocity()) > 0) {
        // With Distance 3, a platform at 3.01 that still heads outwards is turned back. One step
        // later it may still be past 3, but it now heads inwards and is left alone.
        body->SetVelocity(SingleAction ? Vec2() : -body->Velocity());
        // Kept in step with the velocity, so that a later StartMoving goes on the current way.
        if (!SingleAction) direction = -direction;
    }

    Rotate();
    // Adds one step's turn at the speed Rotate has just set; the absolute value lets both ways of
    // turning count up.
    if (SingleAction && RotationAction) turned += std::abs(body->AngularVelocity()) * Time::PHYSICS_STEP;
}

void PlatformBehaviour::Rotate() {
    if (!SingleAction || !RotationAction || !body) return;
    constexpr float CLOSE_ENOUGH = 1e-3F;
    const float left = static_cast<float>(rotationAngle) - turned;
    RotationAction = left > CLOSE_ENOUGH;
    // The last step is slowed so as to end on the angle: with 1 degree left and a step of 0.02 s,
    // the speed is capped at 50 degrees per second. At the end it sets 0 once, and the cleared
    // flag keeps later calls out.
    const float speed = RotationAction ? std::min(std::abs(TurningSpeed()), left / Time::PHYSICS_STEP) : 0;
    body->SetAngularVelocity(rotationDirection ? -speed : speed);
}

}  // namespace game
