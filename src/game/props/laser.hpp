#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/prelude.hpp"

namespace game {

/// A beam that ends at the first obstacle and burns whatever has a `LaserEffector`.
class LaserBehaviour final : public Component {
public:
    /// Some laser is humming, so the others need not.
    static inline PerRun<bool> InteractionSoundPlaying;

    static void Describe(Schema<LaserBehaviour>& schema);

    void ToggleLaser() { SetTurnedOff(!turnedOff); }
    void TurnOnLaser() { SetTurnedOff(false); }
    void TurnOffLaser() { SetTurnedOff(true); }
    void StopSoundPlaying() { InteractionSoundPlaying = false; }

    bool IsOn() const { return isActive && !turnedOff; }
    float BeamDistance() const { return beamSpriteRenderer->Size().y; }

private:
    void OnFirstFrame() override;
    void OnPhysicsStep() override { MeasureBeam(); }
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnDestroyed() override { StopSoundPlaying(); }

    void SetTurnedOff(bool value);
    void MeasureBeam() const;
    void SetBeamLength(float length) const;
    void Refresh() const;
    void RefreshAloud() const;
    float StateTime() const { return isActive ? activeTime : inactiveTime; }

    /// Blows up what it touches instead of burning it.
    bool PerformExplosion = false;
    /// The beam runs down its y axis.
    Ref<SceneObject> beamTransform;
    Ref<SpriteRenderer> beamSpriteRenderer;
    Ref<BoxCollider> beamCollider;
    Ref<SpriteRenderer> shineSpriteRenderer;
    Ref<SceneObject> laserEndParticles;
    std::vector<Ref<ParticleSystem>> particles;
    std::vector<Ref<ParticleSystem>> instantDisableParticles;
    Ref<AudioSource> laserCollisionIdleSound;
    Ref<AudioSource> turnOnSound;
    Ref<AudioSource> turnOffSound;
    Ref<AudioSource> burnSound;
    float maxBeamSize = 90;
    LayerMask beamLayerMask;
    bool isOnTimer = false;
    bool startDisabled = false;
    float startWait = 0;
    float activeTime = 0;
    float inactiveTime = 0;

    /// Switches drive this one, and the timer `isActive`.
    bool turnedOff = false;
    bool isActive = false;
    float timer = 0;
};

}  // namespace game
