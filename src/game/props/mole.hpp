#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/prelude.hpp"

namespace game {

/// One part of a mole, with its look before and after a hit.
struct MoleInjurySprite {
    static void Describe(Schema<MoleInjurySprite>& schema);

    Ref<SpriteRenderer> renderer;
    Sprite normalSprite;
    Sprite injuredSprite;
};

/// Shows a mole whole or hurt.
class MoleInjuries final : public Component {
public:
    static void Describe(Schema<MoleInjuries>& schema);

    void SetInjured(bool injured) const;

private:
    std::vector<MoleInjurySprite> injuriesSprites;
};

/// Pops out of the ground when the `TimeTrigger` on its object says so, and takes any ball that hits it.
class MoleController final : public Component {
public:
    static void Describe(Schema<MoleController>& schema);

    void AppearMole();
    void HideMole(bool onHit);

private:
    void OnContactBegin(const Contact& contact) override;

    void MovingMoleTween(float height);
    void OnMoleHideCompleted();
    void ThrowHelmet(Vec2 hitVelocity) const;
    void RaiseDust() const;

    Template<RigidBody> helmetPrefab;
    Ref<SceneObject> helmetOriginTransform;
    Ref<SpriteRenderer> moleBody;
    Ref<SceneObject> moleUpperBody;
    float moleTargetSize = 2;
    float moleAppearingTime = 0.2F;
    float moleHidingTime = 0.2F;
    Ref<ParticleSystem> groundParticles;
    Ref<ParticleSystem> hitParticles;
    Ref<ParticleSystem> dustParticles;
    Ref<AudioSource> HitSound;
    Ref<AudioSource> HideSound;
    Ref<AudioSource> AppearSound;
    std::string moleTweenId = "mole_tween";

    /// Stopped by handle: every mole's tween has the same id.
    TweenHandle movement;
};

}  // namespace game
