#pragma once

#include "engine/physics/rigid_body.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "game/prelude.hpp"

namespace game {

class BallBehaviour;

/// Swings its barrel until a ball enters its trigger, holds the ball for a moment and shoots it out of the muzzle.
class Cannon final : public Component {
public:
    static void Describe(Schema<Cannon>& schema);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    Routine Shoot(Ref<BallBehaviour> ball);
    void AimBarrel();

    float startAngle = 0;
    /// How far it swings to each side.
    float rotationAngle = 0;
    bool rotateAround = false;
    float rotationSpeed = 0;
    float timeToFire = 0;
    Ref<SceneObject> barrelTransform;
    /// Fires along its up direction.
    Ref<SceneObject> barrelEnd;
    WiredEvent<> OnLoaded;
    WiredEvent<> OnFired;

    float currentAngle = 0;
    int rotationDirection = 1;
    float fireWait = 0;
    TaskHandle shot;
};

/// A shell that explodes on the first thing that its trigger touches.
class CannonBall final : public Component {
public:
    static void Describe(Schema<CannonBall>& schema);

    /// Sends it along its up direction.
    void SetVelocity(float speed);

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    float explosionRange = 0;
    float explosionForce = 0;
    Ref<ParticleSystem> explosionParticles;
    WiredEvent<> OnLaunched;
    WiredEvent<> OnExploded;

    bool exploaded = false;
    Ref<RigidBody> physicalBody;
    Ref<Camera> camera;
};

}  // namespace game
