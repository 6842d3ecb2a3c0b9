#pragma once

#include "engine/render/particle_system.hpp"
#include "game/prelude.hpp"

namespace game {

/// The puffs that go with a kick.
class GunFireParticles final : public Component {
public:
    static void Describe(Schema<GunFireParticles>& schema);

    void Play() const;

private:
    std::vector<Ref<ParticleSystem>> fireParticles;
};

/// Plays an effect at every shot.
class RocketFiredEffectController final : public Component {
public:
    static void Describe(Schema<RocketFiredEffectController>& schema);

private:
    void OnFirstFrame() override;
    void PlayMuzzleEffect(SceneObject& /*projectile*/) { muzzleParticleSystem->Play(); }

    Ref<ParticleSystem> muzzleParticleSystem;
};

/// Notices, with a trigger around the player, a ball that comes back through him.
class SelfshotAchievementController final : public Component {
private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnTriggerEnter(Collider& other) override;
    void OnPlayerShoot(SceneObject& projectile);

    bool ignoreBallCollision = true;
};

}  // namespace game
