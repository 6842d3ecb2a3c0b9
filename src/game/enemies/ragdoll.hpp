#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/camera.hpp"
#include "game/prelude.hpp"

namespace game {

/// A limb that is plain scenery until it is enabled, and then a body hinged to the one that it hangs from.
class RagdollBone final : public Component {
public:
    static void Describe(Schema<RagdollBone>& schema);

    void EnableBone();
    void DisableBone();
    /// Puts the bone back on its hinge if the last physics step has pulled it off.
    void CloseJoint();

    void AddForce(Vec2 force, ForceMode mode);
    void AddForceOnPosition(Vec2 force, Vec2 position, ForceMode mode);
    void ResetVelocity();

    /// Null while it has none.
    RigidBody* Body() const { return rigidbody.Get(); }

private:
    void OnCreated() override;

    float boneAngleLimitMin = -35;
    float boneAngleLimitMax = 35;
    /// By default the nearest body above it.
    Ref<SceneObject> ParentRig;
    bool hasNoJoint = false;

    Ref<RigidBody> rigidbody;
    /// Relative to the parent, so that they hold however the ragdoll is mirrored and scaled after its creation.
    Vec2 startingPos{};
    float startingRot = 0;
};

/// What is left of a character: bones that take the killing blow and tumble, until a medic puts them back together.
class Ragdoll2D final : public Component {
public:
    static void Describe(Schema<Ragdoll2D>& schema);

    /// A limp copy of `prefab`, not yet enabled, with the place, size and facing of a figure whose origin is its feet.
    static Ragdoll2D& InPlaceOf(const SceneObject& figure, const Template<Ragdoll2D>& prefab);

    bool RagdollEnabled() const { return ragdollEnabled; }
    void EnableRagdoll();
    void DisableRagdoll();
    void SetSimulationActive(bool active);
    void PlayOnDeathSound();

    /// Each bone gets the whole force.
    void AddForce(Vec2 force, ForceMode mode);
    void AddForceAtPosition(Vec2 force, Vec2 position, ForceMode mode);
    void ApplyRootVelocity(Vec2 velocity);
    void ResetVelocity();
    void ExpandMass(float multiply);
    void DisconnectBody();

    /// Where a revive puts the living character. A negative x scale stands for a mirror.
    void SetStartTRS(Vec2 position, float rotation, Vec2 scale);
    void SetAlivePosition(Vec2 position) { alivePosition = position; }
    /// Flies back and turns into a living character, once however often it is asked.
    void Revive();
    /// From the first `Revive` on, also once the character stands again.
    bool IsReviving() const { return reviving; }
    /// While the body is on its way back and the character is not yet standing.
    bool IsComingBack() const { return comingBack; }
    /// The character of some ragdoll stands again, or its ragdoll went before it could.
    static inline Event<> OnReviveEnded;
    /// Where the character comes back, a hook that hands it what the level had set on the one that died.
    void PassOn(std::function<void(SceneObject& revived)> settle) { settleRevived = std::move(settle); }

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnDestroyed() override;

    /// Visits the root body and every bone's.
    template <class Visit>
    void ForEachBody(Visit visit) const;
    Routine HoldTogether();
    Routine FlyBack();
    void StandUp();

    bool enableOnStart = false;
    Template<> alivePrefab;
    Template<> reviveEffect;
    Template<> reviveExplosion;
    float reviveSpeed = 0.5F;
    /// Degrees over the whole flight.
    float reviveRotationSpeed = 1800;
    Ref<AudioSource> deathSound;

    std::vector<Ref<RagdollBone>> ragdollBones;
    Ref<RigidBody> rootBone;
    bool ragdollEnabled = false;
    TaskHandle holdingTogether;
    Vec2 alivePosition{};
    float aliveRotation = 0;
    Vec2 aliveScale{1, 1};
    Ref<SceneObject> reviveEffectInstance;
    Ref<Camera> camera;
    bool reviving = false;
    bool comingBack = false;
    std::function<void(SceneObject&)> settleRevived;
};

}  // namespace game
