#pragma once

#include <deque>

#include "engine/audio/audio_source.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/text_mesh.hpp"
#include "game/prelude.hpp"

namespace game {

class GrenadeBehaviour;

/// The seconds that float above a grenade.
class GrenadeCountdown final : public Component {
public:
    static void Describe(Schema<GrenadeCountdown>& schema);

    void SetConnections(GrenadeBehaviour& grenade);

private:
    void OnCreated() override;
    void OnLateFrame() override;

    Vec2 offset{0, 0.5F};
    Ref<AudioSource> tickSound;

    Ref<SceneObject> grenadeTransform;
    Ref<GrenadeBehaviour> grenadeController;
    Ref<TextMesh> text;
};

/// A thrown bomb: it bounces about until its fuse runs out, then pushes and blasts what is near.
class GrenadeBehaviour final : public Component {
public:
    /// How many grenades there are.
    static inline PerRun<int> GRENADES_EXISTS;

    static void Describe(Schema<GrenadeBehaviour>& schema);

    /// `force` is an impulse.
    void Shoot(Vec2 force);
    /// Drops these dots along its way, one in each `timeStep`, until it first touches something.
    void SetTrajectoryTrail(const std::vector<Ref<SceneObject>>& points, float timeStep);
    /// Only the first call counts.
    void Explode();
    void OnAnotherGrenadeExplosion() { Explode(); }

    float TimeLeftToExplode() const { return timeLeftToExplode; }

private:
    void OnCreated() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnContactBegin(const Contact& contact) override;
    void OnDestroyed() override;

    float timeToExplode = 3;
    float explosionRadius = 2;
    float explosionPower = 20;
    LayerMask explosionMask;
    float throwRotationSpeed = 180;
    Template<ParticleSystem> wallHitPrefab;
    Template<ParticleSystem> explosionPrefab;
    Template<GrenadeCountdown> grenadeCountdownPrefab;
    Ref<AudioSource> wallHitSound;
    Ref<AudioSource> explodeSound;

    Ref<GrenadeCountdown> grenadeCountdown;
    Ref<Camera> camera;
    Ref<RigidBody> physicalBody;
    float timeLeftToExplode = 0;
    bool exploding = false;

    std::deque<Ref<SceneObject>> trajectoryPoints;
    float trajectoryTimeStep = 0;
    float trajectoryTimer = 0;
    bool drawTrajectory = false;
};

}  // namespace game
