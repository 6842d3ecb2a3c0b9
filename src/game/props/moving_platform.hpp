#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/prelude.hpp"

namespace game {

/// Moves and turns its child "Platform" along the straight "Rail": to and fro for ever, or once when asked.
class PlatformBehaviour final : public Component {
public:
    static void Describe(Schema<PlatformBehaviour>& schema);

    /// Requests one movement and one rotation.
    void PerformSingleAction();
    /// Drives a requested single rotation, which ends at `rotationAngle`.
    void Rotate();

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void LayOutRail(SceneObject& rail) const;
    void StartMoving();
    /// Degrees per second.
    float TurningSpeed() const;

    bool AllowMovement = false;
    bool AllowRotation = false;
    bool SingleAction = false;
    /// Half the way from end to end.
    float Distance = 0;
    int Angle = 0;
    float movementSpeed = 0;
    float rotationSpeed = 0;
    /// Whether a single rotation goes clockwise.
    bool rotationDirection = false;
    int rotationAngle = 0;
    Ref<AudioSource> actionSound;

    Vec2 direction{};
    /// The middle of the rail.
    Vec2 finishPos{};
    float distanceBuffor = 0;
    bool MovementAction = false;
    bool RotationAction = false;
    /// How far the single rotation has come.
    float turned = 0;
    Ref<RigidBody> body;
};

}  // namespace game
