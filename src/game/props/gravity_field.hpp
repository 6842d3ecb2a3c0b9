#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/prelude.hpp"

namespace game {

/// The look of a gravity field: a column that grows from its base.
class GravityFieldAnimation final : public Component {
public:
    static void Describe(Schema<GravityFieldAnimation>& schema);

    /// Lays the parts out for a field of that width and full height.
    void Fit(Vec2 field) const;
    /// Sets the drawn height.
    void SetSize(float value);
    void SetParticlesPlaying(bool playing) const;

private:
    float size = 3;
    Ref<SpriteRenderer> barierSpriteRenderer;
    Ref<SpriteRenderer> baseSpriteRenderer;
    Ref<ParticleSystem> energySlideParticle;
    Ref<ParticleSystem> energyTrailParticle;
};

/// Switches the collider of an effector: off for `fillTime`, then on for `enableTime`, over and over.
class GravityFieldBehaviour final : public Component {
public:
    static void Describe(Schema<GravityFieldBehaviour>& schema);

    void EnableGravityField() { gravityFieldEnabled = true; }
    void DisableGravityField();

private:
    void OnCreated() override;
    void OnPhysicsStep() override;

    void AdvanceCycle();
    void SetFull(bool full);

    Ref<BoxCollider> collider;
    Ref<GravityFieldAnimation> gravityFieldAnimation;
    Ref<AudioSource> fieldSound;
    bool enableOnStart = false;
    bool visibleOnStart = false;
    float enableTime = 3;
    float fillTime = 1;
    float delayTime = 0;
    /// The full height.
    float size = 1;
    float width = 1;

    bool gravityFieldEnabled = false;
    /// The field is on at 1.
    float fillAmount = 0;
    float visibleTime = 0;
    float delayCounter = 0;
    bool isDelay = false;
    /// The share of the height that is drawn.
    float currentSize = 0;
};

}  // namespace game
