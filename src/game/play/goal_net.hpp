#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/render/spline_shape.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/foundation/particle_detacher.hpp"
#include "game/play/ball.hpp"

namespace game {

/// Shows a celebration near its marker, but never off the screen.
class EffectsSpawner final : public Component {
public:
    static void Describe(Schema<EffectsSpawner>& schema);

    void SpawnEffect() const { effectPrefab.Instantiate({.position = PositionInRange(), .angle = 0}); }
    Vec2 PositionInRange() const;

private:
    Template<> effectPrefab;
    Ref<SceneObject> spawnPosition;
};

/// A goal. A ball that has passed its trigger and then strikes its frame is caught: the goal rocks, lets the ball drop
/// and fades away.
class BallTarget final : public Component {
public:
    static void Describe(Schema<BallTarget>& schema);

    /// Hangs the net in the frame as that is drawn now.
    void UpdateNet();
    /// The outward swing is followed by the return.
    void RotateGate(bool rotatesOut);
    void DisableColliders();
    void DestroyGate() { Object().Destroy(); }

private:
    void OnCreated() override;
    void OnFirstFrame() override { UpdateNet(); }
    void OnTriggerEnter(Collider& other) override;
    void OnContactBegin(const Contact& contact) override;
    // A ball that rolls in along the frame touched it before it scored.
    void OnContactStay(const Contact& contact) override { OnContactBegin(contact); }

    Routine CatchBall(Ref<BallBehaviour> ball, Vec2 point, Vec2 direction);
    Routine FadeOut();

    Ref<SplineShape> netShape;
    Ref<ParticleDetacher> goalParticles;
    float topPadding = 0;
    float botPadding = 0;
    float horizontalShrink = 0;
    /// How much lower the net's far top corner is.
    float netCurve = 0;
    float catchWait = 0;
    float fadingTime = 0;
    float ballExitVelMultiplier = 3;
    Ease RotationEaseTypeIN = Ease::Linear;
    Ease RotationEaseTypeOUT = Ease::Linear;
    float GateMaxAngle = 20;
    float GateRotationTime = 1;
    Ref<AudioSource> goalSound;
    Ref<AudioSource> goalEffectSound;

    Ref<EffectsSpawner> effects;
    Ref<SpriteRenderer> gateRenderer;
    bool soundPlayed = false;
};

}  // namespace game
