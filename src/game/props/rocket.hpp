#pragma once

#include "engine/physics/rigid_body.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/prelude.hpp"

namespace game {

/// A rocket that bounces off walls and blows up on balls, rockets and characters.
class RocketBehaviour final : public Component {
public:
    /// How many rockets have been made.
    static inline PerRun<int> ROCKETS_EXISTS;
    /// While set, any contact removes a rocket without a blast.
    static inline PerRun<bool> DESTROY_ROCKETS;
    static inline PerRun<int> rocketCollisionsLimit;
    static inline PerRun<float> rocketSpeed;
    static inline PerRun<float> explosionPower;
    static inline PerRun<float> explosionRadius;

    static void Describe(Schema<RocketBehaviour>& schema);

    void ShootRocket(Vec2 direction) { rocketRig->SetVelocity(direction * *rocketSpeed); }

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnContactBegin(const Contact& contact) override;
    void Explode();
    void RemoveRocket();

    Ref<RigidBody> rocketRig;
    int rocketCollisionsCount = 0;
    Template<> bulletHitParticles;
    Template<> explosionParticles;
    double creationTime = 0;
    bool exploding = false;
    Ref<ParticleSystem> TrailParticle;
    Ref<SpriteRenderer> RocketSprite;
};

/// Keeps a projectile that is drawn nose down pointing the way it flies, with its left side towards the sky.
class RocketProjectileLookAtController final : public Component {
private:
    void OnCreated() override { body = Object().Get<RigidBody>(); }
    void OnFrame() override;

    Ref<RigidBody> body;
};

}  // namespace game
