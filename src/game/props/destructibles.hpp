#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/text_mesh.hpp"
#include "game/prelude.hpp"

namespace game {

/// A box that any ball breaks, and anything else that is fast enough.
class DestructibleBox final : public Component {
public:
    static void Describe(Schema<DestructibleBox>& schema);

    void Break();

private:
    void OnContactBegin(const Contact& contact) override;

    float destroyVelocityThreshold = 10;
    Template<ParticleSystem> destructionParticles;
    Ref<AudioSource> destroyBoxSound;
};

/// Stands a number of hits by a ball. A text below it shows how many are left.
class DestructibleWall final : public Component {
public:
    static void Describe(Schema<DestructibleWall>& schema);

private:
    void OnCreated() override;
    void OnContactBegin(const Contact& contact) override;
    void ShowHealth();

    int wallHealth = 3;
    Ref<TextMesh> text;
    Template<> destructionParticles;
};

/// An explosive crate.
class ExplosionBox final : public Component {
public:
    static void Describe(Schema<ExplosionBox>& schema);

    /// Only the first call counts.
    void Explode();
    void AdjustColliderSizeToSpriteSize();

private:
    void OnCreated() override { physicalBody = Object().Find<RigidBody>(); }
    void OnContactBegin(const Contact& contact) override;

    float explosionRadius = 2;
    /// The impulse for each unit of distance from the crate.
    float explosionPower = 5000;
    bool canExplodeByCollsion = false;
    float explodingVelocityThreshold = 3;
    bool exploding = false;
    Template<> explosionParticles;
    Ref<AudioSource> explosionSound;
    Ref<RigidBody> physicalBody;
    /// How much smaller than the sprite the collider is made.
    Vec2 colliderEdge{};
};

}  // namespace game
