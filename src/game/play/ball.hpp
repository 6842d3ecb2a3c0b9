#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/camera.hpp"
#include "game/foundation/prefabs_factory.hpp"
#include "game/prelude.hpp"

namespace game {

/// The kicked ball. Physics reflects it; this keeps its speed, counts its contacts and ends it.
class BallBehaviour final : public Component {
public:
    static constexpr float bulletSpeed = 35;
    static constexpr int AFTER_DESTROY_HITS = 2;
    /// How many balls there are.
    static inline PerRun<int> BULLETS_EXISTS;
    /// While set, a ball survives no more than `AFTER_DESTROY_HITS` further contacts.
    static inline PerRun<bool> DESTROY_BULLETS;

    static void Describe(Schema<BallBehaviour>& schema);

    /// `direction` has length 1.
    void ShootBullet(Vec2 direction);
    void ReflectVelocity(Vec2 normal);
    /// Lets it drop and slow down, as in a net.
    void LandedOnTarget();
    bool ScoredGoal() const { return scoredGoal; }
    void SpawnDesintegrationAnim();
    void DestroyBall() { Object().Destroy(); }

    RigidBody& Body() const { return *physicalBody; }

    /// A net has it already.
    bool catched = false;

private:
    void OnCreated() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnContactBegin(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;
    void OnDestroyed() override;

    void Ricochet(const Contact& contact);
    void ShowHit(const Contact& contact);

    int bulletCollisionsLimit = 30;
    Asset<PhysicsMaterial> goalPhysicMaterial;
    float goalLinearDrag = 0;
    float goalAngularDrag = 0;
    Template<> DesintegrationBall;
    std::string wallHitParticleID = "wall_hit";
    Ref<AudioSource> startSound;
    std::vector<Ref<AudioSource>> ricochetSounds;

    Ref<RigidBody> physicalBody;
    Ref<Camera> camera;
    Ref<PrefabsFactory> factory;
    /// As the last physics step began.
    Vec2 bulletVelocity{};
    int bulletCollisionsCount = 0;
    int afterDestroyColisions = 0;
    bool scoredGoal = false;
};

/// Describes a ball's way through a level.
class BulletPath final : public Component {
public:
    static void Describe(Schema<BulletPath>& schema);

    int HitsCount = 1;
    LayerMask RaycastMask;
    Vec2 BulletVelocity{};
    Vec3 HandlePosition{};
};

/// Makes an effect where a wired event says.
class HitEmmiter final : public Component {
public:
    static void Describe(Schema<HitEmmiter>& schema);

    void Emmit(Vec2 position, float rotation);

private:
    Template<> emmitPrefab;
};

}  // namespace game
