#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/particle_system.hpp"
#include "game/prelude.hpp"

namespace game {

/// An arc of water off which balls glance. The arc that deflects follows the drawn water, also just after a switch.
class Sprinkler final : public Component {
public:
    static void Describe(Schema<Sprinkler>& schema);

    void ToggleSprinkler() { SetEnabledState(!isEnabled); }
    void SetEnabledState(bool on);
    /// Changes how long a switch takes to travel along the arc, not the arc itself.
    void SetLifeTime(float seconds);
    /// Where water that left the nozzle with `velocity` is after `time`, from the nozzle.
    Vec2 GetPointOnCurve(Vec2 velocity, float time) const;

private:
    static constexpr int SEGMENTS = 12;

    void OnCreated() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    void ShowWater() const;
    void ScanArc() const;
    /// Mirrors a body that the sweep of that segment, counted from 1, has met.
    void Deflect(RigidBody& body, int segment) const;
    float StateTime() const { return isEnabled ? enabledTime : disabledTime; }

    /// Its object is the nozzle, which sprays up its y axis.
    Ref<ParticleSystem> particles;
    float waterSpeed = 0;
    float lifeTime = 0;
    LayerMask bulletMask;
    bool startDisabled = false;
    /// Switches itself on and off.
    bool useTurnOnOff = false;
    float enabledTime = 0;
    float disabledTime = 0;
    float collisionRadius = 0;
    Ref<ParticleSystem> detailParticles;
    Ref<AudioSource> waterSound;
    Template<> splashEffect;

    bool isEnabled = true;
    float gravity = 0;
    float timeStep = 0;
    float enabledTimer = 0;
    std::array<Vec2, SEGMENTS + 1> scanPoints{};
    /// How long ago the water was switched, newest first.
    std::vector<float> togglePoints;
};

}  // namespace game
